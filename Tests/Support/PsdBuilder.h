#pragma once

// Writes layered documents byte by byte. Every function returns bytes, so pieces join with `+`.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace test {

std::string U8(std::initializer_list<int> values);
std::string U16(std::initializer_list<int> values);
std::string U32(std::initializer_list<std::int64_t> values);
std::string F64(double value);
/// Behind their 32-bit length.
std::string Sized(const std::string& bytes);
std::string Padded(std::string bytes, std::size_t alignment);
std::string Pascal(const std::string& text);
std::string Unicode(const std::u16string& text);

std::string PsdResource(int id, const std::string& data, const std::string& name = {});
std::string PsdBlock(const std::string& key, const std::string& data);
/// A compression code and a channel's data.
std::string RawChannel(const std::string& samples);
std::string RunLengthChannel(const std::string& samples, std::size_t rowBytes);

struct PsdLayer {
    struct Channel {
        int id;
        std::string data;
    };

    /// An RGB layer of one pixel.
    static PsdLayer Named(std::string name);
    static PsdLayer Group(std::string name);
    static PsdLayer GroupEnd();

    std::string Record() const;

    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    std::vector<Channel> channels;
    std::string blending = "8BIMnorm";
    int opacity = 255;
    int clipping = 0;
    int flags = 0;
    std::string mask;
    std::string blendingRanges = U16({0, 0xFFFF, 0, 0xFFFF, 1, 2, 3, 4});
    std::string name;
    std::string blocks;
};

/// Their count, their records and their channel data, behind the length of it all.
std::string PsdLayerInfo(const std::vector<PsdLayer>& layers, int countSign = 1);

/// Starts as a flat RGB document of one pixel.
struct PsdDocument {
    std::string Bytes() const;

    std::string signature = "8BPS";
    int version = 1;
    int channelCount = 3;
    std::int64_t height = 1;
    std::int64_t width = 1;
    int depth = 8;
    int mode = 3;
    std::string colorModeData;
    std::string resources;
    std::vector<PsdLayer> layers;
    int layerCountSign = 1;
    std::string globalMask;
    std::string globalBlocks;
    std::string merged = RawChannel(U8({1, 2, 3}));
};

} // namespace test
