#pragma once

#include "Platform/Win32/Desktop.h"

#include <cstdint>

union SDL_Event;

namespace platform::win32 {

/// The real desktop. SDL's video is started by the first call that needs it.
///
/// A window manager may impose a size of its own, over which the picture is then stretched. Pointer positions are
/// always those of a client area of the size that was asked for.
class SdlDesktop final : public Desktop {
public:
    std::vector<Monitor> GetMonitors() override;
    std::unique_ptr<NativeWindow> OpenWindow(const NativeWindowParams& params) override;
    std::string GetLastError() const override;
    void Pump(MessageQueue& queue) override;

    Point GetCursorPos() override;
    void SetCursor(Cursor cursor) override;
    void ReleaseCapture() override;

private:
    Point Unstretch(Point position) const;
    void UnstretchPointer(SDL_Event& event) const;

    std::uint32_t mWindowId = 0;
    Size mAskedSize;
};

} // namespace platform::win32
