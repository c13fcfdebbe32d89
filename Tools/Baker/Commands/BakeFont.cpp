/*
 * Renders the characters of a typeface, packs them into atlas pages and writes an XML font
 * description that tells where each glyph lies and how it is spaced. BakeFont reads the settings
 * and drives the steps, and FontPrinter writes the description piece by piece. The vector of
 * glyphs fixes the order: its indices are also those of the places in the atlas.
 */
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"
#include "Tools/Baker/Base/Text.h"
#include "Tools/Baker/Base/Xml.h"
#include "Tools/Baker/Commands/Commands.h"
#include "Tools/Baker/Font/Typeface.h"
#include "Tools/Baker/Image/Atlas.h"

namespace baker {
namespace {

// The upper limit for the size, the base and the em alike.
constexpr int kLargestSizePixels = 128;

/// Basic Latin, Latin-1, Latin Extended-A, dashes, quotation marks, the bullet, the ellipsis and the euro sign.
constexpr std::pair<char16_t, char16_t> kCharacterRanges[] = {
    {0x20, 0x7E},     {0xA0, 0x17F},    {0x2013, 0x2014}, {0x2018, 0x201A},
    {0x201C, 0x201E}, {0x2022, 0x2022}, {0x2026, 0x2026}, {0x20AC, 0x20AC},
};

// Characters for which the typeface gives no glyph are skipped, so a position in the result cannot
// be worked out from the character code.
std::vector<Glyph> RenderGlyphs(const Typeface& typeface) {
    std::vector<Glyph> glyphs;
    for (const auto& [first, last] : kCharacterRanges) {
        // A range must end below 0xFFFF: there the increment would wrap to 0 and the loop would
        // not end.
        for (char16_t character = first; character <= last; ++character) {
            if (std::optional<Glyph> glyph = typeface.Render(character)) {
                glyphs.push_back(std::move(*glyph));
            }
        }
    }
    return glyphs;
}

// Serves both the saved images and the description, so the two agree: page 1 of "title.fnt" is
// "title_1.png".
std::string PageName(const Job& job, size_t page) {
    return job.output.stem().string() + "_" + std::to_string(page) + ".png";
}

// Writes the description as a stream, so the order of calls is the order in the file: Header,
// Pages, Characters, Kernings and at last Finish, which closes the root element that the
// constructor opened.
class FontPrinter {
public:
    using Numbers = std::initializer_list<std::pair<const char*, int>>;

    FontPrinter() {
        // No byte order mark, but an XML declaration.
        mXml.PushHeader(false, true);
        mXml.OpenElement("font");
    }

    // The atlas needs at least one page, as the scale is taken from the first.
    void Header(const std::string& face, int size, int base, const Atlas& atlas) {
        Open("info", {{"size", size},
                      {"bold", 1},
                      {"italic", 0},
                      {"unicode", 1},
                      {"stretchH", 100},
                      {"smooth", 1},
                      {"aa", 1},
                      {"outline", 0}});
        // The printer accepts attributes only until the element gets content or is closed, so the
        // texts follow directly on the numbers.
        mXml.PushAttribute("face", face.c_str());
        mXml.PushAttribute("charset", "");
        mXml.PushAttribute("padding", "0,0,0,0");
        mXml.PushAttribute("spacing", "0,0");
        mXml.CloseElement();
        // The colour channels are declared as constantly one and the shape as held in alpha, which
        // means white glyphs that can be tinted by multiplying.
        constexpr int kHoldsGlyph = 0;
        constexpr int kAlwaysOne = 4;
        Open("common", {{"lineHeight", size},
                        {"base", base},
                        {"scaleW", atlas.Pages().front().Width()},
                        {"scaleH", atlas.Pages().front().Height()},
                        {"pages", static_cast<int>(atlas.Pages().size())},
                        {"packed", 0},
                        {"alphaChnl", kHoldsGlyph},
                        {"redChnl", kAlwaysOne},
                        {"greenChnl", kAlwaysOne},
                        {"blueChnl", kAlwaysOne}});
        mXml.CloseElement();
    }

    void Pages(const Job& job, const Atlas& atlas) {
        mXml.OpenElement("pages");
        for (size_t page = 0; page < atlas.Pages().size(); ++page) {
            Open("page", {{"id", static_cast<int>(page)}});
            mXml.PushAttribute("file", PageName(job, page).c_str());
            mXml.CloseElement();
        }
        mXml.CloseElement();
    }

    void Characters(const std::vector<Glyph>& glyphs, int base, const Atlas& atlas) {
        constexpr int kAllChannels = 15;
        mXml.OpenElement("chars");
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const Glyph& glyph = glyphs[i];
            // Relies on the atlas having been built from these same glyphs in this order. The
            // vertical offset runs down from the top of the line: with a base of 30, a glyph that
            // rises 22 starts at 8, and one that rises above the base gets a negative offset.
            const Atlas::Place& place = atlas.PlaceOf(i);
            Open("char", {{"id", glyph.character},
                          {"x", place.area.x},
                          {"y", place.area.y},
                          {"width", place.area.width},
                          {"height", place.area.height},
                          {"xoffset", glyph.left},
                          {"yoffset", base - glyph.rise},
                          {"xadvance", glyph.advance},
                          {"page", static_cast<int>(place.page)},
                          {"chnl", kAllChannels}});
            mXml.CloseElement();
        }
        mXml.CloseElement();
    }

    void Kernings(const std::vector<Glyph>& glyphs, const Typeface& typeface) {
        mXml.OpenElement("kernings");
        // Both orders of a pair are asked for, since "AV" and "VA" may differ. The work grows with
        // the square of the count: all 330 characters of the ranges make 108900 queries.
        for (const Glyph& first : glyphs) {
            for (const Glyph& second : glyphs) {
                // Pairs with an amount of 0 are left out of the list.
                if (const int amount = typeface.Kerning(first.character, second.character)) {
                    Open("kerning", {{"first", first.character}, {"second", second.character}, {"amount", amount}});
                    mXml.CloseElement();
                }
            }
        }
        mXml.CloseElement();
    }

    std::string Finish() {
        mXml.CloseElement();
        return mXml.CStr();
    }

private:
    // Leaves the element open, so that the caller can add text attributes; each call needs its own
    // CloseElement.
    void Open(const char* element, Numbers numbers) {
        mXml.OpenElement(element);
        for (const auto& [name, value] : numbers) {
            mXml.PushAttribute(name, value);
        }
    }

    tinyxml2::XMLPrinter mXml;
};

} // namespace

void BakeFont(const Job& job) {
    tinyxml2::XMLDocument document;
    const Settings font = AttributesOf(LoadXml(job.source, document));
    const int size = font.Integer("size", 1, kLargestSizePixels);
    const int base = font.Integer("base", 0, kLargestSizePixels);
    // The font file is looked up relative to the source, not to the working folder.
    const Typeface typeface(job.source.parent_path() / font.Text("file"), font.Integer("em", 1, kLargestSizePixels),
                            Split(font.Text("features", "")));
    // Has to follow the last setting asked for: placed before the typeface, it would reject
    // "file", "em" and "features".
    font.RejectUnread();

    const std::vector<Glyph> glyphs = RenderGlyphs(typeface);
    const Atlas atlas(PicturesOf(glyphs));
    // Must come before Header, which takes the size of the first page.
    if (atlas.Pages().empty()) {
        Fail(font.Where(), "the font has no Latin letters");
    }
    // The images are saved first, so the description is written only once the pages it names have
    // been handled.
    atlas.SavePages([&job](size_t page) { return job.output.parent_path() / PageName(job, page); });

    FontPrinter printer;
    printer.Header(typeface.FamilyName(), size, base, atlas);
    printer.Pages(job, atlas);
    printer.Characters(glyphs, base, atlas);
    printer.Kernings(glyphs, typeface);
    WriteFile(job.output, printer.Finish());
}

} // namespace baker
