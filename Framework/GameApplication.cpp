/*
 * Takes a game from start-up to finished frames. Init enters the data folder, takes the instance
 * lock, opens the window and renderer, and then starts either the pack screen or the game. Update
 * advances input, sound, game and frames, deletes pending objects and draws, straight to the
 * screen or through a render target scaled onto it. Drawing reads the current geometry from
 * mLayout, which a screen-mode switch replaces. Screens are frames owned by the frame manager and
 * swapped by deferred changes.
 */
#include "Framework/GameApplication.h"

#include "Core/Base/Log.h"
#include "Core/File/FileManager.h"
#include "Core/File/UserDataFileContainer.h"
#include "Core/File/XmlFile.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Fonts/BMFont.h"
#include "Core/Render/Graphics.h"
#include "Core/Render/RenderTargetImage.h"
#include "Core/Resource/ResourceManager.h"
#include "Core/Sound/SoundSystem.h"
#include "Core/Widget/BaseBoard.h"
#include "Core/Widget/Effects/DialogEffectsManager.h"
#include "Core/Widget/FrameManager.h"
#include "Framework/CommandLine.h"
#include "Framework/PackScreen.h"
#include "Framework/SwitchScreenModeMessage.h"
#include "Framework/WindowIcon.h"

namespace framework {
namespace {

constexpr std::u16string_view kGameDocumentPath = u"data/game.xml";
constexpr std::u16string_view kIconPath = u"logo/icon.png";
constexpr render::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

GameApplication::GameApplication(GameInfo info)
    : Application({.autoFinish = true, .quitWhenIdle = false}), mInfo(std::move(info)),
      mGameDocument(std::make_unique<tinyxml2::XMLDocument>()) {
    AddDependency(*this, resource::ResourceManager::Instance());
}

GameApplication::~GameApplication() {
    // Runs in the destructor's body, so pending objects are deleted while this class's members
    // still exist.
    DeletePending();
}

LFResultEnum GameApplication::Init() {
    const std::optional<CommandLine> commandLine = CommandLine::Parse(GetArguments());
    if (!commandLine) {
        return LFResultEnum::Failure;
    }
    LF_TRY(EnterDataFolder(*commandLine));

    // Before the log and the settings, whose files belong to the game that may already be running.
    const std::u16string userFolder = CreateUserFolder();
    if (!mInstanceLock.Acquire(userFolder)) {
        return HandOverToRunningGame(*commandLine);
    }
    // A log file that cannot be opened does not stop the start.
    IgnoreResult(InitLogFile(userFolder));
    IgnoreResult(OnInit());

    LF_TRY(LoadSettings());
    LF_TRY(OpenWindow());
    AddChild(mWindow.get());
    // Must exist before the first screen is set, because SetCurrentScreen adds to it.
    mFrameManager = std::make_unique<widget::FrameManager>();

    // Packing needs the window and renderer but neither the game document nor InitGame.
    if (commandLine->pack) {
        return SetCurrentScreen(std::make_unique<gui::PackScreen>(*commandLine->pack));
    }
    LF_TRY(LoadGameDocument());
    return InitGame();
}

LFResultEnum GameApplication::EnterDataFolder(const CommandLine& commandLine) const {
    const std::u16string folder = commandLine.dataPath.value_or(GetExecutableFolder());
    if (Failed(file::FileManager::Instance().SetRoot(folder))) {
        LF_LOG(u"Cannot enter the data folder '%s': %s\n") % folder % platform::win32::GetLastErrorText();
        return LFResultEnum::Failure;
    }
    return LFResultEnum::Ok;
}

std::u16string GameApplication::CreateUserFolder() const {
    // The path ends in a slash: maker `A` and product `B` append `A/B/` to the application data
    // folder. The user data container is rooted there as well.
    std::u16string folder = GetAppDataFolder() + mInfo.maker + u'/' + mInfo.product + u'/';
    file::UserDataFileContainer::Instance().SetRoot(folder);
    return folder;
}

LFResultEnum GameApplication::HandOverToRunningGame(const CommandLine& commandLine) const {
    // A pack request cannot be passed to the running game and fails, whereas an ordinary second
    // start raises that game and counts as success.
    if (commandLine.pack) {
        LF_LOG(u"Cannot build the data pack while the game is running\n");
        return LFResultEnum::Failure;
    }
    LF_LOG(u"The game is already running\n");
    mInstanceLock.RaiseHolder();
    // Without a window the update loop ends after its first pass.
    return LFResultEnum::Ok;
}

LFResultEnum GameApplication::OpenWindow() {
    mInput = std::make_unique<input::InputWin32>(*this, *this);
    mWindow = std::make_unique<GameWindow>(*this, *mInput);
    app::EnumerateMonitors(mMonitors);
    mRender = std::make_unique<render::RenderDX9>();

    // Needs the monitor list and the renderer made above. The window is created from the result,
    // and InitRender in turn needs the window.
    LF_TRY(ComputeScreenLayout(mWindowed, mLayout));
    LF_TRY(mWindow->Create(mLayout.window, mLayout.GetClientSize(), mLayout.backBuffer.windowed, mCaption));
    LoadWindowIcon(*mWindow, kIconPath);
    LF_TRY(mRender->InitRender(*mWindow, mLayout.backBuffer));
    return SetupRenderTarget(mLayout);
}

LFResultEnum GameApplication::LoadGameDocument() {
    // A failed load is tolerated. XMLHandle carries a missing element along as null, so a document
    // without Game or DialogEffects loads no effects and yields Ok.
    IgnoreResult(file::LoadXml(kGameDocumentPath, *mGameDocument));
    const tinyxml2::XMLElement* effects =
        tinyxml2::XMLHandle(*mGameDocument).FirstChildElement("Game").FirstChildElement("DialogEffects").ToElement();
    return effects != nullptr ? widget::DialogEffectsManager::Instance().Load(*effects) : LFResultEnum::Ok;
}

LFResultEnum GameApplication::Update(float frameTime) {
    // Without a ready device the whole pass is skipped, updates included, so the game does not
    // advance unseen.
    if (!mRender->IsDeviceReady()) {
        return LFResultEnum::Ok;
    }
    LF_TRY(mInput->Update());
    if (SoundSystem* sound = SoundSystem::Find()) {
        sound->Update();
    }
    LF_TRY(UpdateGame(frameTime));
    LF_TRY(mFrameManager->Update(frameTime));
    // Placed after both updates have returned, so none of their handlers is still running, and
    // before drawing.
    DeletePending();

    LF_TRY(mRender->BeginFrame());
    LF_TRY(DrawFrame());
    LF_TRY(mRender->EndFrame());
    LF_TRY(mRender->Present());
    return mRender->ReplayCommands();
}

LFResultEnum GameApplication::DrawFrame() {
    render::Graphics screen(*mRender);
    LF_TRY(screen.Clear(render::ClearFlags::Target, kBlack));
    // The target is created only for a layout that has one, which is why DrawThroughTarget may
    // dereference mLayout.target unchecked.
    LF_TRY(mRenderTarget ? DrawThroughTarget(screen) : mFrameManager->Draw(screen));
    // The bars come last so that they cover whatever was drawn beneath them.
    return mLayout.bars ? DrawBorders(screen) : LFResultEnum::Ok;
}

LFResultEnum GameApplication::DrawThroughTarget(render::Graphics& screen) {
    {
        // The inner block ends this Graphics before the target's image serves as the source for
        // the screen.
        render::Graphics target(*mRenderTarget);
        LF_TRY(target.Clear(render::ClearFlags::Target, kBlack));
        LF_TRY(mFrameManager->Draw(target));
    }
    // Opaque keeps alpha left in the target from mixing the picture with the black below.
    screen.SetBlendMode(render::BlendMode::Opaque);
    const TargetLayout& layout = *mLayout.target;
    return screen.DrawImage(*mRenderTarget)
        .Align(render::Alignment::Center, render::Alignment::Center)
        .Transform2D()
        .Scale(layout.drawScale.x, layout.drawScale.y)
        .Translate(layout.drawCenter.x, layout.drawCenter.y)
        .Submit();
}

LFResultEnum GameApplication::DrawBorders(render::Graphics& graphics) {
    graphics.SetColor(kBlack);
    for (const math::Rect& bar : *mLayout.bars) {
        graphics.FillRect(bar.x, bar.y, bar.width, bar.height);
    }
    return LFResultEnum::Ok;
}

LFResultEnum GameApplication::SwitchScreenMode() {
    // A copy, because ApplyScreenLayout overwrites mLayout before its first step that can fail,
    // and the way back needs the old values.
    const ScreenLayout before = mLayout;
    ScreenLayout after;
    LF_TRY(ComputeScreenLayout(!mWindow->IsWindowed(), after));
    // Nothing has been touched yet, so a mode that does not fit is declined without an error.
    if (after.didNotFit) {
        return LFResultEnum::Ok;
    }
    if (Failed(ApplyScreenLayout(after))) {
        LF_LOG(u"Cannot switch the screen mode\n");
        IgnoreResult(ApplyScreenLayout(before));
        return LFResultEnum::Failure;
    }
    // Read back from the window, since ApplyScreenLayout tolerates a failed final switch to
    // windowed mode; the message then carries the mode really reached.
    mWindowed = mWindow->IsWindowed();
    SwitchScreenModeMessage::Send({mWindowed});
    return LFResultEnum::Ok;
}

LFResultEnum GameApplication::ComputeScreenLayout(bool windowed, ScreenLayout& layout) const {
    return ScreenLayout::Compute(mInfo.designSize, mMonitors, windowed, *mRender, layout);
}

LFResultEnum GameApplication::ApplyScreenLayout(const ScreenLayout& layout) {
    mLayout = layout;
    // Direct3D 9 cannot reset a device while render targets exist, so the target goes before the
    // renderer switches. SetupRenderTarget makes a new one at the end.
    mRenderTarget.reset();
    LF_LOG(u"mRender->PrepareSwitchScreenMode()\n");
    LF_TRY(mRender->PrepareSwitchScreenMode());

    const bool windowed = layout.backBuffer.windowed;
    // The order differs by direction. For full screen the window changes mode before the renderer;
    // for windowed mode it is only sized first, and changes mode once the renderer has switched.
    if (windowed) {
        LF_LOG(u"mWindow->SetWindowedSize()\n");
        LF_TRY(mWindow->SetWindowedSize(layout.window.size));
    } else {
        LF_LOG(u"SwitchWindowMode(false)\n");
        LF_TRY(mWindow->SwitchWindowMode(layout.window.size, windowed));
    }
    LF_LOG(u"mRender->SwitchScreenMode()\n");
    LF_TRY(mRender->SwitchScreenMode(layout.backBuffer));
    if (windowed) {
        LF_LOG(u"SwitchWindowMode(true)\n");
        IgnoreResult(mWindow->SwitchWindowMode(layout.window.size, windowed));
    }
    return SetupRenderTarget(layout);
}

LFResultEnum GameApplication::SetupRenderTarget(const ScreenLayout& layout) {
    // Leaves mRenderTarget as it is, so a caller that replaces a layout must reset it first.
    if (!layout.target) {
        return LFResultEnum::Ok;
    }
    const TargetLayout& target = *layout.target;
    LF_TRY(mRender->CreateRenderTargetImage(target.width, target.height, mRenderTarget,
                                            render::Render::TargetProjection::SetByCaller));
    mRenderTarget->SetProjection(target.projection);
    mRenderTarget->SetMapping(target.mapping);
    return LFResultEnum::Ok;
}

// Turns a point within the window. With a width of 800, a quarter turn takes (10, 20) to (780,
// 10); with a height of 600, three quarters take it to (20, 590).
math::Vector2 GameApplication::RotatePoint(math::Vector2 point, input::Orientation orientation) const {
    switch (orientation) {
    case input::Orientation::QuarterTurn:
        return {static_cast<float>(mWindow->GetWidth()) - point.y, point.x};
    case input::Orientation::ThreeQuarterTurn:
        return {point.y, static_cast<float>(mWindow->GetHeight()) - point.x};
    default:
        return point;
    }
}

LFResultEnum GameApplication::SetCurrentScreen(std::unique_ptr<widget::BaseBoard> screen) {
    screen->SetRect(GetGameArea());
    // Started before the old screen is removed: on failure the new screen is destroyed and the
    // current one stays.
    if (Failed(screen->Start())) {
        LF_LOG(u"Cannot start the screen '%s'\n") % screen->GetName();
        return LFResultEnum::Failure;
    }
    if (mCurrentScreen) {
        // Deferred, so that a screen can replace itself from its own handler without being deleted
        // under it.
        LF_TRY(mFrameManager->RemoveFrame(*mCurrentScreen, widget::Disposal::Delete, widget::When::Deferred));
    }
    // Taken before the move below leaves `screen` null. The frame manager becomes the owner.
    mCurrentScreen = screen.get();
    return mFrameManager->AddFrame(std::move(screen), widget::FrameMode::Screen, widget::Focus::Take,
                                   widget::When::Deferred);
}

widget::BaseBoard* GameApplication::GetCurrentScreen() const {
    return mCurrentScreen.Get();
}

std::unique_ptr<render::Image> GameApplication::LoadTexture(std::u16string_view name,
                                                            file::ImageContainer* layout) const {
    std::unique_ptr<render::Image> image;
    // A failed load gives null, whatever LoadImage may have left in `image`.
    return Succeeded(mRender->LoadImage(name, layout, image)) ? std::move(image) : nullptr;
}

LFResultEnum GameApplication::CreateImageLayer(std::u16string_view name, file::ImageContainer* layout,
                                               std::unique_ptr<layer::ImageLayer>& layer, Placement placement,
                                               base::ImageInfo* info) const {
    // The `gui::` is essential: unqualified, the name would find this method and recurse without
    // end.
    return gui::CreateImageLayer(name, layout, layer, placement, info);
}

LFResultEnum GameApplication::LoadFont(std::u16string_view path, float verticalOffset,
                                       resource::ResourceHandle<render::BMFont>& font) const {
    return render::BMFont::Acquire(*mRender, path, verticalOffset, font, GetFontScale());
}

} // namespace framework
