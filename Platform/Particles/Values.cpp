/*
 * Reads attribute values from text without throwing on bad input. The readers build on each other:
 * ReadNumber checks syntax and limits for ranges, points and curves, while ReadKeys handles both
 * sorts of curve and leaves the values to the reader it is given. A reader that returns false may
 * already have changed its output, so the output counts only after true.
 */
#include "Platform/Particles/Values.h"

#include <algorithm>
#include <charconv>

namespace platform::particles {
namespace {

constexpr std::size_t kMaxListLength = 64;
// Lies outside the 0 to 1 that a written time may have, so the two cannot be confused.
constexpr float kNoTime = -1.0f;

bool ReadPaint(std::string_view text, Paint& paint) {
    paint.reset();
    // "accent" leaves the paint empty; anything else has to be a colour.
    return text == "accent" || ReadColor(text, paint.emplace());
}

template <typename Value>
bool FillInTimes(Curve<Value>& curve) {
    // The curve must not be empty. Fixing both ends first puts every gap between two known times.
    // A lone key gets 0.
    if (curve.front().time == kNoTime) {
        curve.front().time = 0.0f;
    }
    if (curve.back().time == kNoTime) {
        curve.back().time = 1.0f;
    }
    std::size_t timed = 0;
    for (std::size_t next = 1; next < curve.size(); ++next) {
        if (curve[next].time == kNoTime) {
            continue;
        }
        const Range gap{curve[timed].time, curve[next].time};
        // Equal times pass and make the curve jump.
        if (gap.high < gap.low) {
            return false;
        }
        for (std::size_t i = timed + 1; i < next; ++i) {
            // Two untimed keys between 0 and 0.6 get 0.2 and 0.4.
            curve[i].time = gap.At(static_cast<float>(i - timed) / static_cast<float>(next - timed));
        }
        timed = next;
    }
    return true;
}

template <typename Value, typename Reader>
bool ReadKeys(std::string_view text, Curve<Value>& curve, Reader readValue) {
    curve.clear();
    for (std::string_view word : SplitWords(text)) {
        Key<Value> key{kNoTime, {}};
        if (const std::size_t colon = word.find(':'); colon != std::string_view::npos) {
            if (!ReadNumber(word.substr(0, colon), {0.0f, 1.0f}, key.time)) {
                return false;
            }
            word.remove_prefix(colon + 1);
        }
        if (!readValue(word, key.value)) {
            return false;
        }
        curve.push_back(key);
    }
    // The test for emptiness has to come before FillInTimes, which reads the first and last key.
    return !curve.empty() && curve.size() <= kMaxListLength && FillInTimes(curve);
}

} // namespace

std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    std::vector<std::string_view> words;
    // The words are views into `text` and live no longer than it does. At the last word `end` may
    // be npos: substr then takes the rest, and the next search ends the loop.
    for (std::size_t start = text.find_first_not_of(kSpaces); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(kSpaces, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kSpaces, end);
    }
    return words;
}

bool ReadFlag(std::string_view text, bool& flag) {
    flag = text == "true";
    return flag || text == "false";
}

bool ReadNumber(std::string_view text, Limits limits, float& number) {
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "3px" fails, as does a leading space. "nan" parses but
    // fails both comparisons.
    return result.ec == std::errc() && result.ptr == end && number >= limits.low && number <= limits.high;
}

bool ReadRange(std::string_view text, Limits limits, Range& range) {
    const std::size_t dots = text.find("..");
    // Without dots both ends read the whole text, so "2" gives 2 to 2. "5..2" is refused.
    const std::string_view high = dots == std::string_view::npos ? text : text.substr(dots + 2);
    return ReadNumber(text.substr(0, dots), limits, range.low) && ReadNumber(high, limits, range.high) &&
           range.low <= range.high;
}

bool ReadPoint(std::string_view text, Limits limits, Point& point) {
    const std::vector<std::string_view> words = SplitWords(text);
    return words.size() == 2 && ReadNumber(words[0], limits, point.x) && ReadNumber(words[1], limits, point.y);
}

bool ReadColor(std::string_view text, Color& color) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) {
        return false;
    }
    // "#rgb" has 4 / 3 = 1 digit per channel, "#rrggbb" 7 / 3 = 2.
    const std::size_t digits = text.size() / 3;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return false;
        }
        // Dividing by the largest value makes the short form equal to doubled digits: 8 / 15 is
        // the same as 0x88 / 255.
        color[channel] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    color[3] = 1.0f;
    return true;
}

bool ReadPaints(std::string_view text, std::vector<Paint>& paints) {
    paints.clear();
    for (const std::string_view word : SplitWords(text)) {
        if (!ReadPaint(word, paints.emplace_back())) {
            return false;
        }
    }
    return !paints.empty() && paints.size() <= kMaxListLength;
}

bool ReadCurve(std::string_view text, Limits limits, Curve<float>& curve) {
    return ReadKeys(text, curve,
                    [limits](std::string_view word, float& value) { return ReadNumber(word, limits, value); });
}

bool ReadCurve(std::string_view text, Curve<Paint>& curve) {
    return ReadKeys(text, curve, ReadPaint);
}

} // namespace platform::particles
