#pragma once

#include "Core/Widget/BaseBoard.h"
#include "Framework/GameApplication.h"

namespace test {

/// A test card: blue far beyond the game area, green over the design area, and a white marker.
class SampleScreen : public widget::BaseBoard {
public:
    static constexpr std::uint32_t kOutsideColor = 0xFF0000FF;
    static constexpr std::uint32_t kDesignColor = 0xFF00FF00;
    static constexpr std::uint32_t kMarkerColor = 0xFFFFFFFF;
    static constexpr math::Rect kMarker{100.0f, 200.0f, 40.0f, 40.0f};

    LFResultEnum Start() override { return ResultOf(!failStart); }
    std::string GetName() const override { return "Sample"; }

    bool failStart = false;
    bool failDraw = false;
    math::Vector2 pressedAt;
    std::u16string typed;

private:
    LFResultEnum PreDraw(render::Graphics& graphics, layer::Layer& layer) override;
    LFResultEnum OnWidgetMouseDown(const math::Vector3& point, input::MouseButton button) override;
    LFResultEnum OnChar(char16_t character) override;
};

struct SampleSettings {
    bool windowed = false;
    bool failInitGame = false;
};

/// The least game that the framework can run: it needs no content and shows a SampleScreen.
class SampleGame : public framework::GameApplication {
public:
    static constexpr framework::DesignSize kDesignSize{1024, 768, 1366};
    /// Below the application-data folder.
    static constexpr const char* kLogPath = "Maker/Sample/log.html";

    explicit SampleGame(SampleSettings settings = {});

    SampleScreen& GetScreen() const { return static_cast<SampleScreen&>(*GetCurrentScreen()); }

    bool settingsLoaded = false;
    bool gameInitialised = false;
    int framesUpdated = 0;

protected:
    LFResultEnum LoadSettings() override;
    LFResultEnum InitGame() override;
    LFResultEnum UpdateGame(float frameTime) override;

private:
    SampleSettings mSettings;
};

} // namespace test
