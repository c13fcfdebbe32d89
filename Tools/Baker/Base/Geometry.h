/*
 * Small value types for positions, pixel rectangles and number ranges, with the rounding that
 * leads from real numbers to pixels.
 */
#pragma once

#include <cmath>

namespace baker {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    double Dot(Point other) const { return x * other.x + y * other.y; }
    double Length() const { return std::hypot(x, y); }
};

/// A rectangle of whole pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
    // One past the last column: x 2 and width 3 cover columns 2 to 4, and this gives 5. Contains
    // therefore counts a point on a shared edge in just one of two adjoining rectangles.
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Point point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }
    Rect Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect Moved(int dx, int dy) const { return {x + dx, y + dy, width, height}; }
};

/// The numbers from `low` to `high`.
struct Range {
    double low = 0;
    double high = 0;
};

inline int RoundToInt(double value) {
    // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(value));
}

} // namespace baker
