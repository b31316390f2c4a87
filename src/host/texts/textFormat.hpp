#pragma once

#include <string>
#include <string_view>

#include "core/Value.hpp"

namespace atelier::host {

// Fills printf-style directives (%s, %d, %i, %u, %f, %x, %X, %%, with flags, width and
// precision) from `args` in order. The format comes from data, so it is interpreted here and
// never handed to the C library as it is: an unknown directive, or one without an argument left,
// stays in the text unchanged.
std::string formatText(std::string_view format, const core::Values& args);

// A number as the player sees it: rounded to a whole number, thousands grouped ("12,500").
std::string toNumberString(double n);
// The same with a fixed number of decimals (0 to 10): toNumberFString(1234.5, 2) is "1,234.50".
std::string toNumberFString(double n, int digits);

}  // namespace atelier::host
