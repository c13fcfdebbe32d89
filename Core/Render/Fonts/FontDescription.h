#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

/// Lengths are in pixels.
struct Glyph {
    /// The picture on its page.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// Where the picture is drawn, from the pen and the top of the line.
    float xOffset = 0.0f;
    float yOffset = 0.0f;
    float xAdvance = 0.0f;
    int page = 0;
    int channel = 0;
    /// By the preceding character.
    std::map<char16_t, float> kerning;
};

using GlyphMap = std::map<char16_t, Glyph>;

/// What a ".fnt" file says.
struct FontDescription {
    /// Reads the XML, with every length multiplied by `scale`. Each glyph of the result lies on a page that has a
    /// file. On failure `fault` tells what is wrong.
    static std::optional<FontDescription> Parse(std::string_view xml, float scale, std::string& fault);

    std::string face;
    float size = 0.0f;
    bool bold = false;
    bool italic = false;
    std::string charset;
    float stretchH = 0.0f;
    bool smooth = false;
    int aa = 0;
    std::array<int, 4> padding{};
    std::array<float, 2> spacing{};
    int outline = 0;
    float lineHeight = 0.0f;
    float base = 0.0f;
    float scaleW = 0.0f;
    float scaleH = 0.0f;
    /// By page id, in UTF-8; empty for an id that the file leaves out.
    std::vector<std::string> pageFiles;
    GlyphMap glyphs;
};

} // namespace render
