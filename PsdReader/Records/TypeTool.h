/*
 * Keeps the fonts, styles and lines of a text layer in three separate lists, next to the
 * transform, the selection and the colour of the text as a whole.
 */
#pragma once

#include "PsdReader/Records/Basics.h"

#include <array>
#include <string>
#include <vector>

namespace psd {

/// The settings of a text layer in the fixed-record form.
struct TypeTool {
    struct Font {
        std::uint16_t mark = 0;
        std::uint32_t type = 0;
        std::string name;
        std::string family;
        std::string style;
        std::uint16_t script = 0;
        std::vector<std::int32_t> designVector;
    };
    struct Style {
        std::uint16_t mark = 0;
        std::uint16_t fontMark = 0;
        std::int32_t size = 0;
        std::int32_t tracking = 0;
        std::int32_t kerning = 0;
        std::int32_t leading = 0;
        std::int32_t baseShift = 0;
        bool autoKern = false;
        bool rotate = false;
    };
    struct Line {
        std::uint32_t characterCount = 0;
        std::uint16_t orientation = 0;
        std::uint16_t alignment = 0;
        // One UTF-16 unit, so a character that needs a surrogate pair does not fit in a single
        // `Line`.
        char16_t character = 0;
        std::uint16_t style = 0;
    };

    // Starts as six zeros, which is not the identity transform, so it means nothing until it has
    // been filled.
    std::array<double, 6> transform{};
    std::vector<Font> fonts;
    std::vector<Style> styles;
    std::uint16_t textType = 0;
    std::uint32_t scalingFactor = 0;
    std::uint32_t characterCount = 0;
    Point placement;
    std::uint32_t selectionStart = 0;
    std::uint32_t selectionEnd = 0;
    std::vector<Line> lines;
    Argb color = 0;
    bool antiAliased = false;
};

} // namespace psd
