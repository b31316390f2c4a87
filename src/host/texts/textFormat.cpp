/*
 * Turns format strings and numbers into display text. formatText walks the format once:
 * parseDirective measures and reads a directive, fill renders it with the next argument, and the
 * walk skips the length that was measured. The number functions share one path, in which
 * toNumberString rounds and passes on to toNumberFString, which prints the magnitude, groups its
 * whole part and adds the sign last.
 */
#include "host/texts/textFormat.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/Function.hpp"

namespace atelier::host {
namespace {

// These caps keep printed numbers inside the 512-byte buffers: the largest double has 309 whole
// digits, so with a point, 20 decimals and a sign it needs 331 characters.
constexpr int kMaxWidth = 64;
constexpr int kMaxPrecision = 20;
constexpr int kMaxDigits = 10;

struct Directive {
    std::string flags;
    // -1 means the format gave none, which differs from a written 0.
    int width = -1;
    int precision = -1;
    char conversion = 0;
    std::size_t length = 0;  // characters of the format it spans, '%' included
};

// Parses the directive starting at format[at] == '%'; conversion 0 when it is not one we fill.
Directive parseDirective(std::string_view format, std::size_t at) {
    Directive d;
    std::size_t i = at + 1;
    while (i < format.size() && std::string_view("-+ 0#").find(format[i]) != std::string_view::npos) d.flags += format[i++];
    auto number = [&](int& out) {
        if (i >= format.size() || !std::isdigit(static_cast<unsigned char>(format[i]))) return;
        out = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
            // Capping at each digit keeps a long run of digits from overflowing int: the value
            // before the cap is at most 1000 * 10 + 9.
            out = std::min(out * 10 + (format[i++] - '0'), 1000);
        }
    };
    number(d.width);
    if (i < format.size() && format[i] == '.') {
        ++i;
        // A point without digits means precision 0, as in C, so "%.f" prints no decimals.
        d.precision = 0;
        number(d.precision);
    }
    if (i < format.size() && std::string_view("sdiufxX%").find(format[i]) != std::string_view::npos) d.conversion = format[i++];
    // For an unknown directive the length stops before the odd character: "%-5q" gives 3, and the
    // q is then copied as plain text. It is at least 1, so the caller's loop moves on.
    d.length = i - at;
    return d;
}

std::string textOf(const core::Value& v) {
    if (v.isString()) return v.asString();
    if (v.isNumber()) return core::numberToString(v.asNumber());
    if (v.isBool()) return v.asBool() ? "true" : "false";
    return v.describe();
}

std::string fill(const Directive& d, const core::Value& v) {
    // The C format is built from the parsed pieces only, with width and precision capped.
    std::string spec = "%" + d.flags;
    if (d.width >= 0) spec += std::to_string(std::min(d.width, kMaxWidth));
    if (d.precision >= 0) spec += "." + std::to_string(std::min(d.precision, kMaxPrecision));
    char buf[512];
    switch (d.conversion) {
        case 's': {
            std::string text = textOf(v);
            if (d.precision >= 0 && static_cast<std::size_t>(d.precision) < text.size()) text.resize(static_cast<std::size_t>(d.precision));
            // An absent width is -1 and must become 0 before the cast, or it would wrap to a huge
            // unsigned number.
            const auto width = static_cast<std::size_t>(std::clamp(d.width, 0, kMaxWidth));
            if (text.size() >= width) return text;
            const std::string pad(width - text.size(), ' ');
            return d.flags.find('-') != std::string::npos ? text + pad : pad + text;
        }
        case 'f': {
            if (!v.isNumber()) return textOf(v);
            std::snprintf(buf, sizeof buf, (spec + "f").c_str(), v.asNumber());
            return buf;
        }
        default: {
            if (!v.isNumber()) return textOf(v);
            const long long n = static_cast<long long>(v.asInt(0));
            // 'i' and 'u' both print as 'd', so a negative number keeps its minus sign under %u.
            const char conv = d.conversion == 'i' || d.conversion == 'u' ? 'd' : d.conversion;
            std::snprintf(buf, sizeof buf, (spec + "ll" + conv).c_str(), n);
            return buf;
        }
    }
}

// Takes bare digits, since a sign would count as one: "12500" has three digits left at index 2,
// which gives "12,500", while "-123456" would become "-,123,456".
std::string grouped(std::string digits) {
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string formatText(std::string_view format, const core::Values& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        const Directive d = parseDirective(format, i);
        // Only a bare "%%" becomes a percent sign; "%5%" has length 3 and stays as written.
        // Neither uses up an argument.
        if (d.conversion == '%' && d.length == 2) {
            out += '%';
        } else if (d.conversion == 0 || d.conversion == '%' || next >= args.size()) {
            out += format.substr(i, d.length);
        } else {
            out += fill(d, args[next++]);
        }
        i += d.length;
    }
    return out;
}

std::string toNumberFString(double n, int digits) {
    if (!std::isfinite(n)) return core::numberToString(n);
    digits = std::clamp(digits, 0, kMaxDigits);
    char buf[512];
    const double magnitude = std::fabs(n);
    std::string text;
    // Below 1e15 a whole double converts to long long exactly.
    if (digits == 0 && magnitude < 1e15 && magnitude == std::trunc(magnitude)) {
        // A whole number prints as its digits, which printf would write the same.
        const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(magnitude)).ptr;
        text.assign(buf, end);
    } else {
        std::snprintf(buf, sizeof buf, "%.*f", digits, magnitude);
        text = buf;
    }
    const std::size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot);
    // The sign is judged on the rounded text, so -0.001 with 2 decimals gives "0.00" and not
    // "-0.00".
    const bool negative = n < 0 && text.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + grouped(std::move(whole)) + fraction;
}

// std::round takes halves away from zero, so 2.5 gives "3", where printf's usual rounding to even
// would give 2.
std::string toNumberString(double n) { return toNumberFString(std::round(n), 0); }

}  // namespace atelier::host
