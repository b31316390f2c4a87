/*
 * Converts numeral text to doubles and returns an empty optional unless the whole text is a
 * numeral. numeralValue() sends a 0x prefix to hexValue() and the rest to decimalValue(), and
 * neither accepts a leading sign. textToNumber() strips outer blanks and one sign, then uses the
 * same path.
 */
#include "core/expr/numberText.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace atelier::core::expr {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads "[+-]digits" at text[i...]; the value is clamped, which keeps huge exponents finite in int.
bool readExponent(std::string_view text, std::size_t& i, int& exponent) {
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t start = i;
    long value = 0;
    while (i < text.size() && isDigit(text[i])) {
        // Later digits are consumed but not added, so the largest value is 999999, from 99999
        // followed by a 9.
        if (value < 100000) value = value * 10 + (text[i] - '0');
        ++i;
    }
    // An exponent mark needs at least one digit, so 1e and 1e+ are refused.
    if (i == start) return false;
    exponent = static_cast<int>(negative ? -value : value);
    return true;
}

std::optional<double> hexValue(std::string_view text) {
    std::size_t i = 2;
    double mantissa = 0;
    int exponent = 0;
    bool any = false;
    bool fraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            if (fraction) return std::nullopt;
            fraction = true;
            continue;
        }
        const int d = hexDigit(c);
        if (d < 0) break;
        any = true;
        mantissa = mantissa * 16 + d;
        // Each fraction digit is taken into the mantissa and undone by four binary places: 0x1.8
        // gives mantissa 24 and exponent -4, so 24 / 16 = 1.5.
        if (fraction) exponent -= 4;
    }
    if (!any) return std::nullopt;
    if (i < text.size() && (text[i] == 'p' || text[i] == 'P')) {
        int e = 0;
        if (!readExponent(text, ++i, e)) return std::nullopt;
        exponent += e;
    }
    if (i != text.size()) return std::nullopt;
    return std::ldexp(mantissa, exponent);
}

std::optional<double> decimalValue(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    // Digits alone, few enough to be exact in a double: the most common numeral, summed as is.
    if (i == text.size() && digits > 0 && digits <= 15) {
        // Fifteen digits stay below 2^53, so neither the sum nor the conversion loses anything.
        std::int64_t whole = 0;
        for (const char c : text) whole = whole * 10 + (c - '0');
        return static_cast<double>(whole);
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // Refuses empty text and a lone dot, and also words such as inf and nan, which from_chars
    // would accept.
    if (digits == 0) return std::nullopt;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        int e = 0;
        if (!readExponent(text, ++i, e)) return std::nullopt;
        negativeExponent = e < 0;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc::result_out_of_range) return negativeExponent ? 0.0 : std::numeric_limits<double>::infinity();
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<double> numeralValue(std::string_view text) {
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return hexValue(text);
    return decimalValue(text);
}

std::optional<double> textToNumber(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // Only one sign is taken and blanks after it stay, so "--5" and "- 5" are refused, while "
    // -0x10 " gives -16.
    bool negative = false;
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::optional<double> v = numeralValue(text);
    if (!v) return std::nullopt;
    return negative ? -*v : *v;
}

}  // namespace atelier::core::expr
