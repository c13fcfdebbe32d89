#pragma once

// The base of a game. It starts everything up, runs one frame per update of its window, fits the game to the screen
// and switches between window and full screen. A game gives its names and sizes to the constructor and fills the hooks.
//
// It owns the window, the input, the renderer and the frame manager. They exist from before InitGame until after the
// game's own destructor. After a start-up that failed or ended early (a second start, --pack), that destructor runs
// without InitGame, and perhaps LoadSettings, having been called: the getters may then give null.

#include "Core/App/Application.h"
#include "Core/Base/DeferredDeleteManager.h"
#include "Core/Base/WatchPtr.h"
#include "Core/Gui/LayoutLayers.h"
#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Core/Resource/ResourceHandle.h"
#include "Framework/GameWindow.h"
#include "Framework/ScreenLayout.h"
#include "Platform/Win32/SingleInstance.h"

#include <memory>
#include <string>

namespace render {
class BMFont;
class Graphics;
class RenderTargetImage;
} // namespace render
namespace tinyxml2 {
class XMLDocument;
}
namespace widget {
class BaseBoard;
class FrameManager;
} // namespace widget

namespace framework {

struct CommandLine;

struct GameInfo {
    /// The per-user folder is <application data>/<maker>/<product>/.
    std::u16string maker;
    std::u16string product;
    DesignSize designSize;
};

using gui::Placement;

class GameApplication : public app::Application,
                        public input::InputListener,
                        public input::CoordConverter,
                        public base::DeferredDeleteManager {
public:
    ~GameApplication() override;

    LFResultEnum Init() override;
    /// One frame: input, UpdateGame, the frames, deferred deletions, drawing.
    virtual LFResultEnum Update(float frameTime);
    /// Toggles window and full screen, and sends SwitchScreenModeMessage. Changes nothing when a window would not fit.
    virtual LFResultEnum SwitchScreenMode();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}

    /// Starts the screen and, with the next update, puts it in the place of the current one, which is then deleted.
    /// If its Start fails, the screen is deleted at once and the current one stays.
    LFResultEnum SetCurrentScreen(std::unique_ptr<widget::BaseBoard> screen);
    widget::BaseBoard* GetCurrentScreen() const;

    /// The picture file of that name or, with a layout, its layer of that name; null when it cannot be loaded.
    std::unique_ptr<render::Image> LoadTexture(std::u16string_view name, file::ImageContainer* layout = nullptr) const;
    LFResultEnum CreateImageLayer(std::u16string_view name, file::ImageContainer* layout,
                                  std::unique_ptr<layer::ImageLayer>& layer, Placement placement,
                                  base::ImageInfo* info = nullptr) const;
    LFResultEnum LoadFont(std::u16string_view path, float verticalOffset,
                          resource::ResourceHandle<render::BMFont>& font) const;
    void SetSystemCursorVisible(bool visible) { mWindow->SetSystemCursorVisible(visible); }

    GameWindow* GetWindow() const { return mWindow.get(); }
    render::Render* GetRender() const { return mRender.get(); }
    widget::FrameManager* GetFrameManager() const { return mFrameManager.get(); }
    /// "data/game.xml"; empty when that is missing or malformed.
    const tinyxml2::XMLDocument& GetGameDocument() const { return *mGameDocument; }

    /// The mode to save: the player's choice, even while a screen too low for a window overrules it.
    bool IsWindowed() const { return mWindowed; }
    math::Rect GetGameArea() const { return mInfo.designSize.GetGameArea(); }
    const math::Rect& GetVisibleArea() const { return mLayout.visibleArea; }
    const ScreenLayout& GetScreenLayout() const { return mLayout; }

    math::Vector2 ScreenToGame(math::Vector2 point) const override { return mLayout.ScreenToGame(point); }
    math::Vector2 RotatePoint(math::Vector2 point, input::Orientation orientation) const override;

protected:
    explicit GameApplication(GameInfo info);

    /// Called once the folders and the log are there, before the window: the place for SetCaption and SetWindowed.
    virtual LFResultEnum LoadSettings() { return LFResultEnum::Ok; }
    /// The last step of the start-up.
    virtual LFResultEnum InitGame() = 0;
    virtual LFResultEnum UpdateGame(float frameTime) = 0;
    virtual LFResultEnum DrawBorders(render::Graphics& graphics);

    void SetCaption(std::u16string_view caption) { mCaption = caption; }
    void SetWindowed(bool windowed) { mWindowed = windowed; }

    // Input goes on to the frame manager.
    LFResultEnum MouseDown(math::Vector2 position, input::MouseButton button) override;
    LFResultEnum MouseUp(math::Vector2 position, input::MouseButton button) override;
    LFResultEnum DoubleClick(math::Vector2 position, input::MouseButton button) override;
    LFResultEnum MouseMove(math::Vector2 position) override;
    LFResultEnum MouseDrag(math::Vector2 position) override;
    LFResultEnum Wheel(math::Vector2 position, int delta) override;
    LFResultEnum MouseLeave(math::Vector2 position) override;
    LFResultEnum KeyDown(input::KeyCode key) override;
    LFResultEnum KeyUp(input::KeyCode key) override;
    LFResultEnum Char(char16_t character) override;
    LFResultEnum TouchBegin(const input::TouchEvent& touch) override;
    LFResultEnum TouchMove(const input::TouchEvent& touch) override;
    LFResultEnum TouchEnd(const input::TouchEvent& touch) override;
    LFResultEnum TouchCancel(const input::TouchEvent& touch) override;

private:
    LFResultEnum EnterDataFolder(const CommandLine& commandLine) const;
    std::u16string CreateUserFolder() const;
    LFResultEnum HandOverToRunningGame(const CommandLine& commandLine) const;
    LFResultEnum OpenWindow();
    LFResultEnum LoadGameDocument();

    LFResultEnum ComputeScreenLayout(bool windowed, ScreenLayout& layout) const;
    LFResultEnum ApplyScreenLayout(const ScreenLayout& layout);
    LFResultEnum SetupRenderTarget(const ScreenLayout& layout);

    LFResultEnum DrawFrame();
    LFResultEnum DrawThroughTarget(render::Graphics& screen);

    GameInfo mInfo;
    std::u16string mCaption;
    bool mWindowed = true;
    platform::win32::InstanceLock mInstanceLock;
    std::unique_ptr<tinyxml2::XMLDocument> mGameDocument;
    std::vector<app::MonitorInfo> mMonitors;
    ScreenLayout mLayout;

    // Each of these may use those above it, until it is destroyed.
    std::unique_ptr<input::InputWin32> mInput;
    std::unique_ptr<GameWindow> mWindow;
    std::unique_ptr<render::Render> mRender;
    std::unique_ptr<widget::FrameManager> mFrameManager;
    std::unique_ptr<render::RenderTargetImage> mRenderTarget;
    base::WatchPtr<widget::BaseBoard> mCurrentScreen;
};

} // namespace framework
