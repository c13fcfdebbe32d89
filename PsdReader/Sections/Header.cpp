/*
 * Reads the fixed header and then the colour table that follows it, both into the context. The
 * header must come first, as it leaves the cursor at the length of the colour table.
 */
#include "PsdReader/Fields.h"

using namespace psd;

namespace {

constexpr std::size_t kHeaderBytes = 26;
constexpr int kReservedBytes = 6;
constexpr std::uint16_t kFileVersion = 1;

} // namespace

Status PsdReader_ReadHeader(Context& context) {
    // The fields below take 4 + 2 + 6 + 2 + 4 + 4 + 2 + 2 = 26 bytes, so one check covers them
    // all.
    if (context.cursor.Remaining() < kHeaderBytes) {
        return Status::ShortData;
    }
    if (PsdReader_ReadU32(context) != Key("8BPS")) {
        return Status::BadFileSignature;
    }
    if (PsdReader_ReadU16(context) != kFileVersion) {
        return Status::BadFileVersion;
    }
    PsdReader_Skip(context, kReservedBytes);
    context.channelCount = context.colorChannelCount = PsdReader_ReadU16(context);
    context.height = PsdReader_ReadU32(context);
    context.width = PsdReader_ReadU32(context);
    context.depth = PsdReader_ReadU16(context);
    if (!IsSupportedDepth(context.depth)) {
        return Status::UnsupportedDepth;
    }
    return ToColorMode(PsdReader_ReadU16(context), context.colorMode);
}

Status PsdReader_ReadColorModeData(Context& context) {
    const Block section(context.cursor, PsdReader_ReadU32(context));
    // 768 bytes give 256 entries, and an empty section gives an empty table.
    context.colorTable.assign(context.cursor.Remaining() / 3, kBlack);
    // All reds come first, then all greens, then all blues.
    for (const int shift : {16, 8, 0}) {
        for (Argb& entry : context.colorTable) {
            entry |= Argb{PsdReader_ReadU8(context)} << shift;
        }
    }
    return Status::Ok;
}
