#pragma once

#include "Platform/Win32/Desktop.h"

namespace platform::win32 {

/// The real desktop. SDL's video is started by the first call that needs it.
class SdlDesktop final : public Desktop {
public:
    std::vector<Monitor> GetMonitors() override;
    std::unique_ptr<NativeWindow> OpenWindow(const NativeWindowParams& params) override;
    std::string GetLastError() const override;
    void Pump(MessageQueue& queue) override;

    Point GetCursorPos() override;
    void SetCursor(Cursor cursor) override;
    void ReleaseCapture() override;
};

} // namespace platform::win32
