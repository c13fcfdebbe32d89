// Loads the input as a document. Besides the sanitizers' checks: every picture of an accepted document has the size
// that its record states, and a refused document leaves no context.

#include "PsdReader/PsdReader.h"
#include "Tests/Support/TempFolder.h"

#include <cstdlib>

namespace {

constexpr std::size_t kLoadTagCount = 6;
/// The first of the header's reserved bytes, which the reader ignores, picks the load tag.
constexpr std::size_t kTagOffset = 6;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::size_t Area(const psd::Rectangle& rectangle) {
    return rectangle.IsEmpty() ? 0
                               : static_cast<std::size_t>(rectangle.width) * static_cast<std::size_t>(rectangle.height);
}

void CheckSizes(const PsdReader_Context& document) {
    for (const PsdReader_LayerRecord& layer : document.layers) {
        Require(layer.pixels.size() == Area(layer.rectangle));
        Require(layer.mask.pixels.empty() || layer.mask.pixels.size() == Area(layer.mask.rectangle));
    }
    for (const psd::Pattern& pattern : document.patterns) {
        Require(pattern.pixels.size() == Area(pattern.rectangle));
    }
    if (const auto& thumbnail = document.resources.thumbnail; thumbnail && thumbnail->format != 0) {
        Require(thumbnail->pixels.size() == std::size_t{thumbnail->width} * thumbnail->height);
    }
    if (document.tag == psd::LoadTag::Everything) {
        Require(document.mergedPixels.size() == std::size_t{document.width} * document.height);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::TempFolder folder;
    const auto path = folder.Write("input.psd", {reinterpret_cast<const char*>(data), size});
    const auto tag = static_cast<psd::LoadTag>(size > kTagOffset ? data[kTagOffset] % kLoadTagCount : 0);

    PsdReader_Context* document = nullptr;
    const bool loaded = PsdReader_LoadTagged(path.c_str(), &document, tag) == PsdReader_Status::Ok;
    Require(loaded == (document != nullptr));
    if (loaded) {
        CheckSizes(*document);
        Require(PsdReader_Free(document) == PsdReader_Status::Ok);
    }
    return 0;
}
