/*
 * Replaces an element by many references to it, either in a chain of repeated steps or strewn at
 * random over an area. Both ways read their settings first, then make a Stamp, which conceals the
 * element and appends a "use" for each copy to the element's parent. Copies are painted in the
 * order they are drawn, so later ones lie on top. The scattering takes its random numbers from one
 * seeded generator, so the order of the draws is part of the result.
 */
#include "Tools/Baker/Base/Text.h"
#include "Tools/Baker/Svg/Devices.h"

#include <algorithm>

namespace baker {
namespace {

constexpr int kMostRepeats = 500;
constexpr int kMostScattered = 5000;
constexpr int kTriesPerSpot = 200;

/// Takes the element out of the picture and draws copies of it in its place.
class Stamp {
public:
    Stamp(SvgDocument& document, Element& element, const Settings& settings)
        : mGroup(*ParentOf(element)), mReference(document.Name(element)), mColours(Split(settings.Text("colors", ""))) {
        Conceal(element);
    }

    /// The copy takes the colour with that number, counting round and round.
    void Draw(const std::string& transform, double opacity, size_t colour) {
        Element& copy = Append(mGroup, "use", {{"href", mReference}, {"transform", transform}});
        if (opacity < 1) {
            copy.SetAttribute("opacity", FormatNumber(opacity).c_str());
        }
        if (!mColours.empty()) {
            // Sets the property that currentColor refers to, so parts of the shape painted in a
            // fixed colour stay as they are. With three colours, copy number 4 takes number 1, the
            // second.
            copy.SetAttribute("color", mColours[colour % mColours.size()].c_str());
        }
    }

private:
    Element& mGroup;
    std::string mReference;
    std::vector<std::string> mColours;
};

/// Where copies may fall: a rectangle, in which a shape's opacity may give the chance of each spot.
struct Ground {
    Rect area;
    Bitmap chance;

    bool Accepts(Point spot, Random& random) const {
        // The bitmap begins at the corner of the area, hence the subtraction. The higher the alpha
        // at a spot, the likelier it is to be taken. Without a shape no random number is drawn
        // here.
        return chance.Empty() || chance.At(static_cast<int>(spot.x - area.x), static_cast<int>(spot.y - area.y)).alpha >
                                     random.Index(255);
    }
};

Ground GroundOf(SvgDocument& document, const Element& element, const Settings& settings) {
    if (!settings.Has("within")) {
        return {settings.Rectangle("area"), {}};
    }
    const Drawing shape = document.Local(document.Find(settings.Text("within"), element));
    // An explicit area wins over the bounds of the shape; the shape still sets the chances inside
    // it.
    const Rect area = settings.Has("area") ? settings.Rectangle("area") : shape.InkBounds();
    return {area, shape.Render(area)};
}

/// From top to bottom, so that nearer copies cover farther ones.
std::vector<Point> ChooseSpots(const Ground& ground, const Settings& settings, Random& random) {
    const int count = settings.Integer("count", 1, kMostScattered);
    const double spacing = settings.Number("spacing", 0);
    const Rect& area = ground.area;
    std::vector<Point> spots;
    // The limit on tries ends the search when spacing or shape leave too little room: a count of
    // 10 gives up after 2000 tries and returns fewer spots. At the largest count this is
    // 1,000,000, well within an int.
    for (int tries = count * kTriesPerSpot; tries > 0 && static_cast<int>(spots.size()) < count; --tries) {
        const Point spot{area.x + random.Unit() * area.width, area.y + random.Unit() * area.height};
        // Compares squares to spare a root. With a spacing of 0 nothing crowds, not even the same
        // spot twice.
        const auto crowds = [&](Point other) { return (other - spot).Dot(other - spot) < spacing * spacing; };
        if (ground.Accepts(spot, random) && std::none_of(spots.begin(), spots.end(), crowds)) {
            spots.push_back(spot);
        }
    }
    std::stable_sort(spots.begin(), spots.end(), [](Point a, Point b) { return a.y < b.y; });
    return spots;
}

} // namespace

void ExpandRepeat(SvgDocument& document, Element& element, const Settings& settings) {
    const int count = settings.Integer("count", 1, kMostRepeats);
    const std::string& step = settings.Text("step");
    const Range opacity = settings.Span("opacity", {1, 1});
    Stamp stamp(document, element, settings);
    // A transform that changes nothing, so the first copy lies where the element was. Copy i has
    // the step applied i times, each in the coordinates left by the one before: with "rotate(10)"
    // the third copy is turned by 20 degrees.
    std::string transform = "scale(1)";
    for (int i = 0; i < count; ++i) {
        // Runs from 0 to 1 over the copies: the third of five gets 2 / 4 = 0.5. The maximum avoids
        // dividing by zero for a single copy, which takes the low opacity.
        const double progress = static_cast<double>(i) / std::max(count - 1, 1);
        stamp.Draw(transform, std::lerp(opacity.low, opacity.high, progress), static_cast<size_t>(i));
        transform += " " + step;
    }
}

void ExpandScatter(SvgDocument& document, Element& element, const Settings& settings) {
    Random random = SeededBy(settings);
    const Range scale = settings.Span("scale", {1, 1});
    const Range degrees = settings.Span("rotate", {0, 0});
    const Range opacity = settings.Span("opacity", {1, 1});
    const std::vector<Point> spots = ChooseSpots(GroundOf(document, element, settings), settings, random);
    Stamp stamp(document, element, settings);
    for (const Point spot : spots) {
        // SVG applies the list from right to left: the copy is scaled and turned about its own
        // origin, then moved to the spot.
        std::string transform = "translate(" + FormatNumber(spot.x) + " " + FormatNumber(spot.y) + ")";
        transform += " rotate(" + FormatNumber(random.Within(degrees)) + ")";
        transform += " scale(" + FormatNumber(random.Within(scale)) + ")";
        // Drawn even when there are no colours, so that adding some leaves the turns, sizes and
        // opacities as they were for the same seed.
        const size_t colour = random.Index(kMostScattered);
        stamp.Draw(transform, random.Within(opacity), colour);
    }
}

} // namespace baker
