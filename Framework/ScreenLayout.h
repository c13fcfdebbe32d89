#pragma once

// Where the window goes and how the game is fitted into it. The game is always shown at its full height; a screen
// between the design's aspect and the widest one shows more or less of its sides, and any other screen gets bars.

#include "Core/App/MonitorInfo.h"
#include "Core/Base/Math/Rect.h"
#include "Core/Base/Result.h"
#include "Core/Render/RenderInitParam.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace render {
class Render;
}

namespace framework {

/// In game units.
struct DesignSize {
    std::uint32_t width = 0; ///< Visible on every screen.
    std::uint32_t height = 0;
    std::uint32_t wideWidth = 0; ///< Visible on the widest.

    /// All that can ever be visible; the design width lies in its middle, from x = 0 on.
    math::Rect GetGameArea() const;
};

/// The picture that a frame is drawn on when it is to be enlarged, and how that is put on the back buffer.
struct TargetLayout {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    math::Matrix4 projection;
    render::TargetMapping mapping;
    math::Vector2 drawScale{1.0f, 1.0f};
    math::Vector2 drawCenter;
};

struct ScreenLayout {
    /// Lays out a window, or full screen when that is asked for or the window would be higher than the work area.
    static LFResultEnum Compute(const DesignSize& design, std::span<const app::MonitorInfo> monitors, bool windowed,
                                const render::Render& render, ScreenLayout& layout);

    /// From pixels of the client area to game units.
    math::Vector2 ScreenToGame(math::Vector2 point) const {
        return {inputScale.x * (point.x + inputOffset.x), inputScale.y * (point.y + inputOffset.y)};
    }
    platform::win32::Size GetClientSize() const {
        return {static_cast<int>(backBuffer.width), static_cast<int>(backBuffer.height)};
    }

    platform::win32::Rect window; ///< With its frame.
    render::RenderInitParam backBuffer;
    bool didNotFit = false; ///< A window was asked for, and full screen is laid out instead.
    std::optional<TargetLayout> target;

    math::Rect visibleArea;
    math::Vector2 inputScale{1.0f, 1.0f};
    math::Vector2 inputOffset;
    /// In the units of the back buffer's projection.
    std::optional<std::array<math::Rect, 2>> bars;
};

} // namespace framework
