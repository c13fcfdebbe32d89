/*
 * Builds a particle kind in two stages. Set looks an attribute up in a table of readers, and the
 * reader checks the text and writes it to the draft in the units of the file: degrees and unscaled
 * lengths. Finish leaves the draft as it is and derives a Kind from it, with angles in turns,
 * scaled lengths, the accent colour filled in and the curves sampled into a table of looks. The
 * draft can therefore be changed further or finished again with other settings.
 */
#include "Platform/Particles/KindDraft.h"

#include <algorithm>
#include <cmath>

namespace platform::particles {
namespace {

constexpr float kDegreesPerTurn = 360.0f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

constexpr Limits kSigned{-10000.0f, 10000.0f};
constexpr Limits kUnsigned{0.0f, 10000.0f};
constexpr Limits kFraction{0.0f, 1.0f};
constexpr Limits kFactor{0.0f, 100.0f};
constexpr Limits kMoment{0.0f, kLongestSeconds};
// The lower limit is above zero because a pool divides by the life to get a particle's progress
// per second.
constexpr Limits kLife{0.01f, kLongestSeconds};

using Text = std::string_view;

bool ReadBurst(Text text, KindDraft& kind) {
    float count = 0.0f;
    // "12" passes, but "2.5" does not, because its floor is 2. The limits also make sure that the
    // cast below fits.
    if (!ReadNumber(text, kUnsigned, count) || count != std::floor(count)) {
        return false;
    }
    kind.burst = static_cast<std::uint32_t>(count);
    return true;
}

bool ReadSource(Text text, KindDraft& kind) {
    struct Form {
        Text word;
        SourceShape shape;
        std::size_t numbers;
    };
    constexpr Form kForms[] = {
        {"point", SourceShape::Point, 0}, {"line", SourceShape::Line, 2},   {"ring", SourceShape::Ring, 1},
        {"ring", SourceShape::Ring, 2},   {"disc", SourceShape::Disc, 1},   {"disc", SourceShape::Disc, 2},
        {"area", SourceShape::Area, 2},   {"frame", SourceShape::Frame, 2},
    };
    const std::vector<Text> words = SplitWords(text);
    for (const Form& form : kForms) {
        // The count is compared first, so words[0] is not touched when the text is empty.
        if (words.size() == form.numbers + 1 && words[0] == form.word) {
            // A line's numbers lead from one end to the other, so their signs give its slope; the
            // other shapes take radii or side lengths.
            const Limits limits = form.shape == SourceShape::Line ? kSigned : kUnsigned;
            kind.shape = form.shape;
            // With a single number, words[1] and words.back() are the same word: "ring 5" has the
            // radii 5 and 5, "ring 5 3" has 5 and 3.
            return form.numbers == 0 ||
                   (ReadNumber(words[1], limits, kind.extent.x) && ReadNumber(words.back(), limits, kind.extent.y));
        }
    }
    return false;
}

bool ReadBlend(Text text, KindDraft& kind) {
    kind.additive = text == "add";
    return kind.additive || text == "normal";
}

struct Attribute {
    Text name;
    bool (*read)(Text, KindDraft&);
};

constexpr Attribute kAttributes[] = {
    {"burst", ReadBurst},
    {"rate", [](Text text, KindDraft& kind) { return ReadNumber(text, kUnsigned, kind.rate); }},
    {"delay", [](Text text, KindDraft& kind) { return ReadNumber(text, kMoment, kind.delay); }},
    {"until", [](Text text, KindDraft& kind) { return ReadNumber(text, kMoment, kind.until); }},
    {"life", [](Text text, KindDraft& kind) { return ReadRange(text, kLife, kind.life); }},
    {"source", ReadSource},
    {"offset", [](Text text, KindDraft& kind) { return ReadPoint(text, kSigned, kind.offset); }},
    {"even", [](Text text, KindDraft& kind) { return ReadFlag(text, kind.even); }},
    {"attached", [](Text text, KindDraft& kind) { return ReadFlag(text, kind.attached); }},
    {"speed", [](Text text, KindDraft& kind) { return ReadRange(text, kSigned, kind.speed); }},
    {"direction", [](Text text, KindDraft& kind) { return ReadRange(text, kSigned, kind.direction); }},
    {"outward", [](Text text, KindDraft& kind) { return ReadFlag(text, kind.outward); }},
    {"gravity", [](Text text, KindDraft& kind) { return ReadPoint(text, kSigned, kind.gravity); }},
    {"drag", [](Text text, KindDraft& kind) { return ReadNumber(text, kFactor, kind.drag); }},
    {"sway", [](Text text, KindDraft& kind) { return ReadPoint(text, kUnsigned, kind.sway); }},
    {"sway-rate", [](Text text, KindDraft& kind) { return ReadRange(text, kFactor, kind.swayRate); }},
    {"size", [](Text text, KindDraft& kind) { return ReadRange(text, kUnsigned, kind.size); }},
    {"grow", [](Text text, KindDraft& kind) { return ReadCurve(text, kFactor, kind.grow); }},
    {"widen", [](Text text, KindDraft& kind) { return ReadCurve(text, kFactor, kind.widen); }},
    {"angle", [](Text text, KindDraft& kind) { return ReadRange(text, kSigned, kind.angle); }},
    {"spin", [](Text text, KindDraft& kind) { return ReadRange(text, kSigned, kind.spin); }},
    {"align", [](Text text, KindDraft& kind) { return ReadFlag(text, kind.alignToMotion); }},
    {"stretch", [](Text text, KindDraft& kind) { return ReadNumber(text, kFraction, kind.stretch); }},
    {"blend", ReadBlend},
    {"color", [](Text text, KindDraft& kind) { return ReadCurve(text, kind.color); }},
    {"tint", [](Text text, KindDraft& kind) { return ReadPaints(text, kind.tints); }},
    {"alpha", [](Text text, KindDraft& kind) { return ReadCurve(text, kFraction, kind.alpha); }},
    {"opacity", [](Text text, KindDraft& kind) { return ReadRange(text, kFraction, kind.opacity); }},
};

/// The curve at a time; `number` gives the part of a key's value that is wanted.
template <typename Value, typename Number>
float Sample(const Curve<Value>& curve, float time, Number number) {
    // The strict comparison puts `time` at or after the key before and earlier than the key after.
    // The divisor below is thus above zero even where several keys share a time, and of those the
    // last one counts.
    const auto after = std::find_if(curve.begin(), curve.end(), [time](const auto& key) { return key.time > time; });
    // Outside the keys the nearest end holds, so a curve of one key is constant.
    if (after == curve.begin() || after == curve.end()) {
        return number(after == curve.begin() ? curve.front().value : curve.back().value);
    }
    const auto before = after - 1;
    const Range values{number(before->value), number(after->value)};
    // With keys at 0.2 and 0.6, the time 0.3 is a fraction of 0.25 between them.
    return values.At((time - before->time) / (after->time - before->time));
}

Look LookAt(const KindDraft& kind, float time, const Color& accent) {
    const auto itself = [](float value) { return value; };
    Look look;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        look.color[channel] =
            Sample(kind.color, time, [&](const Paint& paint) { return paint.value_or(accent)[channel]; });
    }
    // Opacity over time comes from the alpha curve alone; a paint's own fourth channel is not
    // read.
    look.color[3] = Sample(kind.alpha, time, itself);
    // Pool measures from the centre of a particle to its edges, hence the half.
    const float half = Sample(kind.grow, time, itself) / 2;
    look.halfSize = {half * Sample(kind.widen, time, itself), half};
    return look;
}

std::size_t CapacityOf(const Kind& kind, float duration) {
    const double life = kind.life.high;
    // Counts the bursts that can be alive together: with a life of 2.5 and a duration of 1 there
    // are 3, the newest and two older ones. The 0.001 keeps a ratio that rounding left just below
    // a whole number from losing a burst. The duration must be above zero.
    const double ofBursts = kind.burst * (std::floor(life / duration + 0.001) + 1.0);
    // A rate of 10 and a life of 0.25 give 3 + 2 = 5 places. Too low a result would make Pool::Add
    // drop particles.
    const double ofStream = kind.rate > 0.0f ? std::ceil(kind.rate * life) + 2.0 : 0.0;
    return static_cast<std::size_t>(ofBursts + ofStream);
}

} // namespace

KindDraft::KindDraft() : tints{kWhite}, color{{0.0f, kWhite}} {
    // An inherited member cannot stand in the initializer list, so it is set here.
    direction = {0.0f, kDegreesPerTurn};
}

bool KindDraft::Set(std::string_view attribute, std::string_view value) {
    for (const Attribute& known : kAttributes) {
        if (known.name == attribute) {
            return known.read(value, *this);
        }
    }
    return false;
}

Kind KindDraft::Finish(const EmitterSettings& emitter) const {
    Kind kind;
    // Copies only the part that both types share; what the draft adds is converted below.
    static_cast<Behaviour&>(kind) = *this;
    // Pool turns the outward heading by `direction`. A full turn, which is also what the
    // constructor sets, would scatter the headings and cancel `outward`, so a default range
    // replaces it.
    if (outward && direction.high - direction.low >= kDegreesPerTurn) {
        kind.direction = {};
    }
    // 90 degrees become 0.25 turns, the unit of Pool's sine.
    for (Range* degrees : {&kind.direction, &kind.angle, &kind.spin}) {
        *degrees = {degrees->low / kDegreesPerTurn, degrees->high / kDegreesPerTurn};
    }
    // Stretch stays unscaled because it multiplies a velocity that is already scaled, and the
    // looks because they multiply the size.
    for (Range* length : {&kind.speed, &kind.size}) {
        *length = {length->low * emitter.scale, length->high * emitter.scale};
    }
    for (Point* length : {&kind.extent, &kind.offset, &kind.gravity, &kind.sway}) {
        *length = {length->x * emitter.scale, length->y * emitter.scale};
    }

    kind.pictures = pictures;
    for (const Paint& tint : tints) {
        kind.tints.push_back(tint.value_or(emitter.accent));
    }
    // The last step is included: the table needs an entry for time 1, since Pool mixes each entry
    // with the next.
    for (std::size_t step = 0; step <= kLookSteps; ++step) {
        kind.looks[step] = LookAt(*this, static_cast<float>(step) / kLookSteps, emitter.accent);
    }
    kind.capacity = CapacityOf(kind, emitter.duration);
    return kind;
}

} // namespace platform::particles
