#pragma once

// The real renderer in a window on a virtual desktop, for tests of whatever draws:
//     test::TestRenderer renderer(test::TestRenderer::Backend::OpenGL);
//     renderer.Shoot([&](render::Graphics& graphics) { ... }).SavePng("look.png");
// Declare it before the images and fonts that are made with it. One that cannot start ends the program.

#include "Core/Render/Graphics.h"
#include "Core/Render/Image.h"
#include "Core/Render/Render.h"
#include "Tests/Support/Picture.h"
#include "Tests/Support/RecordingDevice.h"
#include "Tests/Support/VirtualDesktop.h"

#include <functional>

namespace test {

/// A window that nobody listens to, for a renderer to draw in.
class TestWindow {
public:
    using Size = platform::win32::Size;

    TestWindow(Size size, VirtualDesktop::Surface surface);
    ~TestWindow();

    app::Window& Get() const;
    VirtualDesktop& GetDesktop() { return mDesktop; }
    /// Lets the window learn of what has happened on the desktop.
    void TakeMessages();

private:
    struct Parts;

    VirtualDesktop mDesktop;
    std::unique_ptr<Parts> mParts;
};

class TestRenderer {
public:
    using Size = platform::win32::Size;
    using Drawing = std::function<void(render::Graphics&)>;

    enum class Backend { Recording, OpenGL };

    /// One unit is one pixel, from the top left corner.
    explicit TestRenderer(Backend backend = Backend::Recording, Size size = {1366, 768});

    render::Render& GetRender() const { return *mRender; }
    TestWindow& GetWindow() { return mWindow; }
    /// With the recording back end only.
    RecordingDevice& GetDevice() const { return *mDriver->GetDevice(); }

    render::Image MakeImage(const Picture& picture) const;

    /// A whole frame on opaque black; a failure also when the device is not ready.
    LFResultEnum DrawFrame(const Drawing& drawing) const;
    /// Draws a frame and gives what the device was asked. With the recording back end only.
    const RecordedFrame& Record(const Drawing& drawing) const;
    /// Draws a frame and gives what the window shows. With the OpenGL back end only.
    Picture Shoot(const Drawing& drawing) const;

private:
    std::optional<RecordingDriver> mDriver;
    TestWindow mWindow;
    std::unique_ptr<render::Render> mRender;
};

} // namespace test
