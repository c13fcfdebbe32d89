#pragma once

#include "Tools/Baker/Image/Bitmap.h"

#include <string>

namespace baker {

/// A piece of SVG that holds all it refers to. Drawings share nothing, so each may be rendered on its own thread.
class Drawing {
public:
    /// `markup` is the content of an <svg> element, and `where` its place in the source.
    Drawing(std::string markup, std::string where);

    const std::string& Where() const { return mWhere; }

    /// Encloses the shapes with their strokes, but not what filters spread around them.
    Rect InkBounds() const;
    /// The bounds of the bare shapes, each edge rounded to the nearest pixel.
    Rect ShapeBounds() const;
    /// `scale` is the number of pixels to a user unit.
    Bitmap Render(const Rect& area, double scale = 1) const;

    /// Fills `area` with an SVG colour beneath everything else.
    void Underlay(const Rect& area, const std::string& colour);

private:
    std::string mMarkup;
    std::string mWhere;
};

} // namespace baker
