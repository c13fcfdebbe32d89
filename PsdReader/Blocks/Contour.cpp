/*
 * Turns the points of a curve descriptor into a table of outputs, indexed by input. GetContour
 * takes the points from GetKnots, sorted and with distinct inputs, levels the table outside them
 * and lets SampleSegment fill the gap between two neighbours.
 */
#include "PsdReader/Blocks/Contour.h"

#include <algorithm>

namespace psd {
namespace {

struct Knot {
    int x = 0;
    int y = 0;
    bool continuous = true;
};

/// In order of their inputs, one for each input.
std::vector<Knot> GetKnots(const Descriptor& curve) {
    std::vector<Knot> knots;
    for (const Descriptor& point : curve.List("Crv ")) {
        Knot knot;
        point.Get("Hrzn", knot.x);
        point.Get("Vrtc", knot.y);
        point.Get("Cnty", knot.continuous);
        knots.push_back({TruncateToByte(knot.x), TruncateToByte(knot.y), knot.continuous});
    }
    // Stable, so that of several points with one input the first in the file survives std::unique.
    // Slope would divide by zero if two of them stayed.
    std::stable_sort(knots.begin(), knots.end(), [](const Knot& a, const Knot& b) { return a.x < b.x; });
    knots.erase(std::unique(knots.begin(), knots.end(), [](const Knot& a, const Knot& b) { return a.x == b.x; }),
                knots.end());
    return knots;
}

double Slope(const Knot& from, const Knot& to) {
    return static_cast<double>(to.y - from.y) / (to.x - from.x);
}

/// A cubic from knot `first` to the next. It passes a smooth knot parallel to the chord between that knot's neighbours.
void SampleSegment(const std::vector<Knot>& knots, std::size_t first, Contour& contour) {
    const Knot& from = knots[first];
    const Knot& to = knots[first + 1];
    const double chord = Slope(from, to);
    const double slopeIn = from.continuous && first > 0 ? Slope(knots[first - 1], to) : chord;
    const double slopeOut = to.continuous && first + 2 < knots.size() ? Slope(from, knots[first + 2]) : chord;
    for (int x = from.x; x < to.x; ++x) {
        const double t = static_cast<double>(x - from.x) / (to.x - from.x);
        // Makes the curve leave with slopeIn at t = 0 and arrive with slopeOut at t = 1. For
        // smooth knots (0, 0), (100, 50) and (200, 200), x = 50 has chord 0.5, slopeOut 1 and bend
        // -0.125, so 50 * 0.375 + 0.5 = 19.25 is stored as 19.
        const double bend = (1 - t) * ((1 - t) * (slopeIn - chord) - t * (slopeOut - chord));
        contour[static_cast<std::size_t>(x)] = TruncateToByte(from.y + (x - from.x) * (chord + bend) + 0.5);
    }
}

} // namespace

void GetContour(const Descriptor& from, std::string_view key, Contour& contour) {
    const Descriptor* curve = from.Find(key);
    const std::vector<Knot> knots = curve != nullptr ? GetKnots(*curve) : std::vector<Knot>();
    if (knots.empty()) {
        return;
    }
    // A single knot levels the whole table, as the loop below then has no segment. The second fill
    // also writes the entry of the last knot, which no segment reaches.
    std::fill(contour.begin(), contour.begin() + knots.front().x, knots.front().y);
    std::fill(contour.begin() + knots.back().x, contour.end(), knots.back().y);
    for (std::size_t first = 0; first + 1 < knots.size(); ++first) {
        SampleSegment(knots, first, contour);
    }
}

} // namespace psd
