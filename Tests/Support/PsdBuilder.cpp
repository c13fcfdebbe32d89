/*
 * Builds layered documents as byte strings from the inside out. The integer writers feed the
 * length and padding helpers, those feed blocks and channels, and PsdLayer::Record and
 * PsdLayerInfo gather them for PsdDocument::Bytes. Lengths are measured from the finished bytes,
 * while the other fields are written as given, with no check that they agree.
 */
#include "Tests/Support/PsdBuilder.h"

#include <algorithm>
#include <bit>

namespace test {
namespace {

// Shifts the highest kept byte out first: 0x1234 in two bytes gives 12 34. Higher bits are
// dropped, and negative numbers come out in two's complement, so -1 gives FF FF.
template <typename Values>
std::string BigEndian(const Values& values, int bytesEach) {
    std::string bytes;
    for (const auto value : values) {
        for (int shift = 8 * (bytesEach - 1); shift >= 0; shift -= 8) {
            bytes += static_cast<char>(value >> shift);
        }
    }
    return bytes;
}

int Length(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

// Packs a row as PackBits, looking at no more than 128 bytes at a time. Five A and a B become 252
// A, 0 B: a run is 257 minus its count, a literal its count minus one.
std::string PackRow(std::string_view row) {
    constexpr std::size_t kLongestRun = 128;
    std::string packed;
    while (!row.empty()) {
        const std::string_view window = row.substr(0, kLongestRun);
        // A window of one repeated value gives npos, which the minimum turns into the window's
        // size.
        std::size_t count = std::min(window.find_first_not_of(window[0]), window.size());
        if (count >= 3) {
            packed += U8({257 - static_cast<int>(count), window[0]});
        } else {
            // The literal stops where three equal bytes begin; a pair stays in it, as a run of two
            // would save nothing. Near the window's end the piece is shorter than three and never
            // matches, so the rest joins the literal.
            while (count < window.size() && window.substr(count, 3) != std::string(3, window[count])) {
                ++count;
            }
            packed += U8({static_cast<int>(count) - 1}).append(window.substr(0, count));
        }
        row.remove_prefix(count);
    }
    return packed;
}

PsdLayer Divider(std::string name, int type) {
    PsdLayer layer;
    layer.name = std::move(name);
    layer.blocks = PsdBlock("lsct", U32({type}));
    return layer;
}

} // namespace

std::string U8(std::initializer_list<int> values) {
    return BigEndian(values, 1);
}

std::string U16(std::initializer_list<int> values) {
    return BigEndian(values, 2);
}

// Takes 64-bit values so that unsigned ones such as 0xFFFFFFFF fit without narrowing.
std::string U32(std::initializer_list<std::int64_t> values) {
    return BigEndian(values, 4);
}

std::string F64(double value) {
    return BigEndian(std::initializer_list<std::uint64_t>{std::bit_cast<std::uint64_t>(value)}, 8);
}

std::string Sized(const std::string& bytes) {
    return U32({Length(bytes)}) + bytes;
}

// Rounds up with zero bytes: 5 bytes at alignment 4 become 8, and 8 stay 8. The alignment must not
// be zero.
std::string Padded(std::string bytes, std::size_t alignment) {
    bytes.resize((bytes.size() + alignment - 1) / alignment * alignment);
    return bytes;
}

// The length has one byte, so the text must not exceed 255 bytes.
std::string Pascal(const std::string& text) {
    return U8({Length(text)}) + text;
}

// The count is in UTF-16 units, not bytes; a surrogate pair counts as two.
std::string Unicode(const std::u16string& text) {
    return U32({std::ssize(text)}) + BigEndian(text, 2);
}

std::string PsdResource(int id, const std::string& data, const std::string& name) {
    return "8BIM" + U16({id}) + Padded(Pascal(name), 2) + Padded(Sized(data), 2);
}

std::string PsdBlock(const std::string& key, const std::string& data) {
    return "8BIM" + key + Padded(Sized(data), 2);
}

std::string RawChannel(const std::string& samples) {
    return U16({0}) + samples;
}

// All the row lengths precede the first row, hence the two strings. A rowBytes of zero would never
// end the loop.
std::string RunLengthChannel(const std::string& samples, std::size_t rowBytes) {
    std::string lengths;
    std::string rows;
    for (std::size_t at = 0; at < samples.size(); at += rowBytes) {
        const std::string row = PackRow(std::string_view(samples).substr(at, rowBytes));
        lengths += U16({Length(row)});
        rows += row;
    }
    return U16({1}) + lengths + rows;
}

PsdLayer PsdLayer::Named(std::string name) {
    PsdLayer layer;
    layer.name = std::move(name);
    layer.bottom = layer.right = 1;
    layer.channels = {{0, RawChannel(U8({0x11}))}, {1, RawChannel(U8({0x22}))}, {2, RawChannel(U8({0x33}))}};
    return layer;
}

PsdLayer PsdLayer::Group(std::string name) {
    return Divider(std::move(name), 1);
}

PsdLayer PsdLayer::GroupEnd() {
    return Divider("end", 3);
}

std::string PsdLayer::Record() const {
    std::string record = U32({top, left, bottom, right}) + U16({static_cast<int>(channels.size())});
    for (const Channel& channel : channels) {
        // The length covers the compression code too: a raw channel of one 8-bit sample counts 3.
        record += U16({channel.id}) + U32({Length(channel.data)});
    }
    return record + blending + U8({opacity, clipping, flags, 0}) +
           Sized(Sized(mask) + Sized(blendingRanges) + Padded(Pascal(name), 4) + blocks);
}

// All records come before all channel data, both in layer order. A countSign of -1 stores the
// count negated. Without layers only a zero length is written, with no count.
std::string PsdLayerInfo(const std::vector<PsdLayer>& layers, int countSign) {
    std::string records;
    std::string data;
    for (const PsdLayer& layer : layers) {
        records += layer.Record();
        for (const PsdLayer::Channel& channel : layer.channels) {
            data += channel.data;
        }
    }
    return Padded(Sized(layers.empty() ? "" : U16({countSign * static_cast<int>(layers.size())}) + records + data), 2);
}

std::string PsdDocument::Bytes() const {
    const std::string header =
        signature + U16({version, 0, 0, 0, channelCount}) + U32({height, width}) + U16({depth, mode});
    // The merged image ends the document and carries no length.
    return header + Sized(colorModeData) + Sized(resources) +
           Sized(PsdLayerInfo(layers, layerCountSign) + Sized(globalMask) + globalBlocks) + merged;
}

} // namespace test
