/*
 * Text helpers for the engine and, through installStringHelpers, for data. naturalCompare cuts
 * both texts into runs of non-digits and digits with nextRun and compares them pair by pair until
 * one differs. The other helpers work on literal text, except `string.contains`, which hands its
 * arguments to stringFind.
 */
#include "core/stringHelpers.hpp"

#include "core/Runtime.hpp"
#include "core/foundationArgs.hpp"
#include "core/textPattern.hpp"

namespace atelier::core {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Run {
    std::string_view text;    // leading non-digits
    std::string_view digits;  // the digit run after them
    std::string_view rest;
};

// "ab12cd" splits into "ab", "12" and "cd". Text that is not empty gives up at least one
// character, which is what lets the loop in naturalCompare end.
Run nextRun(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && !isDigit(s[i])) ++i;
    std::size_t j = i;
    while (j < s.size() && isDigit(s[j])) ++j;
    return {s.substr(0, i), s.substr(i, j - i), s.substr(j)};
}

int order(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

// Digit runs of any length, compared by value without converting them.
int compareNumbers(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // With leading zeros gone, the longer run is the larger number, and at equal length text order
    // is number order: "007" against "12" becomes one digit against two.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return order(a.compare(b));
}

}  // namespace

bool starts_with(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

bool ends_with(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::vector<std::string> split(std::string_view s, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at the same place again and again, and the loop would not
    // end.
    if (separator.empty()) return pieces;
    std::size_t start = 0;
    for (std::size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
        // Only a separator at the very start is skipped; doubled ones still give an empty piece.
        // ",a,,b," yields "a", "", "b" and "".
        if (at != 0) pieces.emplace_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.emplace_back(s.substr(start));
    return pieces;
}

int naturalCompare(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        const Run ra = nextRun(a);
        const Run rb = nextRun(b);
        if (ra.text != rb.text) return order(ra.text.compare(rb.text));
        // If one side has no digits here, its empty run sorts first, so "item" comes before
        // "item2".
        const int c = !ra.digits.empty() && !rb.digits.empty() ? compareNumbers(ra.digits, rb.digits)
                                                               : order(ra.digits.compare(rb.digits));
        if (c != 0) return c;
        a = ra.rest;
        b = rb.rest;
    }
    return 0;
}

void installStringHelpers(Runtime& rt) {
    using args::text;
    rt.defineFunction("string.starts_with", [](const Values& a) -> Values {
        return {Value(starts_with(text(a, 0, "starts_with"), text(a, 1, "starts_with")))};
    });
    rt.defineFunction("string.ends_with", [](const Values& a) -> Values {
        return {Value(ends_with(text(a, 0, "ends_with"), text(a, 1, "ends_with")))};
    });
    rt.defineFunction("string.contains", [](const Values& a) -> Values {
        // The search starts at position 1 unless told otherwise, and stringFind's results are
        // returned as they are.
        const double init = arg(a, 2).isNil() ? 1 : args::number(a, 2, "contains");
        return stringFind(text(a, 0, "contains"), text(a, 1, "contains"), init, arg(a, 3).truthy());
    });
    rt.defineFunction("string.split", [](const Values& a) -> Values {
        TablePtr out = Table::make();
        for (auto& piece : split(text(a, 0, "split"), text(a, 1, "split"))) out->append(Value(piece));
        return {Value(out)};
    });
    rt.defineFunction("string.naturalCompare", [](const Values& a) -> Values {
        return {Value(naturalCompare(text(a, 0, "naturalCompare"), text(a, 1, "naturalCompare")))};
    });
}

}  // namespace atelier::core
