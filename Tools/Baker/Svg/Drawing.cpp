/*
 * Measures and renders a fragment of SVG markup with librsvg and cairo. Each call wraps the
 * fragment in a fresh SVG document whose view box is chosen for the task: a small fixed one for
 * measuring, the requested area for rendering. Nothing is cached, so markup added by Underlay
 * counts in every later call. Bounds come back as whole units of the drawing, and a rendering as
 * pixels with plain, not premultiplied, colour.
 */
#include "Tools/Baker/Svg/Drawing.h"

#include "Tools/Baker/Base/Fail.h"

#include <librsvg/rsvg.h>
#include <memory>

namespace baker {
namespace {

constexpr int kLargestCanvasPixels = 8192;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

struct Geometry {
    RsvgRectangle ink{};
    RsvgRectangle shapes{};
};

void Check(const GError* error, const std::string& where) {
    if (error) {
        Fail(where, error->message);
    }
}

Handle Open(const std::string& markup, const Rect& view, const std::string& where) {
    const std::string viewBox = std::to_string(view.x) + " " + std::to_string(view.y) + " " +
                                std::to_string(view.width) + " " + std::to_string(view.height);
    // Without preserveAspectRatio='none' the renderer would keep the proportions and leave margins
    // when the canvas is rounded to whole pixels. The group's id is the one that Measure asks for.
    const std::string text = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                             "preserveAspectRatio='none' viewBox='" +
                             viewBox + "'><g id='whole-drawing'>" + markup + "</g></svg>";
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
                  g_object_unref);
    Check(error, where);
    return handle;
}

Geometry Measure(const std::string& markup, const std::string& where) {
    // Measuring runs the filters too, on a canvas of the view's size; the bounds do not depend on that size.
    constexpr int kViewPixels = 16;
    // The same size as the view box below, so the rectangles that come back are in the drawing's
    // own units.
    const RsvgRectangle viewport{0, 0, kViewPixels, kViewPixels};
    const Handle handle = Open(markup, {0, 0, kViewPixels, kViewPixels}, where);
    Geometry geometry;
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), "#whole-drawing", &viewport, &geometry.ink, &geometry.shapes,
                                       &error);
    Check(error, where);
    return geometry;
}

Rect Rounded(const RsvgRectangle& exact) {
    // Rounds the edges, not the size: from 0.4 with a width of 1.2 the edges become 0 and 2, a
    // width of 2, where rounding the width alone would give 1.
    const int left = RoundToInt(exact.x);
    const int top = RoundToInt(exact.y);
    return {left, top, RoundToInt(exact.x + exact.width) - left, RoundToInt(exact.y + exact.height) - top};
}

Pixel Unpremultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [argb, alpha](int shift) {
        // Half the alpha is added to round to the nearest: a channel of 64 at alpha 128 becomes
        // (16320 + 64) / 128 = 128. The minimum keeps a channel larger than its alpha from
        // wrapping round in 8 bits.
        return static_cast<uint8_t>(std::min(255U, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface) {
    // Cairo requires this before the pixels are read directly, as drawing may still be pending.
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // The stride counts bytes and may be more than the width times four, so rows are stepped as
    // bytes and only then read as 32-bit pixels.
    for (int y = 0; y < bitmap.Height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            bitmap.At(x, y) = Unpremultiply(reinterpret_cast<const uint32_t*>(row)[x]);
        }
    }
    return bitmap;
}

} // namespace

Drawing::Drawing(std::string markup, std::string where) : mMarkup(std::move(markup)), mWhere(std::move(where)) {}

Rect Drawing::InkBounds() const {
    // Rounding may cut up to half a unit off a side; growing by one covers that.
    return Rounded(Measure(mMarkup, mWhere).ink).Grown(1);
}

Rect Drawing::ShapeBounds() const {
    return Rounded(Measure(mMarkup, mWhere).shapes);
}

Bitmap Drawing::Render(const Rect& area, double scale) const {
    // Each side is rounded by itself: an area of 5 by 3 at scale 1.5 becomes 8 by 5 pixels, and
    // the drawing is stretched slightly to fill them.
    const RsvgRectangle viewport{0, 0, std::round(area.width * scale), std::round(area.height * scale)};
    // The lower limit also catches empty areas, before a surface is created for them.
    if (std::min(viewport.width, viewport.height) < 1 ||
        std::max(viewport.width, viewport.height) > kLargestCanvasPixels) {
        Fail(mWhere, "a picture must have 1 to " + std::to_string(kLargestCanvasPixels) + " pixels a side");
    }
    const Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, RoundToInt(viewport.width), RoundToInt(viewport.height)),
        cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    GError* error = nullptr;
    rsvg_handle_render_document(Open(mMarkup, area, mWhere).get(), context.get(), &viewport, &error);
    Check(error, mWhere);
    return ToBitmap(surface.get());
}

void Drawing::Underlay(const Rect& area, const std::string& colour) {
    // Put in front so that it is painted first, beneath the rest. Its size is that of the view
    // box, not of `area`, so it covers the picture when Render is given the same area. Bounds
    // measured afterwards include it.
    mMarkup.insert(0, "<rect x='" + std::to_string(area.x) + "' y='" + std::to_string(area.y) +
                          "' width='100%' height='100%' fill='" + colour + "'/>");
}

} // namespace baker
