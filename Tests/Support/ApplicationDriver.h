#pragma once

// Runs a framework::GameApplication through its real start-up and update loop, on a manual clock and a virtual
// desktop, with a per-user folder of its own:
//     ApplicationDriver driver({.dataPath = content});
//     ASSERT_NE(driver.Start<Game>(), nullptr);
//     driver.Click({512, 400});
//     driver.RunFor(1.0f);
// ShutDown destroys every singleton as the program's end does; Start may then follow on the same per-user folder.
// The user's actions step frames until the application has taken their messages.

#include "Framework/GameApplication.h"
#include "Tests/Support/ManualClock.h"
#include "Tests/Support/Picture.h"
#include "Tests/Support/RecordingDevice.h"
#include "Tests/Support/TempFolder.h"
#include "Tests/Support/VirtualDesktop.h"

#include <functional>

namespace app {
class TimerLocal;
}

namespace test {

enum class DeviceKind { Recording, OpenGL };

struct DriverOptions {
    platform::win32::Size monitor{1366, 768};
    DeviceKind device = DeviceKind::Recording;
    /// Passed with --data_path unless it is empty.
    std::filesystem::path dataPath{};
    /// A command line of the test's own, in place of that.
    std::vector<std::u16string> arguments{};
    float frameSeconds = 1.0f / 60.0f;
};

class ApplicationDriver {
public:
    explicit ApplicationDriver(DriverOptions options = {});
    ~ApplicationDriver();

    /// Makes the application and starts it up, but runs no frame. Null when the start-up fails.
    template <typename Application, typename... Arguments>
    Application* Start(Arguments&&... arguments) {
        ShutDown();
        auto* application = new Application(std::forward<Arguments>(arguments)...); // Owned by the registry.
        return Launch(*application) ? application : nullptr;
    }
    /// Returns the exit code. Does nothing unless an application has been started.
    int ShutDown();

    /// Passes of the update loop, each one frame time after the last. False when the loop has ended.
    bool Step(int frames = 1);
    bool RunFor(float seconds);
    /// False when the time is up, or the loop has ended, before the condition holds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 60.0f);
    /// Steps until every posted message has been taken.
    void Settle();
    void SetFrameSeconds(float seconds) { mOptions.frameSeconds = seconds; }
    /// The frame times of all steps so far.
    double GetSecondsRun() const { return mSecondsRun; }

    /// Points are in game units. As for a user, a second press within half a second and four pixels is a double click.
    void MoveMouse(math::Vector2 point);
    void Press(math::Vector2 point, Button button = Button::Left);
    void Release(Button button = Button::Left);
    void Click(math::Vector2 point, Button button = Button::Left);
    void TapKey(VirtualKey key);
    void Type(std::u16string_view text);
    void PressAltEnter();
    void SetFocused(bool focused);
    /// Clicks the window's close button and runs the loop to its end.
    void CloseWindow();

    /// The pixel of the client area that shows a point of the game.
    platform::win32::Point GameToScreen(math::Vector2 point) const;
    /// The client area after the last frame, to compare or to SavePng; only with DeviceKind::OpenGL.
    static Picture Screenshot() { return ReadWindowPixels(); }

    /// The text of every log message since the last Start.
    const std::string& GetLog() const { return mLog; }
    /// What stands for the user's application-data folder.
    const TempFolder& GetAppData() const { return mAppData; }
    VirtualDesktop& GetDesktop() { return mDesktop; }
    ManualClock& GetClock() { return mClock; }
    /// Only with DeviceKind::Recording, while an application runs.
    RecordingDevice& GetDevice() const { return *mRecordingDriver.value().GetDevice(); }

private:
    bool Launch(framework::GameApplication& application);

    DriverOptions mOptions;
    std::filesystem::path mFormerDirectory = std::filesystem::current_path();
    TempFolder mAppData;
    ManualClock mClock;
    VirtualDesktop mDesktop;
    std::optional<RecordingDriver> mRecordingDriver;
    std::string mLog;
    double mSecondsRun = 0.0;
    framework::GameApplication* mApplication = nullptr;
    std::unique_ptr<app::TimerLocal> mTimer; ///< Exists while the loop runs.
};

} // namespace test
