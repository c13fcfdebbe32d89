/*
 * Supplies a tiny bitmap font and builds DDS images in memory, so that tests need no binary files.
 * MakeDds assembles header and pixels, MakePlainDds fills an image with one colour, and
 * WriteSampleFont stores the font description together with its two pages.
 */
#pragma once

#include "Tests/Support/TempFolder.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// Size 16, base 12. 'a' and the space are on the first page, 'b' on the second; 'b' stands 1 closer to an 'a'.
inline constexpr std::string_view kSampleFont = R"(<?xml version="1.0"?>
<font>
  <info face="Sample" size="16" bold="0" italic="1" charset="" unicode="1" stretchH="100" smooth="1" aa="1"
        padding="1,2,3,4" spacing="1,0.5" outline="0"/>
  <common lineHeight="19" base="12" scaleW="16" scaleH="8" pages="2" packed="0" alphaChnl="0" redChnl="4"
          greenChnl="4" blueChnl="4"/>
  <pages><page id="0" file="first.dds"/><page id="1" file="zweite_ü.dds"/></pages>
  <chars>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3" page="0" chnl="15"/>
    <char id="97" x="4" y="2" width="8" height="4" xoffset="1" yoffset="5" xadvance="9" page="0" chnl="15"/>
    <char id="98" x="0" y="0" width="4" height="8" xoffset="0" yoffset="0" xadvance="5" page="1" chnl="15"/>
  </chars>
  <kernings><kerning first="97" second="98" amount="-1"/></kernings>
</font>)";

// Copies the words in the byte order of the machine. DDS is little-endian, so the result is a
// valid file on little-endian hosts.
template <class Word>
std::string BytesOf(const std::vector<Word>& words) {
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(Word)};
}

/// With an empty format code the pixels are ARGB words.
inline std::string MakeDds(std::uint32_t width, std::uint32_t height, std::string_view formatCode,
                           std::string_view pixels, std::uint32_t levels = 1) {
    // 31 words are the 124 bytes that follow the "DDS " mark. Words that are not set below stay
    // zero.
    std::vector<std::uint32_t> header(31);
    header[2] = height;
    header[3] = width;
    header[6] = levels;
    // The pixel format flags: 4 announces a four-character code, 0x41 uncompressed colour with
    // alpha.
    header[19] = formatCode.empty() ? 0x41 : 4;
    // Copies at most four characters, and none for an empty code.
    formatCode.copy(reinterpret_cast<char*>(&header[20]), sizeof(header[20]));
    return "DDS " + BytesOf(header) + std::string(pixels);
}

inline std::string MakePlainDds(std::uint32_t width, std::uint32_t height, std::uint32_t argb = 0xFFFFFFFF) {
    // Widening the width first keeps the product from overflowing 32 bits.
    return MakeDds(width, height, "", BytesOf(std::vector(std::size_t{width} * height, argb)));
}

/// As "fonts/sample", with its pages.
inline void WriteSampleFont(const test::TempFolder& folder) {
    folder.Write("fonts/sample.fnt", kSampleFont);
    // Names and sizes must agree with the page entries and with scaleW and scaleH in kSampleFont.
    // The second name has a letter outside ASCII, so paths are tried with one too.
    folder.Write("fonts/first.dds", MakePlainDds(16, 8));
    folder.Write("fonts/zweite_ü.dds", MakePlainDds(16, 8));
}

} // namespace render
