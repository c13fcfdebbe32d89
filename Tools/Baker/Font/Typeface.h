#pragma once

#include "Tools/Baker/Image/Bitmap.h"

#include <memory>
#include <optional>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace baker {

/// Lengths are pixels, from the pen's place on the baseline.
struct Glyph {
    char16_t character = 0;
    Bitmap picture; ///< White, with the shape in its alpha.
    int left = 0;
    int rise = 0;
    int advance = 0;
};

/// An OpenType font at one size. HarfBuzz chooses the glyphs and kerns them; FreeType draws them.
class Typeface {
public:
    /// `features` are OpenType features as HarfBuzz spells them, such as "lnum" or "-liga".
    Typeface(const std::filesystem::path& file, int emPixels, std::vector<std::string> features);

    std::string FamilyName() const;
    /// Nothing for a character that the font lacks.
    std::optional<Glyph> Render(char16_t character) const;
    /// How many pixels further apart than their advance the two stand.
    int Kerning(char16_t first, char16_t second) const;

private:
    struct Shaped {
        unsigned glyph = 0;
        double advancePixels = 0;
    };
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
        void operator()(hb_font_t* font) const;
    };

    std::vector<Shaped> Shape(std::u16string_view text) const;

    std::string mWhere;
    std::string mBytes;
    std::vector<std::string> mFeatures;
    std::unique_ptr<FT_LibraryRec_, Closer> mLibrary;
    std::unique_ptr<FT_FaceRec_, Closer> mFace;
    std::unique_ptr<hb_font_t, Closer> mShaper;
};

} // namespace baker
