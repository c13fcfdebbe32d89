/*
 * Renders the layers of the SVG that lies beside an effects source, packs them into one atlas page
 * and adds a description of that page to the source text. The combined text must pass the particle
 * file reader before the image and the text are written. One index links the steps: layer i is
 * picture i of the atlas.
 */
#include "Platform/Particles/File.h"
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Image/Atlas.h"
#include "Tools/Baker/Svg/Layers.h"

namespace baker {
namespace {

std::string DescribeAtlas(const std::string& file, const Atlas& atlas, const std::vector<Layer>& layers) {
    tinyxml2::XMLPrinter xml;
    xml.OpenElement("atlas");
    xml.PushAttribute("file", file.c_str());
    xml.PushAttribute("width", atlas.Pages().front().Width());
    xml.PushAttribute("height", atlas.Pages().front().Height());
    for (size_t i = 0; i < layers.size(); ++i) {
        const Rect& area = atlas.PlaceOf(i).area;
        xml.OpenElement("picture");
        xml.PushAttribute("name", layers[i].name.c_str());
        xml.PushAttribute("x", area.x);
        xml.PushAttribute("y", area.y);
        xml.PushAttribute("width", area.width);
        xml.PushAttribute("height", area.height);
        xml.CloseElement();
    }
    xml.CloseElement();
    return xml.CStr();
}

} // namespace

void BakeEffects(const Job& job) {
    // "fire.xml" takes its pictures from "fire.svg" in the same folder.
    const std::filesystem::path art = std::filesystem::path(job.source).replace_extension(".svg");
    SvgDocument document(art);
    const std::vector<Layer> layers = RenderLayers(document);
    const Atlas atlas(PicturesOf(layers));
    // DescribeAtlas names and measures the first page alone. An atlas without pages fails here
    // too, before front() is called on it.
    if (atlas.Pages().size() != 1) {
        Fail(art.string(), "the pictures must fill exactly one atlas page");
    }

    // The atlas goes last, so that the lines which the parser reports are those of the source.
    const std::string name = job.output.stem().string();
    std::string text = ReadFile(job.source);
    // Searched from the end, so that an earlier mention, for example in a comment, does not
    // receive the atlas.
    const size_t end = text.rfind("</effects>");
    if (end == std::string::npos) {
        Fail(job.source.string(), "there is no </effects>");
    }
    // The name must match the one that SavePages is given below for page 0.
    text.insert(end, DescribeAtlas(name + "_0.png", atlas, layers));
    std::string error;
    if (!platform::particles::File::OpenInMemory(job.source.string(), text, error)) {
        Fail("baker effects", error);
    }

    atlas.SavePages(
        [&](size_t page) { return job.output.parent_path() / (name + "_" + std::to_string(page) + ".png"); });
    WriteFile(job.output, text);
}

} // namespace baker
