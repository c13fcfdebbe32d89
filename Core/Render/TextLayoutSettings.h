#pragma once

#include <cstdint>

namespace render {

/// How the lines of a text stand to one another.
enum class TextAlignment : std::uint32_t { Left, Right, Center, Justify };

/// Which point of a text's box lies at the position it is drawn at.
enum class HorizontalAnchor : std::uint32_t { Left, Right, Center };
enum class VerticalAnchor : std::uint32_t { Top, Bottom, Center, BaseLine };

struct TextLayoutSettings {
    /// Added to the advance of every glyph, spaces included.
    float letterSpacing = 0.0f;
    /// Above 0, lines break so that they fit.
    float wrapWidth = 0.0f;
    TextAlignment alignment = TextAlignment::Left;
    char16_t lineBreak = u'\n';
    /// Stands in for characters that the font lacks; with 0 they are left out.
    char16_t replacement = 0;
    /// Added to the font's line advance.
    float lineSpacing = 0.0f;
    /// Of each paragraph.
    float firstLineIndent = 0.0f;
    /// A justified line without spaces spreads its letters.
    bool justifyByLetters = true;
    /// The text is as wide as its widest line; otherwise as the wrap width, when there is one.
    bool fitWidth = true;
};

struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

} // namespace render
