/*
 * A minimal game for driving the framework. Its screen paints flat patches in known colours and
 * keeps the input it receives, while the game's hooks leave flags and a frame count behind for
 * tests to read.
 */
#include "Tests/Support/Sample/SampleGame.h"

#include "Core/File/FileManager.h"
#include "Core/Render/Graphics.h"

namespace test {

LFResultEnum SampleScreen::PreDraw(render::Graphics& graphics, layer::Layer& /*layer*/) {
    // Painted in this order, each over the one before, so the marker must come last. The first
    // patch reaches from -2000 to 3000 on both axes.
    constexpr std::pair<math::Rect, std::uint32_t> kPatches[] = {
        {{-2000.0f, -2000.0f, 5000.0f, 5000.0f}, kOutsideColor},
        {{0.0f, 0.0f, 1024.0f, 768.0f}, kDesignColor},
        {kMarker, kMarkerColor},
    };
    for (const auto& [rect, color] : kPatches) {
        graphics.SetColor(render::Color::FromArgb(color));
        graphics.FillRect(rect.x, rect.y, rect.width, rect.height);
    }
    // A requested failure is reported only after the patches have been painted.
    return ResultOf(!failDraw);
}

LFResultEnum SampleScreen::OnWidgetMouseDown(const math::Vector3& point, input::MouseButton /*button*/) {
    pressedAt = {point.x, point.y};
    return LFResultEnum::Ok;
}

LFResultEnum SampleScreen::OnChar(char16_t character) {
    typed += character;
    return LFResultEnum::Ok;
}

SampleGame::SampleGame(SampleSettings settings)
    : GameApplication({u"Maker", u"Sample", kDesignSize}), mSettings(settings) {}

LFResultEnum SampleGame::LoadSettings() {
    settingsLoaded = true;
    file::FileManager::Instance().GetPackTable()[u"data/"] = u"data.dat";
    SetCaption(u"Sample");
    SetWindowed(mSettings.windowed);
    return LFResultEnum::Ok;
}

LFResultEnum SampleGame::InitGame() {
    gameInitialised = true;
    auto screen = std::make_unique<SampleScreen>();
    // Set before the screen is handed over, because Start reads it and ownership moves away on the
    // next line.
    screen->failStart = mSettings.failInitGame;
    return SetCurrentScreen(std::move(screen));
}

LFResultEnum SampleGame::UpdateGame(float /*frameTime*/) {
    ++framesUpdated;
    return LFResultEnum::Ok;
}

} // namespace test
