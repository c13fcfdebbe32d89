/*
 * Opens one font file twice, in HarfBuzz for choosing and spacing glyphs and in FreeType for
 * drawing them. Shape is the common base: Render shapes a single character and draws the glyph
 * that results, while Kerning compares a pair with its first character alone. Both libraries read
 * the font straight from mBytes, so those bytes must stay in place and unchanged as long as the
 * handles live.
 */
#include "Tools/Baker/Font/Typeface.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Files.h"

#include <freetype/freetype.h>
#include <hb.h>

namespace baker {
namespace {

// HarfBuzz counts in whole units, so this scale keeps fractions of a pixel: an advance of 672
// units is 10.5 pixels.
constexpr int kShaperUnitsPerPixel = 64;
/// A clear border keeps a glyph's edges smooth when it is drawn scaled or between pixels.
constexpr int kBorderPixels = 1;

// The blob refers to `bytes` without copying them. The font keeps its own references to the face
// and the face to the blob, so both can be released here.
hb_font_t* OpenShaper(const std::string& bytes, int emPixels) {
    hb_blob_t* blob =
        hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    hb_font_t* font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    hb_font_set_scale(font, emPixels * kShaperUnitsPerPixel, emPixels * kShaperUnitsPerPixel);
    return font;
}

// Expects one byte of coverage per pixel. A shape of 7 by 9 becomes a picture of 9 by 11; one
// without pixels, such as a space, stays empty and gets no border.
Bitmap ToWhite(const FT_Bitmap& coverage) {
    const auto width = static_cast<int>(coverage.width);
    const auto height = static_cast<int>(coverage.rows);
    if (width == 0 || height == 0) {
        return {};
    }
    Bitmap picture(width + 2 * kBorderPixels, height + 2 * kBorderPixels, {255, 255, 255, 0});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows lie `pitch` bytes apart, which can be more than the width.
            picture.At(x + kBorderPixels, y + kBorderPixels).alpha = coverage.buffer[y * coverage.pitch + x];
        }
    }
    return picture;
}

} // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

// mFace is declared after mLibrary and so is closed first. FT_Done_FreeType also discards the
// faces still open, so the other order would release this one twice.
void Typeface::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

void Typeface::Closer::operator()(hb_font_t* font) const {
    hb_font_destroy(font);
}

Typeface::Typeface(const std::filesystem::path& file, int emPixels, std::vector<std::string> features)
    : mWhere(file), mBytes(ReadFile(file)), mFeatures(std::move(features)), mShaper(OpenShaper(mBytes, emPixels)) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // Each step needs the handle from the one before, and the chain stops at the first failure. A
    // width of 0 means the same as the height.
    if (FT_Init_FreeType(&library) != 0 ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(mBytes.data()),
                           static_cast<FT_Long>(mBytes.size()), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels)) != 0) {
        Fail(mWhere, "is not a scalable font");
    }
    mLibrary.reset(library);
    mFace.reset(face);
}

std::string Typeface::FamilyName() const {
    return mFace->family_name ? mFace->family_name : "";
}

std::vector<Typeface::Shaped> Typeface::Shape(std::u16string_view text) const {
    std::vector<hb_feature_t> features;
    for (const std::string& name : mFeatures) {
        if (!hb_feature_from_string(name.c_str(), -1, &features.emplace_back())) {
            Fail(mWhere, "'" + name + "' is not an OpenType feature");
        }
    }
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.data()), static_cast<int>(text.size()), 0,
                        -1);
    // Direction and script are set rather than guessed from the text, so a lone character and a
    // pair are shaped under the same rules.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(mShaper.get(), buffer.get(), features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> shaped;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds the glyph's index in the font and no longer a
        // character.
        shaped.push_back({glyphs[i].codepoint, static_cast<double>(positions[i].x_advance) / kShaperUnitsPerPixel});
    }
    return shaped;
}

std::optional<Glyph> Typeface::Render(char16_t character) const {
    const std::vector<Shaped> shaped = Shape({&character, 1});
    // Glyph 0 is the font's mark for a missing character. A character that shapes to several
    // glyphs or none is also treated as lacking.
    if (shaped.size() != 1 || shaped[0].glyph == 0) {
        return std::nullopt;
    }
    // Light hinting sharpens the horizontal edges and leaves the widths alone.
    if (FT_Load_Glyph(mFace.get(), shaped[0].glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        Fail(mWhere, "the glyph of character " + std::to_string(character) + " cannot be drawn");
    }
    const FT_GlyphSlotRec& slot = *mFace->glyph;
    // The slot is reused by the next load, so its contents are copied now. The border moves the
    // corner out by a pixel: a left of 1 and a top of 8 become 0 and 9.
    return Glyph{character, ToWhite(slot.bitmap), slot.bitmap_left - kBorderPixels, slot.bitmap_top + kBorderPixels,
                 RoundToInt(shaped[0].advancePixels)};
}

// Kerning shows up in the first glyph's advance: 9.25 in the pair against 10.5 alone is -1.25,
// which rounds to -1.
int Typeface::Kerning(char16_t first, char16_t second) const {
    const std::vector<Shaped> pair = Shape(std::u16string{first, second});
    const std::vector<Shaped> alone = Shape({&first, 1});
    // If the two merged or the first changed its shape, the advances belong to different glyphs
    // and their difference would not be kerning.
    if (pair.size() != 2 || pair[0].glyph != alone[0].glyph) {
        return 0;
    }
    return RoundToInt(pair[0].advancePixels - alone[0].advancePixels);
}

} // namespace baker
