/*
 * Turns the XML of a font file into a FontDescription, or into one message that tells why it was
 * refused. Parse builds the document and hands it to a Parser, whose readers pass their checks
 * through Require; the first failed check fills the shared fault string, and a fault at the end
 * discards the whole result. The sections are read in a fixed order, because each relies on the
 * one before: the page count sizes the file list, glyphs are checked against that list, and
 * kernings are stored in glyphs already read.
 */
#include "Core/Render/Fonts/FontDescription.h"

#include "Core/Base/StringUtils.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>

namespace render {

namespace {

using tinyxml2::XMLElement;

// Bounds the list that the file can make the parser allocate, since the count is taken from the
// file before any page is seen.
constexpr int kMaxPages = 1024;
/// What a channel of the page images holds.
constexpr int kChannelHoldsGlyph = 0;
constexpr int kChannelHoldsOne = 4;

/// Reads on after a fault, with empty values, and keeps the first fault.
class Parser {
public:
    Parser(float scale, std::string& fault) : mScale(scale), mFault(fault) {}

    FontDescription ReadFont(const tinyxml2::XMLDocument& document) {
        const XMLElement* font = Child(&document, "font");
        const XMLElement* info = Child(font, "info");
        const XMLElement* common = Child(font, "common");
        const XMLElement* pages = Child(font, "pages");
        const XMLElement* chars = Child(font, "chars");
        // Child returns null only after recording a fault, so an empty fault proves that the
        // pointers dereferenced below are valid.
        if (mFault.empty()) {
            ReadInfo(*info);
            ReadCommon(*common);
            ReadEach(pages, "page", &Parser::ReadPage);
            ReadEach(chars, "char", &Parser::ReadChar);
        }
        // Having glyphs implies that the font element exists, so it can be dereferenced here.
        // Kernings are optional: the element is looked up without Child, and ReadEach accepts
        // null, so its absence is no fault.
        if (!mFont.glyphs.empty()) {
            ReadEach(font->FirstChildElement("kernings"), "kerning", &Parser::ReadKerning);
        }
        return std::move(mFont);
    }

private:
    void ReadInfo(const XMLElement& info) {
        mFont.face = Text(info, "face");
        mFont.size = Length(info, "size");
        mFont.bold = Flag(info, "bold");
        mFont.italic = Flag(info, "italic");
        // Some exporters misspell it.
        mFont.charset = Text(info, info.Attribute("chasrset") && !info.Attribute("charset") ? "chasrset" : "charset");
        // Character ids are used directly as char16_t keys and looked up with UTF-16 text, so ids
        // in another character set would find the wrong glyphs.
        Require(Flag(info, "unicode"), "it is not a Unicode font");
        mFont.stretchH = Number<float>(info, "stretchH");
        mFont.smooth = Flag(info, "smooth");
        mFont.aa = Number<int>(info, "aa");
        ReadList(Text(info, "padding"), mFont.padding, base::StringToInt);
        ReadList(Text(info, "spacing"), mFont.spacing, base::StringToFloat);
        mFont.outline = Number<int>(info, "outline");
    }

    void ReadCommon(const XMLElement& common) {
        mFont.lineHeight = Length(common, "lineHeight");
        mFont.base = Length(common, "base");
        mFont.scaleW = Number<float>(common, "scaleW");
        mFont.scaleH = Number<float>(common, "scaleH");
        // The range is checked before the resize, where a negative count would become a huge size.
        // The new names are empty, which marks a page as missing until ReadPage fills it in.
        if (const int pages = Number<int>(common, "pages");
            Require(pages >= 0 && pages <= kMaxPages, "bad page count")) {
            mFont.pageFiles.resize(pages);
        }
        bool whiteOnAlpha =
            Number<int>(common, "packed") == 0 && Number<int>(common, "alphaChnl") == kChannelHoldsGlyph;
        // The &= reads all three channels even after one has failed, so a missing attribute is
        // still noticed. An alphaChnl of 0 with the three colours at 4 passes; a redChnl of 0 does
        // not.
        for (const char* channel : {"redChnl", "greenChnl", "blueChnl"}) {
            whiteOnAlpha &= Number<int>(common, channel) == kChannelHoldsOne;
        }
        Require(whiteOnAlpha, "its glyphs are not white on the alpha channel");
    }

    void ReadPage(const XMLElement& page) {
        // Require returns its condition, so the body runs only with an id that is a valid index.
        if (const int id = Number<int>(page, "id"); Require(IsPageId(id), "a page id is out of range")) {
            mFont.pageFiles[id] = Text(page, "file");
            Require(!mFont.pageFiles[id].empty(), "a page has no file");
        }
    }

    void ReadChar(const XMLElement& element) {
        // A repeated id finds the same entry, and its later values overwrite the earlier ones.
        Glyph& glyph = mFont.glyphs[Code(element, "id")];
        glyph.x = Length(element, "x");
        glyph.y = Length(element, "y");
        glyph.width = Length(element, "width");
        glyph.height = Length(element, "height");
        glyph.xOffset = Length(element, "xoffset");
        glyph.yOffset = Length(element, "yoffset");
        glyph.xAdvance = Length(element, "xadvance");
        glyph.page = Number<int>(element, "page");
        glyph.channel = Number<int>(element, "chnl");
        Require(glyph.width >= 0.0f && glyph.height >= 0.0f, "a glyph has a negative size");
        // The id is tested first because it is then used as an index. With two pages declared but
        // only id 0 listed, a glyph on page 1 is refused here; BMFont relies on this when it uses
        // a page image without a null check.
        Require(IsPageId(glyph.page) && !mFont.pageFiles[glyph.page].empty(), "a glyph lies on a missing page");
    }

    void ReadKerning(const XMLElement& kerning) {
        const char16_t first = Code(kerning, "first");
        const auto second = mFont.glyphs.find(Code(kerning, "second"));
        if (Require(second != mFont.glyphs.end(), "a kerning names a missing glyph")) {
            // The amount is kept in the second glyph under the first character, so the layout
            // finds it from the glyph it is placing and the character before. That is why only the
            // second glyph has to exist.
            second->second.kerning[first] = Length(kerning, "amount");
        }
    }

    void ReadEach(const XMLElement* parent, const char* name, void (Parser::*read)(const XMLElement&)) {
        const XMLElement* child = parent != nullptr ? parent->FirstChildElement(name) : nullptr;
        // Stops at the first fault, so later elements are not read against incomplete data.
        for (; child != nullptr && mFault.empty(); child = child->NextSiblingElement(name)) {
            (this->*read)(*child);
        }
    }

    template <class Value, std::size_t Count>
    static void ReadList(std::string_view text, std::array<Value, Count>& values, Value (*convert)(std::string_view)) {
        base::StringTokenizer tokens(text, ',', base::StringTokenizer::Empty::Keep);
        std::string token;
        // Stops at the shorter of text and array: "1,2" for four values gives 1, 2, 0, 0, and
        // surplus entries are ignored.
        for (std::size_t i = 0; i < Count && tokens.Next(&token); ++i) {
            values[i] = convert(token);
        }
    }

    const XMLElement* Child(const tinyxml2::XMLNode* parent, const char* name) {
        const XMLElement* child = parent != nullptr ? parent->FirstChildElement(name) : nullptr;
        // A missing parent also ends here, but its own fault came first and is the one reported.
        Require(child != nullptr, "there is no element ", name);
        return child;
    }

    std::string_view Text(const XMLElement& element, const char* name) {
        const char* text = element.Attribute(name);
        return Require(text != nullptr, "there is no attribute ", name) ? text : "";
    }

    template <class Value>
    Value Number(const XMLElement& element, const char* name) {
        const std::string_view text = Text(element, name);
        Value value{};
        // from_chars takes the leading number and ignores what follows, so "12px" reads as 12. A
        // number out of range gives an error, and isfinite rejects "inf" and "nan", which
        // from_chars accepts for floats.
        const bool parsed = std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc();
        return Require(parsed && std::isfinite(value), "there is no number in ", name) ? value : Value{};
    }

    bool Flag(const XMLElement& element, const char* name) {
        bool flag = false;
        Require(element.QueryBoolAttribute(name, &flag) == tinyxml2::XML_SUCCESS, "there is no flag ", name);
        return flag;
    }

    // Applies the scale at the moment of reading, so "12" at scale 1.5 is stored as 18 and users
    // of the glyphs must not scale it again.
    float Length(const XMLElement& element, const char* name) { return Number<float>(element, name) * mScale; }
    char16_t Code(const XMLElement& element, const char* name) {
        return static_cast<char16_t>(Number<int>(element, name));
    }
    bool IsPageId(int id) const { return id >= 0 && static_cast<std::size_t>(id) < mFont.pageFiles.size(); }

    bool Require(bool holds, std::string_view fault, std::string_view subject = {}) {
        // Later faults are often consequences of the first, so they do not replace it.
        if (!holds && mFault.empty()) {
            mFault.append(fault).append(subject);
        }
        return holds;
    }

    float mScale;
    std::string& mFault;
    FontDescription mFont;
};

} // namespace

std::optional<FontDescription> FontDescription::Parse(std::string_view xml, float scale, std::string& fault) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        fault = "it is not well-formed XML";
        return std::nullopt;
    }
    // Must be empty before the Parser starts, since it takes any text in it as a fault; a caller
    // may pass a string left over from an earlier attempt.
    fault.clear();
    FontDescription font = Parser(scale, fault).ReadFont(document);
    return fault.empty() ? std::optional(std::move(font)) : std::nullopt;
}

} // namespace render
