#pragma once

#include "Tools/Baker/Image/Bitmap.h"

#include <functional>

namespace baker {

/// Edges from 0 to 1; `bottom` and `top` are measured from the page's bottom, as the engine's files have them.
struct TextureRect {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;
};

/// Pictures packed onto as few pages as they fit. Equal pictures share a place; each has colour bled under its
/// transparent pixels and is framed by copies of its edge, so that filtering never reaches a neighbour.
class Atlas {
public:
    static constexpr int kPageSidePixels = 2048;
    static constexpr int kFramePixels = 2;
    static constexpr int kLargestPicturePixels = kPageSidePixels - 2 * kFramePixels;
    /// From this size on a page is stored as uncompressed DDS: decoding a PNG of a million pixels takes the game
    /// longer than ten frames, copying the pixels a fraction of one.
    static constexpr size_t kUncompressedFromPixels = 1'000'000;

    struct Place {
        size_t page = 0;
        Rect area;
    };

    /// No picture may be larger than kLargestPicturePixels. Empty ones get an empty place.
    explicit Atlas(const std::vector<const Bitmap*>& pictures);

    const Place& PlaceOf(size_t picture) const { return mPlaces[picture]; }
    TextureRect TextureRectOf(const Place& place) const;
    const std::vector<Bitmap>& Pages() const { return mPages; }

    /// ".dds" for a large page, else ".png".
    std::string PageExtension(size_t page) const;
    /// Writes the pages as DDS or PNG files, by the extension that `pathOf` gives, and removes any other files of
    /// those names and any further pages that an earlier bake left.
    void SavePages(const std::function<std::filesystem::path(size_t page)>& pathOf) const;

private:
    /// Returns those of the `waiting` pictures that did not fit.
    std::vector<size_t> FillPage(const std::vector<const Bitmap*>& pictures, const std::vector<size_t>& waiting);

    std::vector<Place> mPlaces;
    std::vector<Bitmap> mPages;
};

/// The member `picture` of every item.
template <typename Item>
std::vector<const Bitmap*> PicturesOf(const std::vector<Item>& items) {
    std::vector<const Bitmap*> pictures;
    pictures.reserve(items.size());
    for (const Item& item : items) {
        pictures.push_back(&item.picture);
    }
    return pictures;
}

} // namespace baker
