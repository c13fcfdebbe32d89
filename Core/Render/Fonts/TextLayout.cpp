/*
 * Breaks a text into lines and later walks those lines to place glyphs. The constructor runs a
 * LineBreaker over the text once, and each finished line is stored as a range of characters with
 * its width. PlaceGlyphs then derives a starting pen from the alignment and steps through each
 * range, handing glyphs to the sink. Both passes must treat advances, letter spacing, kerning and
 * characters without a glyph alike, or the measured widths no longer match what is drawn.
 */
#include "Core/Render/Fonts/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

bool IsWhitespace(char16_t character) {
    return character == u' ' || character == u'\t';
}

} // namespace

/// The open line is always its whole words, then a run of whitespace, then the word being read.
class TextLayout::LineBreaker {
public:
    explicit LineBreaker(TextLayout& layout) : mLayout(layout), mSettings(layout.mSettings) { StartParagraph(0); }

    void Run() {
        const auto length = static_cast<std::uint32_t>(mLayout.mText.size());
        for (std::uint32_t index = 0; index < length; ++index) {
            Read(index, mLayout.mText[index]);
        }
        // A last line without width is dropped: with no indent, "a\n" gives one line, and an empty
        // text gives none.
        if (mLine.width + mWord.width > 0.0f) {
            EndParagraph(length);
        }
    }

private:
    struct Stretch {
        float width = 0.0f;
        std::uint32_t glyphs = 0;
    };

    void Read(std::uint32_t index, char16_t character) {
        if (character == mSettings.lineBreak) {
            EndParagraph(index);
            StartParagraph(index + 1);
        } else if (const Glyph* glyph = mLayout.FindGlyph(character)) {
            const float advance = glyph->xAdvance + mSettings.letterSpacing;
            if (IsWhitespace(character)) {
                AddWhitespace(index, advance);
            } else {
                AddLetter(index, advance, mLayout.KerningAt(index, *glyph));
            }
        }
    }

    void AddWhitespace(std::uint32_t index, float advance) {
        // The first whitespace after a word closes that word; further whitespace only widens the
        // gap. The gap joins the line's width when another word follows, so trailing whitespace is
        // never counted.
        if (!InWhitespace()) {
            CommitWord(index);
        }
        mGap.width += advance;
        ++mGap.glyphs;
    }

    void AddLetter(std::uint32_t index, float advance, float kerning) {
        if (mWord.glyphs == 0) {
            mWordStart = index;
        }
        if (Overflows(advance + kerning)) {
            // A word that moves down whole keeps the letter that overflowed, even when it still does not fit: the
            // new line breaks it only at its next letter. A line holds at least one letter, however narrow.
            if (mLine.count > 0) {
                // At wrap width 50 with advances of 10, the second b of "aaa bbb" would reach 60.
                // The line is stored with width 30, and the next one starts at index 4 with the
                // first b already in mWord.
                mLine.wrapped = true;
                NextLine(mWordStart);
            } else if (mWord.glyphs > 0) {
                BreakWord(index);
                // The letter now opens a line, so it has no left neighbour to be kerned with;
                // continuesWord makes PlaceLine do the same.
                kerning = 0.0f;
            }
        }
        mWord.width += advance + kerning;
        ++mWord.glyphs;
    }

    void BreakWord(std::uint32_t index) {
        mLine.wrapped = mWord.glyphs > 1;
        // A line left with a single letter gives up its indent and is not marked as wrapped, so
        // justification does not stretch it.
        if (!mLine.wrapped) {
            mLine.width -= mLine.startOffset;
            mLine.startOffset = 0.0f;
        }
        CommitWord(index);
        NextLine(index);
        mLine.continuesWord = true;
        mWordStart = index;
    }

    void CommitWord(std::uint32_t end) {
        mLine.width += mGap.width + mWord.width;
        mLine.gaps += mGap.glyphs;
        // The range runs up to `end`, so it also covers whitespace between words and characters
        // without a glyph.
        mLine.count = end - mLine.first;
        mGap = {};
        mWord = {};
    }

    void EndParagraph(std::uint32_t end) {
        if (!InWhitespace()) {
            CommitWord(end);
        }
        // The paragraph ended before the line was full, so there is nothing to justify.
        mLine.gaps = 0;
        mLayout.AddLine(mLine);
    }

    void StartParagraph(std::uint32_t first) {
        StartLine(first);
        // The indent counts towards the width, so the first line wraps earlier; startOffset tells
        // the pen where to begin.
        mLine.width = mSettings.firstLineIndent;
        mLine.startOffset = mSettings.firstLineIndent;
    }

    void NextLine(std::uint32_t first) {
        mLayout.AddLine(mLine);
        StartLine(first);
    }

    void StartLine(std::uint32_t first) {
        mLine = {};
        mLine.first = first;
        // The word is deliberately left alone, because when a line wraps, the word being read
        // moves to the new one.
        mGap = {};
    }

    bool InWhitespace() const { return mGap.glyphs > 0 && mWord.glyphs == 0; }

    bool Overflows(float extra) const {
        // A wrap width of zero or less turns wrapping off, and a line that fits exactly does not
        // overflow.
        return mSettings.wrapWidth > 0.0f && mLine.width + mGap.width + mWord.width + extra > mSettings.wrapWidth;
    }

    TextLayout& mLayout;
    const TextLayoutSettings& mSettings;
    Line mLine{};
    Stretch mGap;
    Stretch mWord;
    std::uint32_t mWordStart = 0;
};

struct TextLayout::Pen {
    float x = 0.0f;
    float extraPerGap = 0.0f;
    float extraPerGlyph = 0.0f;
};

TextLayout::TextLayout(const GlyphMap& glyphs, Metrics metrics, std::u16string_view text,
                       const TextLayoutSettings& settings)
    : mGlyphs(glyphs), mMetrics(metrics), mText(text), mSettings(settings) {
    LineBreaker(*this).Run();
    // Until now mWidth is that of the widest line. Without fitWidth the block takes the whole wrap
    // width, and the lines are aligned within that.
    if (!settings.fitWidth && settings.wrapWidth > 0.0f) {
        mWidth = settings.wrapWidth;
    }
}

TextSize TextLayout::GetSize() const {
    // An empty text still counts as one line, which also keeps the unsigned subtraction from
    // wrapping. With height 20, advance 24 and spacing 2, three lines give 20 + 2 * 26 = 72.
    const auto laterLines = static_cast<float>(std::max<std::size_t>(mLineCount, 1) - 1);
    return {mWidth, mMetrics.lineHeight + laterLines * (mMetrics.lineAdvance + mSettings.lineSpacing)};
}

LFResultEnum TextLayout::PlaceGlyphs(float top, GlyphSink& sink) const {
    for (std::size_t index = 0; index < mLineCount; ++index) {
        LF_TRY(PlaceLine(GetLine(index), top, sink));
        top += mMetrics.lineAdvance + mSettings.lineSpacing;
    }
    return LFResultEnum::Ok;
}

void TextLayout::AddLine(const Line& line) {
    if (mLineCount < kInlineLines) {
        mLines[mLineCount] = line;
    } else {
        mOverflow.push_back(line);
    }
    ++mLineCount;
    mWidth = std::max(mWidth, line.width);
}

const Glyph* TextLayout::FindGlyph(char16_t character) const {
    auto found = mGlyphs.find(character);
    if (found == mGlyphs.end() && mSettings.replacement != 0) {
        found = mGlyphs.find(mSettings.replacement);
    }
    return found != mGlyphs.end() ? &found->second : nullptr;
}

float TextLayout::KerningAt(std::size_t index, const Glyph& glyph) const {
    // The character before is taken from the text as written, even if it was drawn with the
    // replacement glyph.
    const auto found = index > 0 ? glyph.kerning.find(mText[index - 1]) : glyph.kerning.end();
    return found != glyph.kerning.end() ? found->second : 0.0f;
}

TextLayout::Pen TextLayout::StartPen(const Line& line) const {
    const float slack = mWidth - line.width;
    Pen pen{.x = line.startOffset};
    if (mSettings.alignment == TextAlignment::Right) {
        pen.x = slack;
    } else if (mSettings.alignment == TextAlignment::Center) {
        // Rounded up to whole pixels, so a slack of 15 moves the line by 8.
        pen.x += std::ceil(slack * 0.5f);
    } else if (mSettings.alignment == TextAlignment::Justify && line.wrapped) {
        // Slack 20 over 4 gaps adds 5 to each. Without gaps, five letters share it over the 4
        // spaces between them, as nothing is needed after the last.
        if (line.gaps > 0) {
            pen.extraPerGap = slack / static_cast<float>(line.gaps);
        } else if (mSettings.justifyByLetters && line.count > 1) {
            pen.extraPerGlyph = slack / static_cast<float>(line.count - 1);
        }
    }
    return pen;
}

LFResultEnum TextLayout::PlaceLine(const Line& line, float top, GlyphSink& sink) const {
    Pen pen = StartPen(line);
    for (std::size_t index = line.first; index < line.first + line.count; ++index) {
        const Glyph* glyph = FindGlyph(mText[index]);
        if (glyph == nullptr) {
            continue;
        }
        if (IsWhitespace(mText[index])) {
            pen.x += pen.extraPerGap;
        } else {
            pen.x += index == line.first && line.continuesWord ? 0.0f : KerningAt(index, *glyph);
            LF_TRY(sink.Add(*glyph, pen.x + glyph->xOffset, top + glyph->yOffset));
            pen.x += pen.extraPerGlyph;
        }
        // Must equal the advance that LineBreaker::Read measured.
        pen.x += glyph->xAdvance + mSettings.letterSpacing;
    }
    return LFResultEnum::Ok;
}

} // namespace render
