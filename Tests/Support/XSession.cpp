#include "Tests/Support/XSession.h"

namespace test {
namespace {

using platform::win32::Point;
using platform::win32::Size;

/// The number after `name=` in what xdotool prints for a shell.
int ShellValue(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    return at != std::string::npos ? std::stoi(text.substr(at + name.size() + 1)) : -1;
}

/// The 32-bit big-endian words of an X window dump's header.
enum class DumpField : std::size_t { HeaderSize = 0, Width = 4, Height = 5, ColorCount = 19 };
constexpr std::size_t kDumpColorBytes = 12;

std::size_t ReadField(const std::string& dump, DumpField field) {
    std::size_t value = 0;
    for (const char byte : dump.substr(static_cast<std::size_t>(field) * 4, 4)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

XSession::XSession(Size screen, WindowManager manager)
    : mServer({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", mHome.Path(), "-screen", "0",
               std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24"}) {
    EXPECT_TRUE(Eventually([this] { return mServer.GetOutput().ends_with('\n') || !mServer.IsRunning(); }));
    EXPECT_TRUE(mServer.IsRunning()) << mServer.GetErrors();
    mDisplay = ":" + mServer.GetOutput();
    mDisplay.pop_back();

    if (manager == WindowManager::Openbox) {
        mWindowManager = Launch({"openbox", "--sm-disable", "--startup", "echo ready"});
        EXPECT_TRUE(Eventually([this] { return mWindowManager->GetOutput().find("ready") != std::string::npos; }))
            << mWindowManager->GetErrors();
    }
}

std::unique_ptr<ChildProcess> XSession::Launch(const std::vector<std::string>& command, Environment environment) const {
    environment.insert({{"DISPLAY", mDisplay},
                        {"HOME", mHome.Path()},
                        {"XDG_DATA_HOME", mHome.Path()},
                        {"XDG_CONFIG_HOME", std::nullopt},
                        {"XDG_CACHE_HOME", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"XMODIFIERS", std::nullopt},
                        {"LC_ALL", "C.UTF-8"},
                        {"SDL_VIDEODRIVER", std::nullopt},
                        {"SDL_AUDIODRIVER", "dummy"}});
    return std::make_unique<ChildProcess>(command, environment);
}

std::string XSession::Do(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    const auto tool = Launch(arguments);
    EXPECT_TRUE(tool->Wait().has_value()) << "xdotool hangs in " << arguments[1];
    std::string output = tool->GetOutput();
    if (output.ends_with('\n')) {
        output.pop_back();
    }
    return output;
}

std::string XSession::FindWindow(const ChildProcess& program) const {
    std::string window;
    EXPECT_TRUE(Eventually([&] {
        window = Do({"search", "--onlyvisible", "--limit", "1", "--pid", std::to_string(program.GetId())});
        return !window.empty();
    })) << program.GetErrors();
    return window;
}

Size XSession::GetClientSize(const std::string& window) const {
    const std::string geometry = Do({"getwindowgeometry", "--shell", window});
    return {ShellValue(geometry, "WIDTH"), ShellValue(geometry, "HEIGHT")};
}

bool XSession::IsActive(const std::string& window) const {
    return Do({"getwindowfocus"}) == window;
}

void XSession::MoveMouse(const std::string& window, Point point) const {
    Do({"mousemove", "--window", window, "--", std::to_string(point.x), std::to_string(point.y)});
}

Point XSession::Locate(const std::string& window, Point point) const {
    MoveMouse(window, point);
    const std::string location = Do({"getmouselocation", "--shell"});
    return {ShellValue(location, "X"), ShellValue(location, "Y")};
}

Picture XSession::Screenshot() const {
    const std::string dump = mHome.Read("Xvfb_screen0");
    Picture picture(static_cast<int>(ReadField(dump, DumpField::Width)),
                    static_cast<int>(ReadField(dump, DumpField::Height)));
    const std::size_t start =
        ReadField(dump, DumpField::HeaderSize) + ReadField(dump, DumpField::ColorCount) * kDumpColorBytes;
    dump.copy(reinterpret_cast<char*>(picture.pixels.data()), picture.pixels.size() * sizeof(std::uint32_t), start);
    for (std::uint32_t& pixel : picture.pixels) {
        pixel |= 0xFF000000;
    }
    return picture;
}

} // namespace test
