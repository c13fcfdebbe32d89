/*
 * Renders an SVG drawing to a PNG after changing in memory which layers and boxes show. The
 * changes to the document come first, then the drawing is taken from it, given a ground if one is
 * asked for, and rendered.
 */
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Svg/SvgDocument.h"

#include <algorithm>
#include <fnmatch.h>

namespace baker {
namespace {

bool Matches(const char* name, const std::vector<std::string>& patterns) {
    // One matching pattern is enough; fnmatch returns 0 for a match.
    return std::any_of(patterns.begin(), patterns.end(),
                       [name](const std::string& pattern) { return fnmatch(pattern.c_str(), name, 0) == 0; });
}

void ChooseLayers(SvgDocument& document, const std::vector<std::string>& patterns) {
    for (Element* layer : document.Marked({kLayerMark})) {
        if (Matches(layer->Attribute(kLayerMark), patterns)) {
            Reveal(*layer);
        } else {
            Conceal(*layer);
        }
    }
}

void Outline(Element& box) {
    box.SetAttribute("style", "fill:none;stroke:#0ff;stroke-width:1;opacity:1");
    box.DeleteAttribute(kBoxMark);
    Reveal(box);
}

} // namespace

void Preview(const Job& job) {
    SvgDocument document(job.source);
    // Without patterns nothing would match and ChooseLayers would conceal every marked layer.
    if (!job.words.empty()) {
        ChooseLayers(document, job.words);
    }
    const bool showBoxes = job.options.Has("boxes");
    for (Element* box : document.Marked({kBoxMark})) {
        if (showBoxes) {
            Outline(*box);
        } else {
            Conceal(*box);
        }
    }
    // The same area bounds both the ground and the picture.
    const Rect area = job.options.Has("area") ? job.options.Rectangle("area") : document.ViewBox();
    Drawing drawing = document.Whole();
    if (job.options.Has("ground")) {
        drawing.Underlay(area, job.options.Text("ground"));
    }
    drawing.Render(area, job.options.Number("scale", 1)).SavePng(job.output);
}

} // namespace baker
