#pragma once

#include <optional>
#include <string_view>

namespace atelier::core::expr {

// The value of a numeral as the language writes it: decimal with optional fraction and
// exponent, or hexadecimal ("0x1F", "0x1p4"). No sign, no blanks; nothing when malformed.
std::optional<double> numeralValue(std::string_view text);

// A text converted to a number the way arithmetic coerces it: blanks around, an optional
// sign, then a numeral. Nothing when the text is not a number.
std::optional<double> textToNumber(std::string_view text);

}  // namespace atelier::core::expr
