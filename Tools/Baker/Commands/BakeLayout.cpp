/*
 * Renders the layers of an SVG, packs their pictures into atlas pages and writes an XML list that
 * gives each layer its area, its opacity and its place in the atlas. One index runs through the
 * layers, the pictures and the atlas places, so none of them may be filtered or sorted alone.
 */
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Image/Atlas.h"
#include "Tools/Baker/Svg/Layers.h"

namespace baker {
namespace {

// The name does not depend on the job, so each layout needs an output folder of its own.
std::string AtlasName(const Atlas& atlas, size_t page) {
    return "atlas" + std::to_string(page) + atlas.PageExtension(page);
}

void PrintAtlasPlace(tinyxml2::XMLPrinter& xml, const Atlas& atlas, const Atlas::Place& place) {
    const TextureRect texture = atlas.TextureRectOf(place);
    xml.PushAttribute("atlas", AtlasName(atlas, place.page).c_str());
    // The first corner is left and bottom, the second right and top, so the vertical pair starts
    // with the bottom edge.
    xml.PushAttribute("tu1", texture.left);
    xml.PushAttribute("tv1", texture.bottom);
    xml.PushAttribute("tu2", texture.right);
    xml.PushAttribute("tv2", texture.top);
}

std::string ListLayers(const std::vector<Layer>& layers, const Atlas& atlas) {
    tinyxml2::XMLPrinter xml;
    xml.PushHeader(false, true);
    xml.OpenElement("Layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        xml.OpenElement("Layer");
        xml.PushAttribute("name", layer.name.c_str());
        xml.PushAttribute("x", layer.area.x);
        xml.PushAttribute("y", layer.area.y);
        xml.PushAttribute("width", layer.area.width);
        xml.PushAttribute("height", layer.area.height);
        xml.PushAttribute("opacity", layer.opacity);
        xml.PushAttribute("ind", static_cast<int>(i));
        // A layer without a picture stays in the list, just without atlas attributes, so "ind"
        // runs on without gaps.
        if (!layer.picture.Empty()) {
            PrintAtlasPlace(xml, atlas, atlas.PlaceOf(i));
        }
        xml.CloseElement();
    }
    xml.CloseElement();
    return xml.CStr();
}

} // namespace

void BakeLayout(const Job& job) {
    SvgDocument document(job.source);
    const std::vector<Layer> layers = RenderLayers(document);
    const Atlas atlas(PicturesOf(layers));
    // Uses the same naming function as the list, extension included, so the list refers to the
    // files saved here.
    atlas.SavePages([&](size_t page) { return job.output.parent_path() / AtlasName(atlas, page); });
    WriteFile(job.output, ListLayers(layers, atlas));
}

} // namespace baker
