#pragma once

// The notations of the effect file's attribute values. Each reader returns false for text that is not a valid value.

#include "Platform/Particles/Effect.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::particles {

/// The least and the greatest value that an attribute accepts.
struct Limits {
    float low;
    float high;
};

/// A colour as written; empty for the word "accent".
using Paint = std::optional<Color>;

template <typename Value>
struct Key {
    float time;
    Value value;
};

/// At least one key, in order of time.
template <typename Value>
using Curve = std::vector<Key<Value>>;

std::vector<std::string_view> SplitWords(std::string_view text);

bool ReadFlag(std::string_view text, bool& flag);
bool ReadNumber(std::string_view text, Limits limits, float& number);
/// "2" or "2..5".
bool ReadRange(std::string_view text, Limits limits, Range& range);
/// "3 4".
bool ReadPoint(std::string_view text, Limits limits, Point& point);
/// "#rgb" or "#rrggbb".
bool ReadColor(std::string_view text, Color& color);
/// Colours and "accent", at least one.
bool ReadPaints(std::string_view text, std::vector<Paint>& paints);
/// "0 0.2:1 0": values with optional times; those without are spaced evenly between their neighbours.
bool ReadCurve(std::string_view text, Limits limits, Curve<float>& curve);
bool ReadCurve(std::string_view text, Curve<Paint>& curve);

} // namespace platform::particles
