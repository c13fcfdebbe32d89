/*
 * Renders the marked elements of an SVG document into named pictures with their places.
 * RenderLayers first walks the document on the calling thread, checks names and settings, and cuts
 * a self-contained drawing out for each element. The rendering then runs in parallel on those
 * drawings alone, because the document is for one thread. Orders and layers are matched by index.
 */
#include "Tools/Baker/Svg/Layers.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Parallel.h"
#include "Tools/Baker/Image/Atlas.h"

#include <optional>

namespace baker {
namespace {

/// Room around a layer for its blurs and shadows; doubled for as long as they come near its end.
constexpr int kFirstMarginPixels = 48;
// Doubling from 48 gives five tries: 48, 96, 192, 384 and 768.
constexpr int kLastMarginPixels = 768;

struct Order {
    Drawing drawing;
    bool isBox = false;
    std::optional<Rect> crop;
};

void RenderCropped(const Drawing& drawing, const Rect& crop, Layer& layer) {
    layer.area = crop;
    layer.picture = drawing.Render(crop.Grown(kFirstMarginPixels))
                        .Cropped({kFirstMarginPixels, kFirstMarginPixels, crop.width, crop.height});
}

void RenderInk(const Drawing& drawing, Layer& layer) {
    const Rect shapes = drawing.InkBounds();
    for (int margin = kFirstMarginPixels; margin <= kLastMarginPixels; margin *= 2) {
        const Rect canvas = shapes.Grown(margin);
        const Bitmap picture = drawing.Render(canvas);
        const Rect ink = picture.InkBounds();
        if (ink.Empty()) {
            Fail(drawing.Where(), "the layer '" + layer.name + "' draws nothing");
        }
        // Ink that touches the canvas edge may have been cut off there, so a wider margin is
        // tried. Otherwise the ink, measured from the canvas corner, moves into user space: shapes
        // at x 100 with margin 48 put the canvas at 52, and ink at 40 gives an area at 92.
        if (ink.x > 0 && ink.y > 0 && ink.Right() < canvas.width && ink.Bottom() < canvas.height) {
            layer.area = ink.Moved(canvas.x, canvas.y);
            layer.picture = picture.Cropped(ink);
            return;
        }
    }
    Fail(drawing.Where(), "the layer '" + layer.name + "' has no end: give it a data-crop");
}

void Fulfil(const Order& order, Layer& layer) {
    if (order.isBox) {
        layer.area = order.drawing.ShapeBounds();
    } else if (order.crop) {
        RenderCropped(order.drawing, *order.crop, layer);
    } else {
        RenderInk(order.drawing, layer);
    }
    if (std::max(layer.picture.Width(), layer.picture.Height()) > Atlas::kLargestPicturePixels) {
        Fail(order.drawing.Where(), "the layer '" + layer.name + "' is more than " +
                                        std::to_string(Atlas::kLargestPicturePixels) + " pixels a side");
    }
}

/// SVG ignores a rectangle without area, but a box may stand for a point or a line.
void MakeMeasurable(Element& box) {
    for (const char* side : {"width", "height"}) {
        if (box.DoubleAttribute(side) == 0) {
            box.SetAttribute(side, "0.05");
        }
    }
}

Order OrderFor(SvgDocument& document, Element& element, const Settings& attributes) {
    const bool isBox = attributes.Has(kBoxMark);
    if (isBox) {
        // This must come before Placed, which copies the element as it then stands.
        MakeMeasurable(element);
    }
    Order order{document.Placed(element), isBox, std::nullopt};
    if (attributes.Has("data-crop")) {
        order.crop = attributes.Rectangle("data-crop");
    }
    return order;
}

} // namespace

std::vector<Layer> RenderLayers(SvgDocument& document) {
    // Concealed previews count as definitions, which Marked passes over, so this has to come
    // first.
    document.DropPreviews();
    std::vector<Layer> layers;
    std::vector<Order> orders;
    std::set<std::string> names;
    for (Element* element : document.Marked({kLayerMark, kBoxMark})) {
        const Settings attributes = AttributesOf(*element);
        Layer& layer = layers.emplace_back();
        // The box mark wins when both are present; layers and boxes share one set of names.
        layer.name = attributes.Text(attributes.Has(kBoxMark) ? kBoxMark : kLayerMark);
        if (!names.insert(layer.name).second) {
            Fail(attributes.Where(), "there is already a layer '" + layer.name + "'");
        }
        if (attributes.Has("data-opacity")) {
            layer.opacity = attributes.Integer("data-opacity", 0, 255);
        }
        orders.push_back(OrderFor(document, *element, attributes));
    }
    // By now both vectors have their final size, and each call writes to its own layer.
    ParallelFor(layers.size(), [&](size_t i) { Fulfil(orders[i], layers[i]); });
    return layers;
}

} // namespace baker
