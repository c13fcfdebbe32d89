#pragma once

namespace platform::win32 {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// Holds its top-left corner, but not its right and bottom edges.
struct Rect {
    Point origin;
    Size size;

    constexpr bool Contains(Point point) const {
        const Point local = point - origin;
        return local.x >= 0 && local.x < size.width && local.y >= 0 && local.y < size.height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// What a frame adds around a client area.
struct Frame {
    Point topLeft; ///< The left and top borders.
    Size size;     ///< The borders of both sides together.

    friend constexpr bool operator==(const Frame&, const Frame&) = default;
};

} // namespace platform::win32
