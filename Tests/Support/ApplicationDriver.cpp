/*
 * Starts an application, feeds it frames and user input, and takes it down again. Launch sets the
 * application up and creates the timer, Step moves the manual clock on before each pass of the
 * loop, and ShutDown destroys the singletons. The input methods act on the virtual desktop and
 * then settle, so that one action is taken before the next is sent. A null mTimer means that no
 * loop is running, a null mApplication that there is nothing to shut down.
 */
#include "Tests/Support/ApplicationDriver.h"

#include "Core/App/TimerLocal.h"
#include "Core/Base/Log.h"
#include "Core/Base/StringUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace test {
namespace {

class StringLogOutput final : public base::LogOutput {
public:
    explicit StringLogOutput(std::string& text) : mText(text) {}
    void Write(std::u16string_view text) override { mText += base::WideToString(text); }

private:
    std::string& mText;
};

std::vector<std::u16string> CommandLineOf(const DriverOptions& options) {
    // The test's own arguments win over the data path; with neither, the command line is empty.
    if (options.arguments.empty() && !options.dataPath.empty()) {
        return {u"--data_path", base::StringToWide(options.dataPath.native())};
    }
    return options.arguments;
}

} // namespace

ApplicationDriver::ApplicationDriver(DriverOptions options)
    : mOptions(std::move(options)),
      mDesktop(mOptions.monitor, mOptions.device == DeviceKind::OpenGL ? VirtualDesktop::Surface::OpenGL
                                                                       : VirtualDesktop::Surface::None) {
    setenv("XDG_DATA_HOME", mAppData.Path().c_str(), 1);
    // An audio driver that is already set stays, such as the one an AudioTap has chosen; the data
    // folder above is replaced in any case.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (mOptions.device == DeviceKind::Recording) {
        mRecordingDriver.emplace();
    }
}

ApplicationDriver::~ApplicationDriver() {
    ShutDown();
    std::error_code ignored;
    // The error_code overload keeps a failed change of directory from throwing out of the
    // destructor.
    std::filesystem::current_path(mFormerDirectory, ignored);
}

bool ApplicationDriver::Launch(framework::GameApplication& application) {
    mApplication = &application;
    mLog.clear();
    base::MainLog::Instance().AddTextOutput(std::make_unique<StringLogOutput>(mLog));
    application.SetArguments(CommandLineOf(mOptions));
    // After a failure mApplication stays set, so a later ShutDown still destroys the registry.
    if (Failed(application.InitPlatform()) || Failed(application.StartUp())) {
        return false;
    }
    mTimer = std::make_unique<app::TimerLocal>();
    mTimer->Start();
    // The loop's first pass only lets the window join the task tree.
    application.RunPass(*mTimer);
    return true;
}

int ApplicationDriver::ShutDown() {
    if (mApplication == nullptr) {
        return 0;
    }
    // Read first, as the registry destroys the application.
    const int exitCode = mApplication->GetExitCode();
    mApplication = nullptr;
    mTimer.reset();
    base::SingletoneBase::DestroyRegistry();
    return exitCode;
}

bool ApplicationDriver::Step(int frames) {
    for (int frame = 0; frame < frames && mTimer; ++frame) {
        mClock.Advance(mOptions.frameSeconds);
        mSecondsRun += mOptions.frameSeconds;
        if (!mApplication->RunPass(*mTimer)) {
            mTimer.reset();
        }
    }
    return mTimer != nullptr;
}

bool ApplicationDriver::RunFor(float seconds) {
    // Rounds up to whole frames: 0.1 seconds at 0.04 a frame is 2.5, so 3 frames run.
    return Step(static_cast<int>(std::ceil(seconds / mOptions.frameSeconds)));
}

// Tests the condition before each frame, so none runs if it holds already, and once more at the
// end, so it must bear being called twice in a row.
bool ApplicationDriver::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (double seconds = 0.0; seconds < maxSeconds && mTimer && !condition(); seconds += mOptions.frameSeconds) {
        Step();
    }
    return condition();
}

void ApplicationDriver::Settle() {
    while (!mDesktop.IsIdle() && Step()) {
    }
}

void ApplicationDriver::MoveMouse(math::Vector2 point) {
    mDesktop.MoveMouse(GameToScreen(point));
    Settle();
}

void ApplicationDriver::Press(math::Vector2 point, Button button) {
    MoveMouse(point);
    mDesktop.PressButton(button);
    Settle();
}

void ApplicationDriver::Release(Button button) {
    mDesktop.ReleaseButton(button);
    Settle();
}

void ApplicationDriver::Click(math::Vector2 point, Button button) {
    Press(point, button);
    Release(button);
}

void ApplicationDriver::TapKey(VirtualKey key) {
    mDesktop.TapKey(key);
    Settle();
}

void ApplicationDriver::Type(std::u16string_view text) {
    mDesktop.Type(text);
    Settle();
}

void ApplicationDriver::PressAltEnter() {
    mDesktop.PressAltEnter();
    Settle();
}

void ApplicationDriver::SetFocused(bool focused) {
    mDesktop.SetFocused(focused);
    Settle();
}

void ApplicationDriver::CloseWindow() {
    mDesktop.CloseWindow();
    EXPECT_TRUE(RunUntil([this] { return mTimer == nullptr; })) << "The update loop outlives the window";
}

// Undoes the input mapping and rounds to the nearest pixel: with a scale of 2 and an offset of 10,
// x = 100 becomes 100 / 2 - 10 = 40.
platform::win32::Point ApplicationDriver::GameToScreen(math::Vector2 point) const {
    const framework::ScreenLayout& layout = mApplication->GetScreenLayout();
    return {static_cast<int>(std::lround(point.x / layout.inputScale.x - layout.inputOffset.x)),
            static_cast<int>(std::lround(point.y / layout.inputScale.y - layout.inputOffset.y))};
}

} // namespace test
