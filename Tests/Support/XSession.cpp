/*
 * Starts an X server and, if asked, a window manager, then drives programs on that display by
 * running xdotool and parsing what it prints. The server must report its display number before
 * anything can connect, and Launch hands that number to each child, the window manager and xdotool
 * included. Screenshots bypass xdotool and read the server's screen memory. Many failures are
 * recorded as failed expectations, and the caller still gets a value such as an empty string, -1
 * or an empty picture.
 */
#include "Tests/Support/XSession.h"

#include <cstring>
#include <sys/shm.h>

namespace test {
namespace {

using platform::win32::Point;
using platform::win32::Size;

// Reads the number right after the first occurrence of the label and stops at the first character
// that is not part of it: "HEIGHT=" in "WIDTH=800\nHEIGHT=600" gives 600. A missing label gives
// -1.
int NumberAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at != std::string::npos ? std::stoi(text.substr(at + label.size())) : -1;
}

/// The 32-bit big-endian words of an X window dump's header.
enum class DumpField : std::size_t { HeaderSize = 0, Width = 4, Height = 5, ColorCount = 19 };
constexpr int kDumpColorBytes = 12;

int ReadField(const unsigned char* dump, DumpField field) {
    // A field's value is its word index, so ColorCount (19) starts at byte 76. Joining the bytes
    // by hand keeps the result independent of the machine's byte order.
    const unsigned char* word = dump + static_cast<std::size_t>(field) * 4;
    return word[0] << 24 | word[1] << 16 | word[2] << 8 | word[3];
}

/// The server names the shared memory of its screen when it starts, but leaves it to others to remove.
std::shared_ptr<const unsigned char> AttachScreen(const ChildProcess& server) {
    const int id = NumberAfter(server.GetErrors(), "shmid ");
    const void* memory = shmat(id, nullptr, SHM_RDONLY);
    // Only marks the segment: it stays usable until the last process detaches, and then goes even
    // if the test crashes.
    shmctl(id, IPC_RMID, nullptr);
    // On failure shmat returns -1 as a pointer, not null.
    if (reinterpret_cast<std::intptr_t>(memory) == -1) {
        ADD_FAILURE() << "Cannot read the X server's screen: " << server.GetErrors();
        return nullptr;
    }
    // With shmdt as deleter, the memory is detached when the last copy of the pointer goes.
    return {static_cast<const unsigned char*>(memory), shmdt};
}

} // namespace

XSession::XSession(Size screen, WindowManager manager)
    : mServer({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-shmem", "-screen", "0",
               std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24"}) {
    // The server picks a free display and prints its number, which is complete once the line feed
    // arrives. Checking IsRunning as well ends the wait early if the server dies.
    EXPECT_TRUE(Eventually([this] { return mServer.GetOutput().ends_with('\n') || !mServer.IsRunning(); }));
    EXPECT_TRUE(mServer.IsRunning()) << mServer.GetErrors();
    mDisplay = ":" + mServer.GetOutput();
    // Drops the line feed: ":99\n" becomes ":99".
    mDisplay.pop_back();
    mScreen = AttachScreen(mServer);

    if (manager == WindowManager::Openbox) {
        // The startup command's output is the sign that openbox is up, so programs launched later
        // find it running.
        mWindowManager = Launch({"openbox", "--sm-disable", "--startup", "echo ready"});
        EXPECT_TRUE(Eventually([this] { return mWindowManager->GetOutput().find("ready") != std::string::npos; }))
            << mWindowManager->GetErrors();
    }
}

std::unique_ptr<ChildProcess> XSession::Launch(const std::vector<std::string>& command, Environment environment) const {
    // Keys that are already present are left alone, so the caller's values win over these.
    environment.insert({{"DISPLAY", mDisplay},
                        {"HOME", mHome.Path()},
                        {"XDG_DATA_HOME", mHome.Path()},
                        {"XDG_CONFIG_HOME", std::nullopt},
                        {"XDG_CACHE_HOME", std::nullopt},
                        {"WAYLAND_DISPLAY", std::nullopt},
                        {"XMODIFIERS", std::nullopt},
                        {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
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
    // Searches again and again, since the window may appear long after the program starts.
    EXPECT_TRUE(Eventually([&] {
        window = Do({"search", "--onlyvisible", "--limit", "1", "--pid", std::to_string(program.GetId())});
        return !window.empty();
    })) << program.GetErrors();
    return window;
}

Size XSession::GetClientSize(const std::string& window) const {
    const std::string geometry = Do({"getwindowgeometry", "--shell", window});
    return {NumberAfter(geometry, "WIDTH="), NumberAfter(geometry, "HEIGHT=")};
}

bool XSession::IsActive(const std::string& window) const {
    return Do({"getwindowfocus"}) == window;
}

void XSession::MoveMouse(const std::string& window, Point point) const {
    // The "--" ends the options, so that a negative coordinate is not taken for one.
    Do({"mousemove", "--window", window, "--", std::to_string(point.x), std::to_string(point.y)});
}

Point XSession::Locate(const std::string& window, Point point) const {
    MoveMouse(window, point);
    const std::string location = Do({"getmouselocation", "--shell"});
    return {NumberAfter(location, "X="), NumberAfter(location, "Y=")};
}

Picture XSession::Screenshot() const {
    const unsigned char* dump = mScreen.get();
    if (dump == nullptr) {
        return {0, 0};
    }
    Picture picture(ReadField(dump, DumpField::Width), ReadField(dump, DumpField::Height));
    // The pixels follow the header and the color table: a header of 160 bytes and 256 colors would
    // put them at 160 + 256 * 12 = 3232.
    const int start = ReadField(dump, DumpField::HeaderSize) + ReadField(dump, DumpField::ColorCount) * kDumpColorBytes;
    std::memcpy(picture.pixels.data(), dump + start, picture.pixels.size() * sizeof(std::uint32_t));
    for (std::uint32_t& pixel : picture.pixels) {
        // A screen of depth 24 leaves the top byte unused, so it is set to full opacity here.
        pixel |= 0xFF000000;
    }
    return picture;
}

} // namespace test
