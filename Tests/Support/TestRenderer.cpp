/*
 * Runs the game's window and renderer on a virtual desktop, one frame at a time. TestWindow opens
 * the window and pumps its messages, and TestRenderer starts a renderer in it for the chosen
 * backend. DrawFrame carries a drawing through a whole frame; Record then returns what the
 * recording device noted, and Shoot what the window shows. A failed setup aborts the process,
 * while a failed frame becomes a test failure in Record and Shoot.
 */
#include "Tests/Support/TestRenderer.h"

#include "Core/App/Window.h"
#include "Core/Input/CoordConverter.h"
#include "Core/Input/InputListener.h"
#include "Core/Input/Win32/InputWin32.h"
#include "Core/Render/DX9/RenderDX9.h"
#include "Core/Render/Texture.h"
#include "Core/Render/Textures/ImageData.h"

#include <cstdio>
#include <cstdlib>

namespace test {
namespace {

using math::Vector2;

// Aborts because constructors have no result to return. The text completes "cannot", so it must
// begin with a verb.
void Require(LFResultEnum result, const char* what) {
    if (Failed(result)) {
        std::fprintf(stderr, "The test renderer cannot %s.\n", what);
        std::abort();
    }
}

// Serves InputWin32 as both listener and converter: it accepts every event without acting on it
// and leaves points unchanged.
class DeafListener final : public input::InputListener, public input::CoordConverter {
    LFResultEnum MouseDown(Vector2, input::MouseButton) override { return LFResultEnum::Ok; }
    LFResultEnum MouseUp(Vector2, input::MouseButton) override { return LFResultEnum::Ok; }
    LFResultEnum DoubleClick(Vector2, input::MouseButton) override { return LFResultEnum::Ok; }
    LFResultEnum MouseMove(Vector2) override { return LFResultEnum::Ok; }
    LFResultEnum MouseDrag(Vector2) override { return LFResultEnum::Ok; }
    LFResultEnum Wheel(Vector2, int) override { return LFResultEnum::Ok; }
    LFResultEnum MouseLeave(Vector2) override { return LFResultEnum::Ok; }
    LFResultEnum KeyDown(input::KeyCode) override { return LFResultEnum::Ok; }
    LFResultEnum KeyUp(input::KeyCode) override { return LFResultEnum::Ok; }
    LFResultEnum Char(char16_t) override { return LFResultEnum::Ok; }
    LFResultEnum TouchBegin(const input::TouchEvent&) override { return LFResultEnum::Ok; }
    LFResultEnum TouchMove(const input::TouchEvent&) override { return LFResultEnum::Ok; }
    LFResultEnum TouchEnd(const input::TouchEvent&) override { return LFResultEnum::Ok; }
    LFResultEnum TouchCancel(const input::TouchEvent&) override { return LFResultEnum::Ok; }
    Vector2 ScreenToGame(Vector2 point) const override { return point; }
    Vector2 RotatePoint(Vector2 point, input::Orientation) const override { return point; }
};

/// Every pixel that is not fully transparent is solid.
class PictureData final : public render::ImageData {
public:
    // Only a reference is kept, so the picture must outlive this object.
    explicit PictureData(const Picture& picture) : mPicture(picture) {
        Require(SetSize(picture.width, picture.height), "take a picture of that size");
    }

    // There is no stream to decode; the pixels come from the picture through ReadPixels.
    LFResultEnum Load(base::Stream&, std::u16string_view) override { return LFResultEnum::Failure; }

    LFResultEnum ReadPixels(std::size_t pitch, std::byte* destination, render::HitMask& mask) override {
        for (int y = 0; y < mPicture.height; ++y) {
            for (int x = 0; x < mPicture.width; ++x) {
                const std::uint32_t pixel = mPicture.At(x, y);
                // The pitch is the distance between rows in bytes and may exceed the width: with a
                // pitch of 16, pixel (2, 1) lands at 16 + 8 = 24. Copying bytes asks no alignment
                // of the destination.
                std::memcpy(destination + y * pitch + x * sizeof(pixel), &pixel, sizeof(pixel));
                // Alpha is the top byte, so 0x01FFFFFF is solid and 0x00FFFFFF is not.
                if (pixel >> 24 != 0) {
                    mask.SetSolid(x, y);
                }
            }
        }
        return LFResultEnum::Ok;
    }

private:
    const Picture& mPicture;
};

} // namespace

// The order matters: the input is built on the listener and the window on the input, and they are
// destroyed in reverse.
struct TestWindow::Parts {
    DeafListener listener;
    input::InputWin32 input{listener, listener};
    app::Window window{input, {}};
};

TestWindow::TestWindow(Size size, VirtualDesktop::Surface surface)
    : mDesktop(size, surface), mParts(std::make_unique<Parts>()) {
    const Size outer = app::Window::GetOuterSize(size);
    Require(Get().Create({{}, outer}, size, true, u"Test"), "open its window");
    TakeMessages();
}

// Defined here because destroying the unique_ptr needs the complete Parts.
TestWindow::~TestWindow() = default;

app::Window& TestWindow::Get() const {
    return mParts->window;
}

// Updates at least once, then until the desktop is idle, since handling one message can cause
// others.
void TestWindow::TakeMessages() {
    do {
        Require(Get().Update(0.0f), "update its window");
    } while (!mDesktop.IsIdle());
}

TestRenderer::TestRenderer(Backend backend, Size size)
    : mWindow(size, backend == Backend::OpenGL ? VirtualDesktop::Surface::OpenGL : VirtualDesktop::Surface::None),
      mRender(std::make_unique<render::RenderDX9>()) {
    // The driver must be in place before InitRender, because only a renderer that starts during
    // its life gets a recording device.
    if (backend == Backend::Recording) {
        mDriver.emplace();
    }
    render::RenderInitParam param;
    param.width = static_cast<std::uint32_t>(size.width);
    param.height = static_cast<std::uint32_t>(size.height);
    Require(mRender->InitRender(mWindow.Get(), param), "start");
}

// The picture is needed only during the call, and the returned image owns the texture.
render::Image TestRenderer::MakeImage(const Picture& picture) const {
    PictureData data(picture);
    std::unique_ptr<render::Texture> texture;
    Require(mRender->CreateTexture(texture), "make a texture");
    Require(texture->CreateFromImage(data), "fill a texture");
    return render::Image(std::move(texture));
}

// The first step that fails ends the frame and gives its result, so the drawing is not called
// unless the device is ready and the clear succeeded.
LFResultEnum TestRenderer::DrawFrame(const Drawing& drawing) const {
    LF_TRY(ResultOf(mRender->IsDeviceReady()));
    LF_TRY(mRender->BeginFrame());
    render::Graphics graphics(*mRender);
    // Starts from opaque black, so nothing of an earlier frame shows through.
    LF_TRY(graphics.Clear(render::ClearFlags::Target, {0.0f, 0.0f, 0.0f, 1.0f}));
    drawing(graphics);
    LF_TRY(mRender->EndFrame());
    LF_TRY(mRender->Present());
    return mRender->ReplayCommands();
}

// Needs Backend::Recording, the only one that sets up a driver. The reference is to the device's
// own last frame, which the next successful Present replaces, so copy it to compare two frames. If
// the frame fails, the expectation is noted and the previous frame comes back.
const RecordedFrame& TestRenderer::Record(const Drawing& drawing) const {
    EXPECT_EQ(DrawFrame(drawing), LFResultEnum::Ok);
    return GetDevice().LastFrame();
}

// A failed frame does not stop the reading; the picture then holds whatever the window shows.
Picture TestRenderer::Shoot(const Drawing& drawing) const {
    EXPECT_EQ(DrawFrame(drawing), LFResultEnum::Ok);
    return ReadWindowPixels();
}

} // namespace test
