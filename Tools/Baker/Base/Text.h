#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// The pieces between any of the separators, without the blanks around them; empty pieces are left out.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");
/// A finite decimal number; anything else fails at `where`.
double ParseNumber(std::string_view word, const std::string& where);
/// With up to three decimals.
std::string FormatNumber(double value);

} // namespace baker
