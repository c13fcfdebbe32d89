#pragma once

// A desktop of the test's own, to start a program on and drive it from outside: an X server without a screen (Xvfb),
// a window manager (openbox), a user (xdotool) and a home folder. Nothing here waits for the program to react; use
// Eventually for that. Programs must end before their session does.

#include "Platform/Win32/Geometry.h"
#include "Tests/Support/ChildProcess.h"
#include "Tests/Support/Picture.h"

#include <memory>

namespace test {

class XSession {
public:
    enum class WindowManager { Openbox, None };

    explicit XSession(platform::win32::Size screen, WindowManager manager = WindowManager::Openbox);

    /// Starts a program on this desktop, with GetHome as its application-data folder and without a sound card.
    std::unique_ptr<ChildProcess> Launch(const std::vector<std::string>& command, Environment environment = {}) const;
    /// Waits for the program's window to be on screen and returns its id; empty if it never is.
    std::string FindWindow(const ChildProcess& program) const;
    platform::win32::Size GetClientSize(const std::string& window) const;
    bool IsActive(const std::string& window) const;

    /// Runs xdotool to its end and returns what it printed, without the last line feed.
    std::string Do(std::vector<std::string> arguments) const;
    /// To a pixel of the window's client area, or beyond it.
    void MoveMouse(const std::string& window, platform::win32::Point point) const;
    /// Where that pixel is on the screen; moves the pointer there.
    platform::win32::Point Locate(const std::string& window, platform::win32::Point point) const;
    /// The whole screen.
    Picture Screenshot() const;

    const TempFolder& GetHome() const { return mHome; }

private:
    TempFolder mHome;
    ChildProcess mServer;
    std::string mDisplay;
    std::shared_ptr<const unsigned char> mScreen; ///< In the form of a window dump.
    std::unique_ptr<ChildProcess> mWindowManager;
};

} // namespace test
