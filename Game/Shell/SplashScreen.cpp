/*
 * The constructor reads a list of logo files and loads their textures, and Update then steps
 * through them, giving each its time on the screen. When no logo is left, the screen removes
 * itself and tells the game to go on.
 */
#include "Game/Shell/SplashScreen.h"

#include "Core/Base/StringUtils.h"
#include "Core/File/FileUtils.h"
#include "Core/Render/Graphics.h"
#include "Core/Widget/FrameManager.h"
#include "Game/Shell/Game.h"

namespace {

using base::StringTokenizer;

constexpr float kLogoSeconds = 2.0f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

SplashScreen::SplashScreen(Game& game) : mGame(game) {
    constexpr std::u16string_view kListPath = u"logo/logo.ini";
    const std::string text = file::ReadNeededTextFile(kListPath, u"logo list");
    StringTokenizer parts(text, ';', StringTokenizer::Empty::Keep);
    for (std::string part; !text.empty() && parts.Next(&part);) {
        if (part != "LogoList") {
            LoadList(part);
        }
    }
}

void SplashScreen::LoadList(std::string_view list) {
    StringTokenizer items(list, ',', StringTokenizer::Empty::Keep);
    std::string item;
    // Filling begins at the first slot for each list, so a later list overwrites an earlier one,
    // and names beyond the last slot are ignored.
    for (auto* slot = mLogos.begin(); slot != mLogos.end() && items.Next(&item); ++slot) {
        // An item of line breaks alone finds npos, and npos + 1 is 0, so all of it is erased.
        item.erase(item.find_last_not_of("\r\n") + 1);
        *slot = mGame.LoadTexture(u"logo/" + base::StringToWide(item));
    }
}

LFResultEnum SplashScreen::Update(float seconds) {
    if (GetCurrentLogo() == nullptr) {
        // Deferred, so this object still exists for the call to the game below.
        LF_TRY(GetManager()->RemoveFrame(*this, widget::Disposal::Delete, widget::When::Deferred));
        mGame.OnSplashEnd();
    } else if (math::MoveTowards(mSeconds, seconds, kLogoSeconds)) {
        ++mIndex;
        mSeconds = 0.0f;
    }
    return LFResultEnum::Ok;
}

LFResultEnum SplashScreen::PreDraw(render::Graphics& graphics, layer::Layer& /*layer*/) {
    if (const render::Image* logo = GetCurrentLogo()) {
        // The smallest value decides: at 0.25 seconds alpha is 0.25 / 0.5 = 0.5, from 0.5 to 1.5
        // it is 1, and at 1.75 it is 0.5 again.
        graphics.SetColor({.a = std::min({mSeconds, kLogoSeconds - mSeconds, kFadeSeconds}) / kFadeSeconds});
        graphics.DrawImage(*logo);
    }
    return LFResultEnum::Ok;
}
