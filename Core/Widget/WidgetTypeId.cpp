/*
 * Numbers widget classes so that an ancestor's value forms the low bytes of its descendants'
 * values.
 */
#include "Core/Widget/WidgetTypeId.h"

namespace widget {
namespace {

constexpr unsigned kMaxLevel = 4;
constexpr unsigned kBitsPerLevel = 8;

} // namespace

WidgetTypeId WidgetTypeId::Derive(WidgetTypeId& base) {
    WidgetTypeId id;
    id.mLevel = base.mLevel + 1;
    ++base.mDerivedCount;
    if (id.mLevel <= kMaxLevel) {
        // The second class derived from a level 1 class of value 0x01 gets 0x01 | (2 << 8) =
        // 0x0201.
        id.mValue = base.mValue | (base.mDerivedCount << (base.mLevel * kBitsPerLevel));
    }
    return id;
}

bool WidgetTypeId::IsKindOf(const WidgetTypeId& base) const {
    if (mLevel < base.mLevel || base.mLevel > kMaxLevel) {
        return false;
    }
    // Level 4 shifts by 32, hence the 64-bit operand.
    const std::uint64_t baseBytes = (std::uint64_t{1} << (base.mLevel * kBitsPerLevel)) - 1;
    return (mValue & baseBytes) == base.mValue;
}

} // namespace widget
