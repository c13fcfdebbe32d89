#pragma once

#include "Tools/Baker/Base/Geometry.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Named values from one place in a source. Asking for one that is missing or malformed fails with that place.
class Settings {
public:
    explicit Settings(std::string where);
    /// Reads "name: value; name: value".
    Settings(std::string where, std::string_view text);

    void Add(const std::string& name, std::string value);
    const std::string& Where() const { return mWhere; }

    bool Has(const std::string& name) const;
    const std::string& Text(const std::string& name) const;
    std::string Text(const std::string& name, const std::string& fallback) const;
    double Number(const std::string& name) const;
    double Number(const std::string& name, double fallback) const;
    /// A whole number from `least` to `most`.
    int Integer(const std::string& name, int least, int most) const;
    /// Numbers apart by blanks or commas, from `least` to `most` of them.
    std::vector<double> Numbers(const std::string& name, size_t least, size_t most) const;
    /// "x y", or one number for both.
    Point Pair(const std::string& name, Point fallback) const;
    /// "low high", or one number for both.
    Range Span(const std::string& name, Range fallback) const;
    /// "x y width height", not empty.
    Rect Rectangle(const std::string& name) const;

    /// Fails when a value has never been asked for, which is how a misspelt name shows.
    void RejectUnread() const;

private:
    std::string mWhere;
    std::map<std::string, std::string> mValues;
    mutable std::set<std::string> mRead;
};

} // namespace baker
