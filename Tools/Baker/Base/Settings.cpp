/*
 * Keeps values as text and converts them when asked, ending the process with mWhere in the message
 * when one does not fit. The numeric getters go through Numbers and Text down to Has, which
 * records the name as read. RejectUnread compares that record with the stored values, so it
 * belongs after the last getter.
 */
#include "Tools/Baker/Base/Settings.h"

#include "Tools/Baker/Base/Fail.h"
#include "Tools/Baker/Base/Text.h"

namespace baker {

Settings::Settings(std::string where) : mWhere(std::move(where)) {}

Settings::Settings(std::string where, std::string_view text) : mWhere(std::move(where)) {
    for (const std::string& entry : Split(text, ";")) {
        const std::vector<std::string> halves = Split(entry, ":");
        // Split leaves out empty pieces, so "a:" gives one half and "a: b: c" three, and both
        // fail. A semicolon at the end does no harm.
        if (halves.size() != 2) {
            Fail(mWhere, "'" + entry + "' is not of the form 'name: value'");
        }
        Add(halves[0], halves[1]);
    }
}

void Settings::Add(const std::string& name, std::string value) {
    if (!mValues.emplace(name, std::move(value)).second) {
        Fail(mWhere, "'" + name + "' is given twice");
    }
}

bool Settings::Has(const std::string& name) const {
    // Recorded even when the name is absent, and a mere call to Has counts as reading the value.
    mRead.insert(name);
    return mValues.contains(name);
}

const std::string& Settings::Text(const std::string& name) const {
    if (!Has(name)) {
        Fail(mWhere, "'" + name + "' is missing");
    }
    return mValues.at(name);
}

std::string Settings::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? Text(name) : fallback;
}

double Settings::Number(const std::string& name) const {
    return Numbers(name, 1, 1).front();
}

double Settings::Number(const std::string& name, double fallback) const {
    // The fallback covers a missing name only; a malformed value still fails.
    return Has(name) ? Number(name) : fallback;
}

int Settings::Integer(const std::string& name, int least, int most) const {
    const double value = Number(name);
    // Checked while still a double, because converting one that does not fit an int is undefined.
    if (value < least || value > most || value != std::floor(value)) {
        Fail(mWhere,
             "'" + name + "' must be a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return static_cast<int>(value);
}

std::vector<double> Settings::Numbers(const std::string& name, size_t least, size_t most) const {
    std::vector<double> numbers;
    for (const std::string& word : Split(Text(name), " \t\r\n,")) {
        numbers.push_back(ParseNumber(word, mWhere));
    }
    if (numbers.size() < least || numbers.size() > most) {
        Fail(mWhere, "'" + name + "' has too " + (numbers.size() < least ? "few" : "many") + " numbers");
    }
    return numbers;
}

Point Settings::Pair(const std::string& name, Point fallback) const {
    if (!Has(name)) {
        return fallback;
    }
    const std::vector<double> numbers = Numbers(name, 1, 2);
    // With a single number, front and back are the same element: "3" gives {3, 3}.
    return {numbers.front(), numbers.back()};
}

Range Settings::Span(const std::string& name, Range fallback) const {
    const Point ends = Pair(name, {fallback.low, fallback.high});
    return {ends.x, ends.y};
}

Rect Settings::Rectangle(const std::string& name) const {
    const std::vector<double> numbers = Numbers(name, 4, 4);
    const Rect rect{RoundToInt(numbers[0]), RoundToInt(numbers[1]), RoundToInt(numbers[2]), RoundToInt(numbers[3])};
    // Tested after rounding, so a width of 0.4 has become 0 and fails.
    if (rect.Empty()) {
        Fail(mWhere, "'" + name + "' is an empty rectangle");
    }
    return rect;
}

void Settings::RejectUnread() const {
    for (const auto& entry : mValues) {
        if (!mRead.contains(entry.first)) {
            Fail(mWhere, "'" + entry.first + "' is not known here");
        }
    }
}

} // namespace baker
