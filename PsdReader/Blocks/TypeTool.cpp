/*
 * Decodes a text layer's block into a `TypeTool` item, field by field in file order. Fonts, styles
 * and lines are counted lists, read through `ReadList`, which checks each count against the bytes
 * left before it allocates. The version of the font list comes ahead of the fonts but matters to
 * the styles, so it is carried over to them.
 */
#include "PsdReader/Blocks/TypeTool.h"

namespace psd {
namespace {

// The least a font can take, with three empty names of one length byte each: 2 + 4 + 3 + 2 + 4 =
// 15. A larger figure would reject valid lists.
constexpr std::size_t kMinFontBytes = 15;
// Two marks, five metrics and two flags: 4 + 20 + 2 = 26. The spare byte of older lists makes it
// 27, but the minimum has to suit both forms.
constexpr std::size_t kMinStyleBytes = 26;
constexpr std::size_t kLineBytes = 12;
/// Up to this version of the font list a style has a spare byte.
constexpr std::uint16_t kLastSpareByteVersion = 5;

TypeTool::Font ReadFont(Context& context) {
    TypeTool::Font font;
    font.mark = PsdReader_ReadU16(context);
    font.type = PsdReader_ReadU32(context);
    font.name = ReadPascalString(context);
    font.family = ReadPascalString(context);
    font.style = ReadPascalString(context);
    font.script = PsdReader_ReadU16(context);
    font.designVector = ReadList(context, PsdReader_ReadU32(context), sizeof(std::int32_t), ReadI32);
    return font;
}

TypeTool::Style ReadStyle(Context& context, std::uint16_t fontVersion) {
    TypeTool::Style style;
    style.mark = PsdReader_ReadU16(context);
    style.fontMark = PsdReader_ReadU16(context);
    for (std::int32_t* metric : {&style.size, &style.tracking, &style.kerning, &style.leading, &style.baseShift}) {
        *metric = ReadI32(context);
    }
    style.autoKern = PsdReader_ReadBool(context);
    if (fontVersion <= kLastSpareByteVersion) {
        PsdReader_Skip(context, 1);
    }
    style.rotate = PsdReader_ReadBool(context);
    return style;
}

TypeTool::Line ReadLine(Context& context) {
    // The order within the braces is the order in the file: one 32-bit and four 16-bit values, 12
    // bytes in all.
    return {PsdReader_ReadU32(context), PsdReader_ReadU16(context), PsdReader_ReadU16(context),
            PsdReader_ReadU16(context), PsdReader_ReadU16(context)};
}

} // namespace

Status ReadTypeTool(Context& context, ItemData& data) {
    // The item's data becomes a `TypeTool` before anything is read, and `text` refers to it in
    // place. Number fields that lie past the end of the block come out as 0.
    TypeTool& text = data.emplace<TypeTool>();
    // The block's version; there is only one.
    PsdReader_Skip(context, 2);
    for (double& element : text.transform) {
        element = PsdReader_ReadDouble(context);
    }
    const std::uint16_t fontVersion = PsdReader_ReadU16(context);
    text.fonts = ReadList(context, PsdReader_ReadU16(context), kMinFontBytes, ReadFont);
    // `ReadList` passes its reader nothing but the context, so the lambda brings in the version.
    text.styles = ReadList(context, PsdReader_ReadU16(context), kMinStyleBytes,
                           [fontVersion](Context& from) { return ReadStyle(from, fontVersion); });
    text.textType = PsdReader_ReadU16(context);
    text.scalingFactor = PsdReader_ReadU32(context);
    text.characterCount = PsdReader_ReadU32(context);
    text.placement = {ReadI32(context), ReadI32(context)};
    text.selectionStart = PsdReader_ReadU32(context);
    text.selectionEnd = PsdReader_ReadU32(context);
    text.lines = ReadList(context, PsdReader_ReadU16(context), kLineBytes, ReadLine);
    text.color = PsdReader_ReadColor(context);
    text.antiAliased = PsdReader_ReadBool(context);
    return Status::Ok;
}

} // namespace psd
