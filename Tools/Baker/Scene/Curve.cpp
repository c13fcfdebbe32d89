/*
 * Parses a value that changes over time from a short text and writes it as keys of a scene file.
 * The text may be a single number, a wave or a list of keys, and each form ends up as the same
 * list of times, values and eases plus a flag for looping. Parsing keeps the times strictly
 * rising, and writing relies on that order, because the handles of a key are worked out from its
 * neighbours in the list.
 */
#include "Tools/Baker/Scene/Curve.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Text.h"

#include <algorithm>

namespace baker {
namespace {

// The numbers that scene files use.
constexpr uint32_t kBehaviourConstant = 1;
constexpr uint32_t kBehaviourRepeat = 2;
constexpr uint32_t kShapeLinear = 3;
constexpr uint32_t kShapeStepped = 4;
constexpr uint32_t kShapeBezier2D = 5;

struct EaseRule {
    std::string_view name;
    uint32_t shape;
    /// As multiples of the interval's mean slope.
    double startSlope;
    // A slope of 1 is the straight line between two keys, 0 is flat, and 3 is three times as steep
    // as that line.
    double endSlope;
};

/// In the order of Curve::Ease.
constexpr EaseRule kEases[] = {
    {"line", kShapeLinear, 1, 1},     {"in", kShapeBezier2D, 0, 3},  {"out", kShapeBezier2D, 3, 0},
    {"smooth", kShapeBezier2D, 0, 0}, {"step", kShapeStepped, 0, 0},
};

} // namespace

Curve::Curve(double constant) : mKeys{{0, constant}} {}

Curve::Curve(std::string_view text, const std::string& where) {
    const std::vector<std::string> words = Split(text);
    if (words.size() <= 1) {
        mKeys.push_back({0, ParseNumber(words.empty() ? "" : words[0], where)});
    } else if (words[0] == "wave") {
        ReadWave(words, where);
    } else {
        mLoops = words[0] == "loop";
        // For a loop, everything up to the end of the word "loop" is cut off first; otherwise it
        // would count as part of the first key.
        for (const std::string& key : Split(text.substr(mLoops ? text.find("loop") + words[0].size() : 0), ",")) {
            ReadKey(Split(key), where);
        }
    }
}

void Curve::ReadWave(const std::vector<std::string>& words, const std::string& where) {
    const double seconds = words.size() == 4 ? ParseNumber(words[3], where) : 0;
    if (seconds <= 0) {
        Fail(where, "a wave is 'wave FROM TO SECONDS'");
    }
    const double from = ParseNumber(words[1], where);
    // "wave 2 10 4" becomes the keys 2 at 0 s, 10 at 2 s and 2 at 4 s. Ending on the starting
    // value lets the loop run on without a jump.
    mKeys = {{0, from, Ease::Smooth},
             {seconds / 2, ParseNumber(words[2], where), Ease::Smooth},
             {seconds, from, Ease::Smooth}};
    mLoops = true;
}

void Curve::ReadKey(const std::vector<std::string>& words, const std::string& where) {
    const std::string ease = words.size() == 3 ? words[2] : "line";
    const auto* rule =
        std::find_if(std::begin(kEases), std::end(kEases), [&](const EaseRule& known) { return known.name == ease; });
    // Rejects a wrong word count or unknown ease before the words are indexed and before the
    // rule's position is used below.
    if (words.size() < 2 || words.size() > 3 || rule == std::end(kEases)) {
        Fail(where, "a key is 'TIME VALUE', followed by at most one of line, in, out, smooth and step");
    }
    // The rule's position in kEases is cast straight to Ease, so the table and the enum must be
    // changed together.
    const Key key{ParseNumber(words[0], where), ParseNumber(words[1], where), static_cast<Ease>(rule - kEases)};
    // Equal times are refused as well, so two keys cannot share a moment to make a jump; the ease
    // "step" is there for that.
    if (!mKeys.empty() && key.seconds <= mKeys.back().seconds) {
        Fail(where, "the key at " + words[0] + " is not later than the one before it");
    }
    mKeys.push_back(key);
}

Curve Curve::Mapped(double factor, double offset) const {
    Curve curve = *this;
    for (Key& key : curve.mKeys) {
        key.value = key.value * factor + offset;
    }
    return curve;
}

// The keys keep their places in the list, so the times go on rising only if the factor is above
// zero.
Curve Curve::Retimed(double factor, double offset) const {
    Curve curve = *this;
    for (Key& key : curve.mKeys) {
        key.seconds = key.seconds * factor + offset;
    }
    return curve;
}

void Curve::Write(ByteWriter& file) const {
    file.U32(mKeys.size());
    file.U32(mLoops ? kBehaviourRepeat : kBehaviourConstant);
    file.U32(mLoops ? kBehaviourRepeat : kBehaviourConstant);
    for (size_t i = 0; i < mKeys.size(); ++i) {
        WriteKey(file, i);
    }
}

void Curve::WriteKey(ByteWriter& file, size_t index) const {
    const Key& key = mKeys[index];
    // The first key stands in for its missing predecessor and the last for its missing successor,
    // which makes the differences on that side zero.
    const Key& before = mKeys[index > 0 ? index - 1 : index];
    const Key& after = mKeys[std::min(index + 1, mKeys.size() - 1)];
    const EaseRule& arrival = kEases[static_cast<size_t>(key.ease)];
    // An ease belongs to the key it arrives at, so the slope on leaving this key comes from the
    // next one.
    const double leavingRise = (after.value - key.value) * kEases[static_cast<size_t>(after.ease)].startSlope;

    file.F32(key.value);
    file.F32(key.seconds);
    file.U32(arrival.shape);
    // Handles reach a third of the way to their neighbours. A key without handles gives its leaving tangent instead.
    file.F32((before.seconds - key.seconds) / 3);
    // Arriving by "in" from 0 at 0 s to 6 at 3 s gives the handle (-1, -6): a slope of 6, three
    // times the mean slope of 2.
    file.F32(arrival.shape == kShapeBezier2D ? (before.value - key.value) * arrival.endSlope / 3 : leavingRise);
    file.F32((after.seconds - key.seconds) / 3);
    file.F32(leavingRise / 3);
    file.F32(0);
    file.F32(0);
}

} // namespace baker
