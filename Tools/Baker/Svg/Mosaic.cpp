/*
 * Covers an SVG element with the look of cut glass, written as plain SVG groups and paths beside
 * it. Build runs once: it cuts the element's ink bounds into pieces, samples a mean colour for
 * each where flat colour is wanted, and then appends coats that paint over one another in order.
 * The coats share the pieces, so cutting and dropping must be over before the first is added. With
 * a cut edge the coats are masked by the element's own alpha; with a whole edge the pieces stand
 * in for the concealed element.
 */
#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Text.h"
#include "Tools/Baker/Svg/Cuts.h"
#include "Tools/Baker/Svg/Devices.h"

#include <algorithm>
#include <array>

namespace baker {
namespace {

constexpr int kSheenDirections = 6;

// Later pairs after M are implied lines, so a triangle reads like M0 0 4 0 4 3Z. The closing Z
// lets several such paths be joined into one string, and an empty polygon gives an empty string,
// by which Cut drops the piece.
std::string PathData(const Polygon& polygon) {
    std::string data;
    for (const Point corner : polygon) {
        data += (data.empty() ? "M" : " ") + FormatNumber(corner.x) + " " + FormatNumber(corner.y);
    }
    return data.empty() ? data : data + "Z";
}

std::string Rgba(int red, int green, int blue, double alpha) {
    return "rgba(" + std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue) + "," +
           FormatNumber(alpha) + ")";
}

/// The element as it looks uncut.
class Sampler {
public:
    Sampler(const Drawing& drawing, const Rect& area) : mArea(area), mPicture(drawing.Render(area)) {}

    // Samples lie on the lines from the centre to each corner, 16 for a four-cornered piece, and
    // stop short of the corner itself. Points beyond the rendered area count as a default Pixel.
    Pixel MeanOver(const Polygon& piece) const {
        const Point centre = CentreOf(piece);
        PixelMean mean;
        for (const Point corner : piece) {
            for (const double outwards : {0.15, 0.45, 0.7, 0.95}) {
                mean.Add(At(centre + (corner - centre) * outwards));
            }
        }
        return mean.Value();
    }

private:
    Pixel At(Point point) const {
        return mArea.Contains(point)
                   ? mPicture.At(static_cast<int>(point.x - mArea.x), static_cast<int>(point.y - mArea.y))
                   : Pixel{};
    }

    Rect mArea;
    Bitmap mPicture;
};

struct Piece {
    // The full cut, from which the colour is sampled; the path may be drawn smaller to leave a
    // gap.
    Polygon polygon;
    std::string path;
    Pixel colour;
};

/// Builds the glass as coats over the element: flat colour, a tint for each piece, sheen, and lead.
class Mosaic {
public:
    Mosaic(SvgDocument& document, Element& element, const Settings& settings)
        : mDocument(document), mElement(element), mGroup(*ParentOf(element)), mSettings(settings),
          mRandom(SeededBy(settings)), mLeadColour(settings.Text("lead-color", "#120e1c")),
          mUncut(document.Local(element)), mArea(mUncut.InkBounds()) {}

    void Build() {
        const std::string edge = mSettings.Text("edge", "cut");
        if (edge != "cut" && edge != "whole") {
            Fail(mSettings.Where(), "the edge is either 'cut' or 'whole'");
        }
        const bool keepsWhole = edge == "whole";
        // A whole edge hides the element, so the flat colour must be fully opaque to take its
        // place.
        const double flatness = keepsWhole ? 1 : mSettings.Number("flat", 0);
        const double gap = mSettings.Number("gap", 0);
        Cut(gap);
        if (flatness > 0) {
            SampleColours(keepsWhole);
        }
        // The element moves into the glass group first, so the coats appended later paint above
        // it.
        Isolate(gap > 0 && !keepsWhole);
        if (keepsWhole) {
            Conceal(mElement);
        } else {
            mMask = MaskOfElement();
        }
        AddFlatColour(flatness);
        AddTint();
        AddLead();
        AddOutline();
    }

private:
    void Cut(double gap) {
        for (const Polygon& polygon : CutIntoPieces(mArea, mSettings, mRandom)) {
            // Each side gives up half the gap: with a gap of 3, two neighbours each draw back by
            // 1.5. A piece left without corners is dropped.
            const std::string path = PathData(gap > 0 ? Shrunk(polygon, gap / 2) : polygon);
            if (!path.empty()) {
                mPieces.push_back({polygon, path, {}});
            }
        }
    }

    void SampleColours(bool keepsWhole) {
        constexpr int kHalfCovered = 128;
        const Sampler sampler(mUncut, mArea);
        for (Piece& piece : mPieces) {
            piece.colour = sampler.MeanOver(piece.polygon);
        }
        // Without a mask nothing trims the rim, so pieces with a mean alpha below 128 of 255 go
        // altogether.
        if (keepsWhole) {
            std::erase_if(mPieces, [](const Piece& piece) { return piece.colour.alpha < kHalfCovered; });
        }
    }

    std::string AllPieces() const {
        std::string data;
        for (const Piece& piece : mPieces) {
            data += piece.path;
        }
        return data;
    }

    /// Gives the coats a group in which they blend with the element and with nothing behind it.
    void Isolate(bool opensGaps) {
        mGlass = &Append(mGroup, "g", {{"style", "isolation:isolate"}});
        mGlass->InsertEndChild(&mElement);
        if (opensGaps) {
            Element& clip = Append(mGroup, "clipPath");
            Append(clip, "path", {{"d", AllPieces()}});
            mGlass->SetAttribute("clip-path", Url(clip).c_str());
        }
    }

    std::string Url(Element& element) { return "url(" + mDocument.Name(element) + ")"; }

    std::string MaskOfElement() {
        Element& mask = Append(mGroup, "mask",
                               {{"maskUnits", "userSpaceOnUse"},
                                {"mask-type", "alpha"},
                                {"x", FormatNumber(mArea.x)},
                                {"y", FormatNumber(mArea.y)},
                                {"width", FormatNumber(mArea.width)},
                                {"height", FormatNumber(mArea.height)}});
        // A mask is copied out of its context, so it must bring along the paint that the element inherits.
        Element& paint = Append(mask, "g");
        // Walking outwards and setting only what is still absent lets the nearest ancestor win, as
        // inheritance does.
        for (Element* ancestor = &mGroup; ancestor; ancestor = ParentOf(*ancestor)) {
            for (const char* name : {"fill", "fill-rule", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin",
                                     "font-family", "font-size", "font-weight", "text-anchor", "letter-spacing"}) {
                if (ancestor->Attribute(name) && !paint.Attribute(name)) {
                    paint.SetAttribute(name, ancestor->Attribute(name));
                }
            }
        }
        Append(paint, "use", {{"href", mDocument.Name(mElement)}});
        return Url(mask);
    }

    // The stroke is switched off because the coats could otherwise inherit one from the groups
    // around them; a path that wants a stroke sets its own.
    Element& AddCoat(const std::string& style) {
        return Append(*mGlass, "g", {{"mask", mMask}, {"stroke", "none"}, {"style", style}});
    }

    void AddFlatColour(double flatness) {
        if (flatness <= 0) {
            return;
        }
        // The opacity belongs to the group, so overlapping strokes of neighbours do not add up
        // when flatness is below 1.
        Element& coat = AddCoat("opacity:" + FormatNumber(flatness));
        for (const Piece& piece : mPieces) {
            if (piece.colour.alpha > 0) {
                const std::string fill = Rgba(piece.colour.red, piece.colour.green, piece.colour.blue, 1);
                // The thin stroke closes the seam that antialiasing leaves between neighbours.
                Append(coat, "path", {{"d", piece.path}, {"fill", fill}, {"stroke", fill}, {"stroke-width", "0.4"}});
            }
        }
    }

    /// As strong a colour and as faint as will do, so that next to nothing of it shows on the element's soft edge.
    std::string RandomTint(double shade, double hue) {
        // Overlay leaves the backdrop alone at mid grey, so each channel is a signed shift from
        // there. Scaling by the largest shift pushes that channel to 0 or 255, and the alpha
        // carries the strength: shifts of 0.2, 0.1 and -0.05 become 255, 191 and 96 at alpha 0.2.
        const double lightness = mRandom.Around(shade);
        std::array<double, 3> shifts{};
        // Starting above zero avoids a division by zero when all three shifts are 0.
        double strength = 1e-6;
        for (double& shift : shifts) {
            shift = lightness + mRandom.Around(hue);
            strength = std::max(strength, std::abs(shift));
        }
        const auto level = [&](size_t channel) { return RoundToInt(127.5 * (1 + shifts[channel] / strength)); };
        return Rgba(level(0), level(1), level(2), std::min(strength, 1.0));
    }

    std::vector<std::string> SheenGradients(double sheen) {
        std::vector<std::string> gradients;
        for (int i = 0; i < kSheenDirections && sheen > 0; ++i) {
            // The turns are -20, 10, 40, 70, 100 and 130 degrees about the middle of the bounding
            // box of whichever piece uses the gradient.
            const std::string turn = "rotate(" + FormatNumber(i * 30 - 20) + " .5 .5)";
            Element& gradient = Append(mGroup, "linearGradient", {{"gradientTransform", turn}});
            Append(gradient, "stop", {{"offset", "0"}, {"stop-color", Rgba(255, 255, 255, sheen)}});
            Append(gradient, "stop", {{"offset", ".5"}, {"stop-color", Rgba(128, 128, 128, 0)}});
            Append(gradient, "stop", {{"offset", "1"}, {"stop-color", Rgba(0, 0, 0, sheen)}});
            gradients.push_back(Url(gradient));
        }
        return gradients;
    }

    void AddTint() {
        const double shade = mSettings.Number("shade", 0.2);
        const double hue = mSettings.Number("hue", 0.05);
        const std::vector<std::string> sheens = SheenGradients(mSettings.Number("sheen", 0));
        Element& coat = AddCoat("mix-blend-mode:overlay");
        for (const Piece& piece : mPieces) {
            Append(coat, "path", {{"d", piece.path}, {"fill", RandomTint(shade, hue)}});
            // Drawn even without sheen, so that the random numbers for later pieces do not shift.
            const size_t direction = mRandom.Index(kSheenDirections);
            if (!sheens.empty()) {
                Append(coat, "path", {{"d", piece.path}, {"fill", sheens[direction]}});
            }
        }
    }

    void AddLead() {
        const double width = mSettings.Number("lead", 0);
        if (width > 0) {
            Append(AddCoat("fill:none;stroke-linejoin:round"), "path",
                   {{"d", AllPieces()}, {"stroke", mLeadColour}, {"stroke-width", FormatNumber(width)}});
        }
    }

    void AddOutline() {
        const double width = mSettings.Number("outline", 0);
        if (width <= 0) {
            return;
        }
        // The outline sits in the outer group, beyond the mask, so the part of the stroke outside
        // the shape shows too.
        Element& lead = Append(mGroup, "g",
                               {{"fill", "none"},
                                {"stroke", mLeadColour},
                                {"stroke-width", FormatNumber(width)},
                                {"stroke-linejoin", "round"}});
        Element& copy = *lead.InsertEndChild(mElement.DeepClone(mElement.GetDocument()))->ToElement();
        // Own paint would override what the copy should inherit from the lead group, and a copied
        // id would occur twice.
        for (Element* shape : SubtreeOf(copy)) {
            for (const char* attribute : {"id", "class", "style", "fill", "stroke", "stroke-width"}) {
                shape->DeleteAttribute(attribute);
            }
        }
    }

    SvgDocument& mDocument;
    Element& mElement;
    Element& mGroup;
    const Settings& mSettings;
    Random mRandom;
    std::string mLeadColour;
    Drawing mUncut;
    // Initialised from mUncut, which must therefore be declared before it.
    Rect mArea;
    std::vector<Piece> mPieces;
    Element* mGlass = nullptr;
    std::string mMask = "none";
};

} // namespace

void ExpandMosaic(SvgDocument& document, Element& element, const Settings& settings) {
    Mosaic(document, element, settings).Build();
}

} // namespace baker
