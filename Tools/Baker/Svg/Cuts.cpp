/*
 * Divides a rectangle into polygonal pieces in one of four patterns, and offers the centre and a
 * shrunken form of such a piece. A pattern is cut on a sheet where a piece measures about one
 * unit, somewhat larger than needed; the corners are then stretched, turned and moved into place,
 * and pieces beyond the rectangle are dropped. Neighbours are built from the same lattice points
 * or joints, which is what makes their edges meet. The corners must run clockwise on screen,
 * because the outward normals used for shrinking depend on it.
 */
#include "Tools/Baker/Svg/Cuts.h"

#include "Tools/Baker/Base/Fail.h"

#include <algorithm>
#include <numbers>

namespace baker {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kMostPieces = 200'000;

/// Cuts are made in a space where a piece is one unit wide and high, from -columns to columns and -rows to rows.
struct Sheet {
    int columns = 0;
    int rows = 0;
    double jitter = 0;
    double aspect = 1; ///< A piece's width over its height, once the sheet is stretched to size.
};

/// A point near each crossing of a grid in which every other row is shifted by half a step.
class Lattice {
public:
    Lattice(const Sheet& sheet, Random& random) : mColumns(sheet.columns + kRim), mRows(sheet.rows + kRim) {
        const double reach = sheet.jitter / 2;
        for (int row = -mRows; row <= mRows; ++row) {
            for (int column = -mColumns; column <= mColumns; ++column) {
                // The bitwise test gives 1 for negative odd rows too, where a remainder would give
                // -1 and shift them the other way.
                mPoints.push_back({column + (row & 1) * 0.5 + random.Around(reach), row + random.Around(reach)});
            }
        }
    }

    // The points lie row by row, as the constructor pushed them. With one column and one row in
    // the sheet, mColumns and mRows are 3, so At(0, 0) is entry 3 * 7 + 3 = 24, the middle of 49.
    Point At(int column, int row) const { return mPoints[(row + mRows) * (2 * mColumns + 1) + column + mColumns]; }

    /// How far the points go on beyond the sheet.
    static constexpr int kRim = 2;

private:
    int mColumns;
    int mRows;
    std::vector<Point> mPoints;
};

/// What is left of the polygon behind the line through `on` that faces `outwards`.
Polygon Clipped(const Polygon& polygon, Point on, Point outwards) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        // Positive beyond the line, zero on it. The length of `outwards` does not matter, since
        // only signs and ratios are used.
        const double fromBeyond = (from - on).Dot(outwards);
        const double toBeyond = (to - on).Dot(outwards);
        if (fromBeyond <= 0) {
            kept.push_back(from);
        }
        // Strictly opposite signs only: a corner right on the line has been kept already and must
        // not be added twice.
        if (fromBeyond * toBeyond < 0) {
            // With 1 beyond at the start and -3 at the end, the cut lies 1 / 4 of the way along.
            kept.push_back(from + (to - from) * (fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    return kept;
}

// Starts from a square around the site and cuts away, for each lattice point up to two steps off,
// the half that is nearer to that point. The sheet's outermost sites still find these neighbours
// because the lattice reaches kRim further.
Polygon VoronoiCell(const Lattice& lattice, int column, int row) {
    constexpr int kRim = Lattice::kRim;
    const Point site = lattice.At(column, row);
    Polygon cell{site + Point{-kRim, -kRim}, site + Point{kRim, -kRim}, site + Point{kRim, kRim},
                 site + Point{-kRim, kRim}};
    for (int dy = -kRim; dy <= kRim; ++dy) {
        for (int dx = -kRim; dx <= kRim; ++dx) {
            const Point other = lattice.At(column + dx, row + dy);
            // When the other point is the site itself, the direction is zero, so every corner
            // counts as on the line and nothing is cut.
            cell = Clipped(cell, (site + other) * 0.5, other - site);
        }
    }
    return cell;
}

std::vector<Polygon> CutShards(const Sheet& sheet, Random& random) {
    const Lattice lattice(sheet, random);
    std::vector<Polygon> pieces;
    for (int row = -sheet.rows; row <= sheet.rows; ++row) {
        for (int column = -sheet.columns; column <= sheet.columns; ++column) {
            pieces.push_back(VoronoiCell(lattice, column, row));
        }
    }
    return pieces;
}

std::vector<Polygon> CutFacets(const Sheet& sheet, Random& random) {
    // Any more, and a corner could cross the edge opposite.
    constexpr double kSafeJitter = 0.55;
    Sheet calmer = sheet;
    calmer.jitter *= kSafeJitter;
    const Lattice lattice(calmer, random);
    std::vector<Polygon> pieces;
    for (int row = -sheet.rows; row <= sheet.rows; ++row) {
        for (int column = -sheet.columns; column <= sheet.columns; ++column) {
            // Picks the point half a step to the right in the next row, before jitter. From row 0,
            // column 0 that is column 0, which is shifted to 0.5; from row 1, column 0, itself at
            // 0.5, it is column 1.
            const int below = column + (row & 1);
            const Point right = lattice.At(column + 1, row);
            pieces.push_back({lattice.At(column, row), right, lattice.At(below, row + 1)});
            // In the last column of an odd row this reaches column + 2, the very edge of the
            // lattice, so kRim cannot be made smaller.
            pieces.push_back({right, lattice.At(below + 1, row + 1), lattice.At(below, row + 1)});
        }
    }
    return pieces;
}

/// Where a joint between two pieces of a course meets its two edges.
struct Joint {
    double near = 0;
    double far = 0;
};

/// `count` + 1 joints about one unit apart; the last is the first moved by `count`, so that a ring closes.
std::vector<Joint> LayCourse(int count, double jitter, Random& random) {
    // Shifts each course by up to a whole unit once jitter reaches 0.25. With no jitter the shift
    // is 0 and the joints of all courses line up.
    const double start = random.Unit() * std::min(1.0, 4 * jitter);
    std::vector<Joint> joints;
    for (int i = 0; i < count; ++i) {
        // At a jitter of 1 the two arguments add up to 0.42, less than half the gap between
        // joints. As long as Around stays within its argument, neighbouring joints cannot cross.
        const double middle = start + i + random.Around(jitter * 0.3);
        const double slant = random.Around(jitter * 0.12);
        joints.push_back({middle - slant, middle + slant});
    }
    // Needs a count of at least 1, as there is no first joint otherwise.
    joints.push_back({joints.front().near + count, joints.front().far + count});
    return joints;
}

std::vector<Polygon> CutTiles(const Sheet& sheet, Random& random) {
    std::vector<Polygon> pieces;
    for (int row = -sheet.rows; row <= sheet.rows; ++row) {
        const std::vector<Joint> joints = LayCourse(2 * sheet.columns, sheet.jitter, random);
        const auto corner = [&sheet](double along, double y) { return Point{along - sheet.columns, y}; };
        for (size_t i = 0; i + 1 < joints.size(); ++i) {
            // Joints meet the top edge of the row at `near` and the bottom edge at `far`. Both
            // edges are straight, so rows with different joints still fit together.
            pieces.push_back({corner(joints[i].near, row), corner(joints[i + 1].near, row),
                              corner(joints[i + 1].far, row + 1), corner(joints[i].far, row + 1)});
        }
    }
    return pieces;
}

/// The rings are round after stretching: a piece's width runs along its ring and its height across.
std::vector<Polygon> CutRings(const Sheet& sheet, Random& random) {
    constexpr double kArcStepRadians = 0.06;
    // The distance to the sheet's corner, in heights of a piece: 3 columns and 4 rows at an aspect
    // of 1 need 5 rings.
    const double rings = std::hypot(sheet.columns * sheet.aspect, sheet.rows);
    std::vector<Polygon> pieces;
    for (int ring = 0; ring < rings; ++ring) {
        // The length of the ring's middle line over a piece's width: ring 2 at an aspect of 1
        // gives 15.7, so 16 pieces. The innermost ring would get 3 and is raised to 4.
        const int count = std::max(4, RoundToInt(kFullTurn * (ring + 0.5) / sheet.aspect));
        // Sixteen pieces span 0.39 radians each, which takes 7 steps. All pieces of a ring use the
        // same number.
        const int steps = static_cast<int>(std::ceil(kFullTurn / count / kArcStepRadians));
        const auto appendArc = [&](Polygon& piece, double from, double to, double radius) {
            for (int step = 0; step <= steps; ++step) {
                const double angle = std::lerp(from, to, static_cast<double>(step) / steps) * kFullTurn / count;
                // Dividing by the aspect makes up for the later stretching, which widens x by that
                // much more than y.
                piece.push_back({radius * std::cos(angle) / sheet.aspect, radius * std::sin(angle)});
            }
        };
        const std::vector<Joint> joints = LayCourse(count, sheet.jitter, random);
        for (size_t i = 0; i + 1 < joints.size(); ++i) {
            Polygon& piece = pieces.emplace_back();
            // Out along the outer arc and back along the inner one, which runs clockwise as y
            // points down. In ring 0 the inner arc has no radius, so its corners all fall on the
            // centre.
            appendArc(piece, joints[i].far, joints[i + 1].far, ring + 1);
            appendArc(piece, joints[i + 1].near, joints[i].near, ring);
        }
    }
    return pieces;
}

using Cut = std::vector<Polygon> (*)(const Sheet&, Random&);

Cut ChooseCut(const Settings& settings) {
    constexpr std::pair<std::string_view, Cut> kCuts[] = {
        {"shards", CutShards}, {"facets", CutFacets}, {"tiles", CutTiles}, {"rings", CutRings}};
    const std::string name = settings.Text("cut", "shards");
    for (const auto& [known, cut] : kCuts) {
        if (name == known) {
            return cut;
        }
    }
    Fail(settings.Where(), "the cut '" + name + "' is none of shards, facets, tiles and rings");
}

Point Rotated(Point point, double radians) {
    return {point.x * std::cos(radians) - point.y * std::sin(radians),
            point.x * std::sin(radians) + point.y * std::cos(radians)};
}

/// How far the area reaches from `centre` along the axes of a sheet turned by `radians`.
Point ReachOf(const Rect& area, Point centre, double radians) {
    Point reach;
    for (const int x : {area.x, area.Right()}) {
        for (const int y : {area.y, area.Bottom()}) {
            // Turned the opposite way to the pieces, which brings the corner into the sheet's own
            // axes.
            const Point corner = Rotated({x - centre.x, y - centre.y}, -radians);
            reach = {std::max(reach.x, std::abs(corner.x)), std::max(reach.y, std::abs(corner.y))};
        }
    }
    return reach;
}

// Tests only whether the whole piece lies past one side, so a slanted piece close to a corner may
// be kept without touching the area. A polygon without corners counts as a miss.
bool Misses(const Polygon& piece, const Rect& area) {
    const auto all = [&piece](auto beyond) { return std::all_of(piece.begin(), piece.end(), beyond); };
    return all([&](Point p) { return p.x <= area.x; }) || all([&](Point p) { return p.x >= area.Right(); }) ||
           all([&](Point p) { return p.y <= area.y; }) || all([&](Point p) { return p.y >= area.Bottom(); });
}

constexpr double kNegligible = 1e-6;

/// The unit normal of the edge that starts at a corner, or zero for an edge without length. Every cut lists its
/// corners clockwise on screen.
Point OutwardsOfEdge(const Polygon& polygon, size_t corner) {
    const Point edge = polygon[(corner + 1) % polygon.size()] - polygon[corner % polygon.size()];
    // For a top edge that runs right, (1, 0), this gives (0, -1), which is up on screen and so
    // outwards.
    return edge.Length() < kNegligible ? Point{} : Point{edge.y, -edge.x} * (1 / edge.Length());
}

bool IsConvex(const Polygon& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        // The corner after an edge's end must not lie outside that edge; if it does, the outline
        // turns inwards there, as on the inner arc of a ring.
        if ((polygon[(i + 2) % polygon.size()] - polygon[i]).Dot(OutwardsOfEdge(polygon, i)) > kNegligible) {
            return false;
        }
    }
    return true;
}

} // namespace

std::vector<Polygon> CutIntoPieces(const Rect& area, const Settings& settings, Random& random) {
    const Point size = settings.Pair("size", {24, 24});
    const Point centre = settings.Pair("centre", {area.x + area.width / 2.0, area.y + area.height / 2.0});
    const double radians = settings.Number("angle", 0) * kFullTurn / 360;
    const Point reach = ReachOf(area, centre, radians);
    // Estimates the number of pieces before any are made: an area of 480 by 480 with pieces of 24
    // by 24 gives 400. The size is tested first, so the division cannot be by zero.
    if (size.x < 1 || size.y < 1 || 4 * reach.x * reach.y / (size.x * size.y) > kMostPieces) {
        Fail(settings.Where(), "the pieces are too small for a shape of this size");
    }
    // Makes up for what rounding may take off the reach, up to half a piece, and for courses of
    // tiles that start up to a unit late.
    constexpr int kSpare = 3;
    const Sheet sheet{RoundToInt(reach.x / size.x) + kSpare, RoundToInt(reach.y / size.y) + kSpare,
                      std::clamp(settings.Number("jitter", 0.8), 0.0, 1.0), size.x / size.y};
    std::vector<Polygon> pieces = ChooseCut(settings)(sheet, random);
    for (Polygon& piece : pieces) {
        for (Point& corner : piece) {
            // Stretching has to come before turning; the other way round, a turned sheet would be
            // skewed.
            corner = centre + Rotated({corner.x * size.x, corner.y * size.y}, radians);
        }
    }
    std::erase_if(pieces, [&area](const Polygon& piece) { return Misses(piece, area); });
    return pieces;
}

Point CentreOf(const Polygon& polygon) {
    Point sum;
    for (const Point corner : polygon) {
        sum = sum + corner;
    }
    // The mean of the corners, not of the surface, so a side with many corners pulls it closer.
    // The polygon must have at least one corner.
    return sum * (1.0 / static_cast<double>(polygon.size()));
}

Polygon Shrunk(const Polygon& polygon, double distance) {
    Polygon inner = polygon;
    const bool isConvex = IsConvex(polygon);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point after = OutwardsOfEdge(polygon, i);
        if (isConvex) {
            // Cutting along each moved edge lets short edges vanish and leaves no corners once the
            // distance is too great. An edge without length has a zero normal and cuts nothing.
            inner = Clipped(inner, polygon[i] - after * distance, after);
        } else {
            const Point before = OutwardsOfEdge(polygon, i + polygon.size() - 1);
            // Moves the corner to where its two shifted edges meet. For normals (0, -1) and (1, 0)
            // and a distance of 2, the corner (10, 0) goes to (8, 2). The number of corners stays
            // the same.
            inner[i] = polygon[i] - (before + after) * (distance / (1 + before.Dot(after)));
        }
    }
    return inner;
}

} // namespace baker
