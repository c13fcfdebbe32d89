#pragma once

#include "PsdReader/Fields.h"

#include <initializer_list>

namespace psd {

/// A value of the self-describing tree in which fills and effects are stored. An object's items and a list's entries
/// are its children. Every `Get` leaves its output alone when there is no child of that key, so defaults survive.
struct Descriptor {
    std::string key;
    /// Of a flag, an integer, a real or a value with a unit.
    double number = 0;
    std::u16string text;
    std::string enumerator;
    std::vector<Descriptor> children;

    const Descriptor* Find(std::string_view childKey) const;
    /// The children of a child; none when it is missing.
    std::span<const Descriptor> List(std::string_view childKey) const;

    void Get(std::string_view childKey, bool& value) const;
    void Get(std::string_view childKey, int& value) const;
    void Get(std::string_view childKey, std::u16string& value) const;
    void Get(std::string_view childKey, Point& value) const;
    void GetColor(std::string_view childKey, Argb& value) const;

    /// `names` are in the order of the enumeration; any other name gives its first value.
    template <typename Enum>
    void Get(std::string_view childKey, Enum& value, std::initializer_list<std::string_view> names) const {
        if (const Descriptor* child = Find(childKey)) {
            value = static_cast<Enum>(child->IndexAmong(names));
        }
    }

private:
    int IndexAmong(std::initializer_list<std::string_view> names) const;
};

/// Reads a version and an object; nothing when the version is unknown. An object that is cut off or nested too deeply
/// damages the cursor.
std::optional<Descriptor> ReadDescriptor(Context& context);

} // namespace psd
