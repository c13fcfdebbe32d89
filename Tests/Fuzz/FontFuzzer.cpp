/*
 * Parses arbitrary bytes as a font description and, if that succeeds, lays out the same bytes as
 * text with it. PageCheck receives the placed glyphs and aborts on one whose page has no file.
 */
#include "Core/Base/StringUtils.h"
#include "Core/Render/Fonts/TextLayout.h"

#include <cstdint>
#include <cstdlib>

namespace {

/// Drawing relies on every glyph having a page.
struct PageCheck final : render::TextLayout::GlyphSink {
    explicit PageCheck(const render::FontDescription& description) : font(description) {}

    LFResultEnum Add(const render::Glyph& glyph, float /*x*/, float /*y*/) override {
        // at() throws for a page the font does not list, which ends the run as well.
        if (font.pageFiles.at(glyph.page).empty()) {
            std::abort();
        }
        return LFResultEnum::Ok;
    }

    const render::FontDescription& font;
};

} // namespace

// A font that loads sets the text of its own file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    std::string fault;
    const auto font = render::FontDescription::Parse(xml, 1.0f, fault);
    if (!font) {
        return 0;
    }
    // The settings are drawn from the input too, so they vary with it; size % 4 selects among four
    // alignments.
    const render::TextLayoutSettings settings{.wrapWidth = font->scaleW,
                                              .alignment = static_cast<render::TextAlignment>(size % 4),
                                              .replacement = static_cast<char16_t>(font->aa),
                                              .firstLineIndent = font->spacing[0]};
    const std::u16string text = base::StringToWide(xml);
    PageCheck check(*font);
    // A layout that reports failure is acceptable here; only a glyph without a page counts.
    IgnoreResult(render::TextLayout(font->glyphs, {font->size, font->size}, text, settings).PlaceGlyphs(0.0f, check));
    return 0;
}
