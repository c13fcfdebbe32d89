/*
 * Turns documents described in memory into files, loads them through the library's public
 * functions and returns either the status or the loaded document. All loads go through TryLoad;
 * the remaining functions assemble the small documents and byte strings that the tests share.
 */
#include "Tests/PsdReader/Loading.h"

#include "Tests/Support/TempFolder.h"

#include <zlib.h>

namespace test {
namespace {

int TryLoad(const std::string& bytes, psd::LoadTag tag, Document& document) {
    // The folder must outlive the load call. It goes away on return, while the document lives on.
    const TempFolder folder;
    PsdReader_Context* context = nullptr;
    const PsdReader_Status status = PsdReader_LoadTagged(folder.Write("document.psd", bytes).c_str(), &context, tag);
    EXPECT_EQ(context != nullptr, status == PsdReader_Status::Ok);
    // A shared pointer with its own deleter calls it for a null pointer as well, so PsdReader_Free
    // also runs after a refused load.
    document.reset(context, PsdReader_Free);
    return static_cast<int>(status);
}

} // namespace

int StatusOf(const std::string& bytes) {
    Document document;
    return TryLoad(bytes, psd::LoadTag::Everything, document);
}

int StatusOf(const PsdDocument& document) {
    return StatusOf(document.Bytes());
}

Document Load(const PsdDocument& document, psd::LoadTag tag) {
    Document loaded;
    if (const int status = TryLoad(document.Bytes(), tag, loaded); status != 0) {
        throw std::runtime_error("Refused with status " + std::to_string(status));
    }
    return loaded;
}

PsdDocument WithLayer(PsdLayer layer) {
    PsdDocument document;
    document.layers.push_back(std::move(layer));
    return document;
}

PsdDocument WithBlock(const std::string& key, const std::string& data) {
    PsdLayer layer = PsdLayer::Named("layer");
    layer.blocks = PsdBlock(key, data);
    return WithLayer(layer);
}

PsdDocument WithResources(std::string resources) {
    PsdDocument document;
    document.resources = std::move(resources);
    return document;
}

std::string Deflate(const std::string& bytes) {
    // compress needs room for the worst case and then sets size to the bytes it used; without the
    // resize, zeros would trail the stream.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                       bytes.size()),
              Z_OK);
    packed.resize(size);
    return packed;
}

std::string ColorRecord(int red, int green, int blue) {
    // Components have 16 bits with the value in the upper byte: 1 is stored as 0x0100. The leading
    // 0 selects RGB and the last component is unused.
    return U16({0, red << 8, green << 8, blue << 8, 0});
}

} // namespace test
