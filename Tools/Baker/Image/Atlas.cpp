/*
 * Packs pictures onto pages and saves these. The constructor first maps each picture to its first
 * equal, sorts the distinct ones by height and lets FillPage make page after page until none is
 * waiting; duplicates then take over the place of their original. FillPage finds all places on a
 * Skyline before it creates the page, because only then is the page's size known. Places exclude
 * the frame, so the frame is added for packing and pasting and taken off for storing.
 */
#include "Tools/Baker/Image/Atlas.h"

#include "Tools/Baker/Base/Parallel.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace baker {
namespace {

/// Removes the page of that name in each kind but `kept`, and tells whether there was one.
bool RemoveOtherKinds(std::filesystem::path page, const std::filesystem::path& kept) {
    // `page` is this function's own copy, so its extension can be swapped freely. A file that does
    // not exist just counts as not removed. An empty `kept` matches neither kind, so both go.
    bool removed = false;
    std::error_code error;
    for (const char* kind : {".png", ".dds"}) {
        if (kept != kind) {
            removed |= std::filesystem::remove(page.replace_extension(kind), error);
        }
    }
    return removed;
}

/// How far down each column of a page is taken.
class Skyline {
public:
    explicit Skyline(int width) : mDepths(static_cast<size_t>(width), 0) {}

    /// Takes the topmost free room of that size.
    std::optional<Rect> Take(int width, int height) {
        std::optional<Rect> best;
        for (int x = 0; x + width <= static_cast<int>(mDepths.size()); ++x) {
            // A column as deep as its left neighbour cannot do better: starting one further left
            // rests no lower, and ties go to the left.
            if (x > 0 && mDepths[x] == mDepths[x - 1]) {
                continue;
            }
            // A picture rests on the deepest column below it. With depths 5 5 0 0 a width of 2
            // goes to x 2, y 0, and a width of 3 to x 0, y 5.
            const int y = *std::max_element(mDepths.begin() + x, mDepths.begin() + x + width);
            if (y + height <= Atlas::kPageSidePixels && (!best || y < best->y)) {
                best = Rect{x, y, width, height};
            }
        }
        if (best) {
            std::fill_n(mDepths.begin() + best->x, width, best->Bottom());
        }
        return best;
    }

    // Counts up to the last column in use, so that the page can be trimmed: depths 9 9 0 0 give 2.
    int Width() const {
        const auto last = std::find_if(mDepths.rbegin(), mDepths.rend(), [](int depth) { return depth > 0; });
        return static_cast<int>(mDepths.rend() - last);
    }
    int Depth() const { return *std::max_element(mDepths.begin(), mDepths.end()); }

private:
    std::vector<int> mDepths;
};

// Reaches past the picture on purpose: 10 by 6 becomes 14 by 10, starting at (-2, -2).
Rect FramedBounds(const Bitmap& picture) {
    return picture.Bounds().Grown(Atlas::kFramePixels);
}

/// A width at which the pictures make a roughly square page.
int ChooseWidth(const std::vector<const Bitmap*>& pictures, const std::vector<size_t>& chosen) {
    double area = 0;
    int widest = 0;
    for (const size_t index : chosen) {
        const Rect framed = FramedBounds(*pictures[index]);
        area += framed.width * framed.height;
        widest = std::max(widest, framed.width);
    }
    // Ten framed pictures of 100 by 100 cover 100000 pixels, whose root of 316 rounds up to a
    // width of 512. The widest picture sets the lower limit, so that it fits.
    const auto wanted = static_cast<unsigned>(std::max(widest, RoundToInt(std::sqrt(area))));
    return std::min(static_cast<int>(std::bit_ceil(wanted)), Atlas::kPageSidePixels);
}

// Returns `index` itself when no earlier picture is equal, which is how the constructor tells an
// original.
size_t FirstEqual(const std::vector<const Bitmap*>& pictures, size_t index) {
    size_t first = 0;
    while (first < index && *pictures[first] != *pictures[index]) {
        ++first;
    }
    return first;
}

} // namespace

Atlas::Atlas(const std::vector<const Bitmap*>& pictures) : mPlaces(pictures.size()) {
    std::vector<size_t> originals;
    std::vector<size_t> waiting;
    for (size_t i = 0; i < pictures.size(); ++i) {
        originals.push_back(FirstEqual(pictures, i));
        if (originals[i] == i && !pictures[i]->Empty()) {
            waiting.push_back(i);
        }
    }
    // Tall pictures first leaves fewer gaps. The stable sort keeps equal heights in their given
    // order, so the same input always packs alike.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [&pictures](size_t a, size_t b) { return pictures[a]->Height() > pictures[b]->Height(); });
    // The first waiting picture finds room on a fresh page as long as none exceeds
    // kLargestPicturePixels; that is what ends this loop.
    while (!waiting.empty()) {
        waiting = FillPage(pictures, waiting);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        mPlaces[i] = mPlaces[originals[i]];
    }
}

std::vector<size_t> Atlas::FillPage(const std::vector<const Bitmap*>& pictures, const std::vector<size_t>& waiting) {
    Skyline skyline(ChooseWidth(pictures, waiting));
    std::vector<size_t> placed;
    std::vector<size_t> left;
    for (const size_t index : waiting) {
        const Rect framed = FramedBounds(*pictures[index]);
        if (const std::optional<Rect> room = skyline.Take(framed.width, framed.height)) {
            // The page is appended only after this loop, so the present count is its index.
            mPlaces[index] = {mPages.size(), room->Grown(-kFramePixels)};
            placed.push_back(index);
        } else {
            left.push_back(index);
        }
    }
    Bitmap& page = mPages.emplace_back(skyline.Width(), skyline.Depth());
    for (const size_t index : placed) {
        // Cropping beyond the edges repeats them and so makes the frame. Bleeding afterwards gives
        // colour to the frame's transparent pixels too.
        Bitmap framed = pictures[index]->Cropped(FramedBounds(*pictures[index]));
        framed.BleedColour();
        page.Paste(framed, mPlaces[index].area.x - kFramePixels, mPlaces[index].area.y - kFramePixels);
    }
    return left;
}

// Turns the vertical axis over. On a page of 256 by 128, an area at (64, 32) of 64 by 32 gives
// left 0.25, bottom 0.5, right 0.5 and top 0.75.
TextureRect Atlas::TextureRectOf(const Place& place) const {
    const double width = mPages[place.page].Width();
    const double height = mPages[place.page].Height();
    const Rect& area = place.area;
    return {area.x / width, 1 - area.Bottom() / height, area.Right() / width, 1 - area.y / height};
}

std::string Atlas::PageExtension(size_t page) const {
    // A page of 2048 by 512 has 1048576 pixels and counts as large; 1024 by 512 does not.
    const bool large = page < mPages.size() &&
                       static_cast<size_t>(mPages[page].Width()) * mPages[page].Height() >= kUncompressedFromPixels;
    return large ? ".dds" : ".png";
}

void Atlas::SavePages(const std::function<std::filesystem::path(size_t page)>& pathOf) const {
    ParallelFor(mPages.size(), [&](size_t page) { mPages[page].Save(pathOf(page)); });
    for (size_t page = 0; page < mPages.size(); ++page) {
        // A page that changed its kind since the last bake would otherwise leave its old file
        // beside the new one.
        RemoveOtherKinds(pathOf(page), pathOf(page).extension());
    }
    // Goes on from the first unused number and stops at the first one without a file.
    for (size_t stale = mPages.size(); RemoveOtherKinds(pathOf(stale), {});) {
        ++stale;
    }
}

} // namespace baker
