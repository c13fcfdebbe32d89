#pragma once

#include "Core/Base/NoCopy.h"
#include "Core/Base/Result.h"
#include "Core/Render/Fonts/FontDescription.h"
#include "Core/Render/TextLayoutSettings.h"

#include <array>
#include <string_view>
#include <vector>

namespace render {

/// A text broken into lines. It borrows all it is given, is meant for the stack, and allocates nothing for a text of
/// ordinary length.
class TextLayout : base::NoCopy {
public:
    struct Line {
        /// With the indent, without the whitespace after the last word.
        float width;
        float startOffset;
        std::uint32_t first;
        std::uint32_t count;
        /// The whitespace characters before its last word; counted only in a wrapped line.
        std::uint32_t gaps;
        /// It ended because it was full.
        bool wrapped;
        /// It begins inside a word, so its first glyph is not kerned.
        bool continuesWord;
    };

    struct Metrics {
        float lineHeight = 0.0f;
        float lineAdvance = 0.0f;
    };

    /// Takes the glyphs of a text in their order.
    class GlyphSink {
    public:
        /// (x, y) is the top left corner of the glyph's picture.
        virtual LFResultEnum Add(const Glyph& glyph, float x, float y) = 0;

    protected:
        ~GlyphSink() = default;
    };

    TextLayout(const GlyphMap& glyphs, Metrics metrics, std::u16string_view text, const TextLayoutSettings& settings);

    TextSize GetSize() const;
    std::size_t GetLineCount() const { return mLineCount; }
    const Line& GetLine(std::size_t index) const {
        return index < kInlineLines ? mLines[index] : mOverflow[index - kInlineLines];
    }

    /// Aligns the lines, the first with its top at `top`. Whitespace only moves the pen.
    LFResultEnum PlaceGlyphs(float top, GlyphSink& sink) const;

private:
    class LineBreaker;
    struct Pen;

    static constexpr std::size_t kInlineLines = 1024;

    void AddLine(const Line& line);
    /// The replacement's for a character that the font lacks; null when there is neither.
    const Glyph* FindGlyph(char16_t character) const;
    /// Between the character at the index and the one before it.
    float KerningAt(std::size_t index, const Glyph& glyph) const;
    Pen StartPen(const Line& line) const;
    LFResultEnum PlaceLine(const Line& line, float top, GlyphSink& sink) const;

    const GlyphMap& mGlyphs;
    Metrics mMetrics;
    std::u16string_view mText;
    const TextLayoutSettings& mSettings;
    float mWidth = 0.0f;
    std::size_t mLineCount = 0;
    /// Left uninitialised beyond `mLineCount`: clearing it would cost more than laying out a label.
    std::array<Line, kInlineLines> mLines;
    std::vector<Line> mOverflow;
};

} // namespace render
