#include "Framework/ScreenLayout.h"

#include "Core/App/Window.h"
#include "Core/Base/Log.h"
#include "Core/Base/Math/Ratio.h"
#include "Core/Render/Render.h"

#include <algorithm>

namespace framework {
namespace {

using math::Vector2;

/// How much of the game is shown, and on how many pixels.
struct Fit {
    std::uint32_t visibleWidth;
    Vector2 drawn;
    Vector2 client;

    Vector2 Margin() const { return (client - drawn) * 0.5f; }
};

Vector2 ToVector(std::uint32_t x, std::uint32_t y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

const app::MonitorInfo& ChooseMonitor(std::span<const app::MonitorInfo> monitors) {
    const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const auto& each) { return each.primary; });
    return primary != monitors.end() ? *primary : monitors.front();
}

void PlaceWindow(const DesignSize& design, const app::MonitorInfo& monitor, bool windowed, ScreenLayout& layout) {
    app::Size client{static_cast<int>(design.wideWidth), static_cast<int>(design.height)};
    const app::Size outer = app::Window::GetOuterSize(client);
    const app::Rect& work = monitor.workArea;
    layout.didNotFit = windowed && outer.height > work.size.height;
    layout.backBuffer.windowed = windowed && !layout.didNotFit;
    if (layout.backBuffer.windowed) {
        const app::Point margin{(work.size.width - outer.width) / 2, (work.size.height - outer.height) / 2};
        layout.window = {work.origin + margin, outer};
    } else {
        layout.window = monitor.area;
        client = monitor.area.size;
    }
    layout.backBuffer.width = static_cast<std::uint32_t>(client.width);
    layout.backBuffer.height = static_cast<std::uint32_t>(client.height);
}

/// Compared in whole numbers, so that a screen within a rounding of the limit counts as having that aspect.
bool IsNarrower(math::Ratio a, math::Ratio b) {
    return b.height * a.width / a.height < b.width || a.width < a.height * b.width / b.height;
}

/// Also lays out the bars, in pixels.
Fit FitGame(const DesignSize& design, ScreenLayout& layout) {
    const std::uint32_t width = layout.backBuffer.width;
    const std::uint32_t height = layout.backBuffer.height;
    const math::Ratio narrowest = math::ReduceRatio(design.width, design.height);
    const math::Ratio widest = math::ReduceRatio(design.wideWidth, design.height);
    const math::Ratio screen = math::ReduceRatio(width, height);
    const Vector2 client = ToVector(width, height);

    if (IsNarrower(screen, narrowest)) {
        const Fit fit{design.width, ToVector(width, narrowest.height * width / narrowest.width), client};
        const float bar = fit.Margin().y;
        layout.bars = {{{0.0f, 0.0f, client.x, bar}, {0.0f, client.y - bar, client.x, bar}}};
        return fit;
    }
    if (IsNarrower(widest, screen)) {
        const Fit fit{design.wideWidth, ToVector(widest.width * height / widest.height, height), client};
        const float bar = fit.Margin().x;
        layout.bars = {{{0.0f, 0.0f, bar, client.y}, {client.x - bar, 0.0f, bar, client.y}}};
        return fit;
    }
    return {design.height * screen.width / screen.height, client, client};
}

void MapInput(const DesignSize& design, const Fit& fit, ScreenLayout& layout) {
    const Vector2 visible = ToVector(fit.visibleWidth, design.height);
    layout.visibleArea = {(static_cast<float>(design.width) - visible.x) * 0.5f, 0.0f, visible.x, visible.y};
    layout.inputScale = {visible.x / fit.drawn.x, visible.y / fit.drawn.y};
    layout.inputOffset = Vector2{layout.visibleArea.x / layout.inputScale.x, 0.0f} - fit.Margin();
}

/// The projection that applies a mapping and then shows `size` pixels.
LFResultEnum Project(const render::Render& render, const render::TargetMapping& mapping, Vector2 size,
                     math::Matrix4& projection) {
    math::Matrix4 ortho;
    LF_TRY(render.SetOrthoProjection(size.x, size.y, ortho));
    math::Matrix4 toPixels;
    toPixels.SetScale({mapping.scaleX, mapping.scaleY, 1.0f});
    toPixels.SetTranslation({mapping.offsetX, mapping.offsetY, 0.0f});
    projection = toPixels.Multiplied(ortho);
    return LFResultEnum::Ok;
}

LFResultEnum DrawThroughTarget(const DesignSize& design, const Fit& fit, const render::Render& render,
                               ScreenLayout& layout) {
    const math::Rect& visible = layout.visibleArea;
    TargetLayout& target = layout.target.emplace();
    target.width = fit.visibleWidth;
    target.height = design.height;
    target.mapping = {1.0f, 1.0f, -visible.x, -visible.y};
    target.drawScale = {fit.drawn.x / visible.width, fit.drawn.y / visible.height};
    target.drawCenter = fit.client * 0.5f;
    return Project(render, target.mapping, {visible.width, visible.height}, target.projection);
}

LFResultEnum DrawDirectly(const Fit& fit, const render::Render& render, ScreenLayout& layout) {
    const math::Rect& visible = layout.visibleArea;
    const Vector2 scale{fit.drawn.x / visible.width, fit.drawn.y / visible.height};
    const Vector2 offset = fit.Margin() - Vector2{visible.x * scale.x, visible.y * scale.y};
    if (layout.bars) {
        for (math::Rect& bar : *layout.bars) {
            bar = {(bar.x - offset.x) / scale.x, (bar.y - offset.y) / scale.y, bar.width / scale.x,
                   bar.height / scale.y};
        }
    }
    layout.backBuffer.useDefaultProjection = false;
    layout.backBuffer.mapping = {scale.x, scale.y, offset.x, offset.y};
    return Project(render, layout.backBuffer.mapping, fit.client, layout.backBuffer.projection);
}

} // namespace

math::Rect DesignSize::GetGameArea() const {
    const Vector2 size = ToVector(wideWidth, height);
    return {(static_cast<float>(width) - size.x) * 0.5f, 0.0f, size.x, size.y};
}

LFResultEnum ScreenLayout::Compute(const DesignSize& design, std::span<const app::MonitorInfo> monitors, bool windowed,
                                   const render::Render& render, ScreenLayout& layout) {
    if (monitors.empty()) {
        LF_LOG(u"Cannot find a display: %s\n") % platform::win32::GetLastWindowError();
        return LFResultEnum::Failure;
    }
    layout = {};
    PlaceWindow(design, ChooseMonitor(monitors), windowed, layout);
    if (design.width == 0 || design.height == 0 || layout.backBuffer.width == 0 || layout.backBuffer.height == 0) {
        LF_LOG(u"Cannot show a design of %u by %u on a screen of %u by %u\n") % design.width % design.height %
            layout.backBuffer.width % layout.backBuffer.height;
        return LFResultEnum::Failure;
    }
    const Fit fit = FitGame(design, layout);
    MapInput(design, fit, layout);
    const bool enlarged = fit.drawn.y > layout.visibleArea.height;
    return enlarged ? DrawThroughTarget(design, fit, render, layout) : DrawDirectly(fit, render, layout);
}

} // namespace framework
