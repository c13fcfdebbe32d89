#pragma once

#include <cstdint>

namespace widget {

/// Tells widget classes apart without run-time type information: one byte for each of up to four derivation levels.
/// A class keeps its id in a function-local static (see Button::ClassTypeId). The default id is the root's.
class WidgetTypeId {
public:
    /// The id of a new class derived from the one that has `base`.
    static WidgetTypeId Derive(WidgetTypeId& base);

    bool IsKindOf(const WidgetTypeId& base) const;
    std::uint32_t GetValue() const { return mValue; }

private:
    std::uint32_t mValue = 0;
    unsigned mLevel = 0;
    std::uint32_t mDerivedCount = 0;
};

} // namespace widget
