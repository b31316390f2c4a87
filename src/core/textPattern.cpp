/*
 * Matches text against patterns by backtracking. findPattern tries one start after another and
 * hands each to Matcher::match, which walks the pattern and calls itself through the expand and
 * capture helpers whenever the rest of the pattern has to be tried. Those helpers undo their
 * change to the shared capture list when the rest fails, so a successful match leaves just the
 * captures that belong to it. Positions are 0-based inside; stringFind turns them into the 1-based
 * values the data language gets and skips the matcher for literal searches.
 */
#include "core/textPattern.hpp"

#include <cctype>
#include <string>

#include "core/Error.hpp"

namespace atelier::core {
namespace {

constexpr char kEscape = '%';
// Limits nested match calls, not pattern length: plain items are handled in a loop, while captures
// and repeated items run the rest of the pattern one call deeper.
constexpr int kMaxDepth = 200;
constexpr std::size_t kMaxCaptures = 32;
constexpr std::size_t kFail = static_cast<std::size_t>(-1);
// Shares its value with kFail without a clash: this one is stored only as a capture length, kFail
// is returned only as a text position.
constexpr std::size_t kUnfinished = static_cast<std::size_t>(-1);
constexpr std::size_t kPosition = static_cast<std::size_t>(-2);

bool classMatches(unsigned char c, unsigned char cl) {
    bool res;
    switch (std::tolower(cl)) {
        case 'a': res = std::isalpha(c); break;
        case 'c': res = std::iscntrl(c); break;
        case 'd': res = std::isdigit(c); break;
        case 'g': res = std::isgraph(c); break;
        case 'l': res = std::islower(c); break;
        case 'p': res = std::ispunct(c); break;
        case 's': res = std::isspace(c); break;
        case 'u': res = std::isupper(c); break;
        case 'w': res = std::isalnum(c); break;
        case 'x': res = std::isxdigit(c); break;
        // An escaped character that names no class stands for itself, so %. matches a dot; this
        // returns before the complement below can apply.
        default: return cl == c;
    }
    // An upper-case class letter means the complement: %D accepts whatever %d rejects.
    return std::isupper(cl) ? !res : res;
}

class Matcher {
public:
    Matcher(std::string_view s, std::string_view p) : s_(s), p_(p) {}

    std::size_t match(std::size_t s, std::size_t p);
    std::vector<PatternCapture> captures() const {
        std::vector<PatternCapture> out;
        for (const auto& c : caps_) {
            // Reached when the whole pattern matched but a '(' never met its ')'.
            if (c.length == kUnfinished) throw Error("unfinished capture");
            out.push_back({c.length == kPosition, c.start, c.length == kPosition ? 0 : c.length});
        }
        return out;
    }
    void reset() {
        caps_.clear();
        depth_ = 0;
    }

private:
    struct Cap {
        std::size_t start;
        std::size_t length;
    };

    // Bytes are read as unsigned because the ctype functions do not accept arbitrary negative
    // values, and so that set ranges compare by byte value.
    unsigned char pat(std::size_t p) const { return static_cast<unsigned char>(p_[p]); }
    unsigned char src(std::size_t s) const { return static_cast<unsigned char>(s_[s]); }

    // Returns the index just past the single item at p: a character, an escape pair or a whole
    // set. A quantifier, if there is one, sits at that index.
    std::size_t classEnd(std::size_t p) const {
        const unsigned char c = pat(p++);
        if (c == kEscape) {
            if (p >= p_.size()) throw Error("malformed pattern (ends with '%')");
            return p + 1;
        }
        if (c == '[') {
            if (p < p_.size() && pat(p) == '^') ++p;
            // The body runs before the test for ']', so a ']' directly after '[' or '[^' is an
            // ordinary member: in []a] the set ends at the second ']'. Running off the pattern
            // loops back into the throw.
            do {
                if (p >= p_.size()) throw Error("malformed pattern (missing ']')");
                if (pat(p++) == kEscape && p < p_.size()) ++p;
            } while (p >= p_.size() || pat(p) != ']');
            return p + 1;
        }
        return p;
    }

    // p at '[', ec at the closing ']'.
    bool bracketMatches(unsigned char c, std::size_t p, std::size_t ec) const {
        bool sig = true;
        if (pat(p + 1) == '^') {
            sig = false;
            ++p;
        }
        while (++p < ec) {
            if (pat(p) == kEscape) {
                ++p;
                if (classMatches(c, pat(p))) return sig;
            } else if (p + 2 < ec && pat(p + 1) == '-') {
                if (pat(p) <= c && c <= pat(p + 2)) return sig;
                p += 2;
            } else if (pat(p) == c) {
                return sig;
            }
        }
        return !sig;
    }

    // False at the end of the text, which is what stops the expand loops.
    bool singleMatches(std::size_t s, std::size_t p, std::size_t ep) const {
        if (s >= s_.size()) return false;
        const unsigned char c = src(s);
        switch (pat(p)) {
            case '.': return true;
            case kEscape: return classMatches(c, pat(p + 1));
            case '[': return bracketMatches(c, p, ep - 1);
            default: return pat(p) == c;
        }
    }

    // Greedy: takes as many items as fit, then gives them back one by one until the rest matches.
    // For a*ab on "aaab" it takes three, fails to find "ab" at 3, gives one back and ends at 4.
    std::size_t maxExpand(std::size_t s, std::size_t p, std::size_t ep) {
        std::size_t i = 0;
        while (singleMatches(s + i, p, ep)) ++i;
        for (;;) {
            const std::size_t r = match(s + i, ep + 1);
            if (r != kFail) return r;
            if (i == 0) return kFail;
            --i;
        }
    }

    // Lazy: tries the rest first and takes one more item only when that fails.
    std::size_t minExpand(std::size_t s, std::size_t p, std::size_t ep) {
        for (;;) {
            const std::size_t r = match(s, ep + 1);
            if (r != kFail) return r;
            if (!singleMatches(s, p, ep)) return kFail;
            ++s;
        }
    }

    // The capture is pushed before the rest is matched, so that a later ')' or back reference can
    // see it, and is popped again if the rest fails.
    std::size_t startCapture(std::size_t s, std::size_t p, std::size_t what) {
        if (caps_.size() >= kMaxCaptures) throw Error("too many captures");
        caps_.push_back({s, what});
        const std::size_t r = match(s, p);
        if (r == kFail) caps_.pop_back();
        return r;
    }

    std::size_t endCapture(std::size_t s, std::size_t p) {
        // Closes the innermost capture still open; position captures carry kPosition and are
        // passed over.
        std::size_t open = caps_.size();
        while (open > 0 && caps_[open - 1].length != kUnfinished) --open;
        if (open == 0) throw Error("invalid pattern capture");
        Cap& cap = caps_[open - 1];
        cap.length = s - cap.start;
        const std::size_t r = match(s, p);
        // Indexed afresh, since the nested match may have grown the vector and left the reference
        // above dangling. Reopening the capture lets another attempt close it elsewhere.
        if (r == kFail) caps_[open - 1].length = kUnfinished;
        return r;
    }

    // Here p is at the first of the two delimiters. With %b() on "(a(b))c" the depth goes 1, 2, 1,
    // 0 and the result is 6, just past the outer ')'.
    std::size_t matchBalance(std::size_t s, std::size_t p) const {
        if (p + 1 >= p_.size()) throw Error("malformed pattern (missing arguments to '%b')");
        if (s >= s_.size() || src(s) != pat(p)) return kFail;
        const unsigned char open = pat(p);
        const unsigned char close = pat(p + 1);
        int depth = 1;
        while (++s < s_.size()) {
            // The closing delimiter is tested first, so a pair of equal delimiters ends at its
            // second occurrence.
            if (src(s) == close) {
                if (--depth == 0) return s + 1;
            } else if (src(s) == open) {
                ++depth;
            }
        }
        return kFail;
    }

    std::size_t matchBackReference(std::size_t s, unsigned char digit) const {
        const std::size_t l = static_cast<std::size_t>(digit - '1');
        if (digit < '1' || l >= caps_.size() || caps_[l].length == kUnfinished)
            throw Error(std::string("invalid capture index %") + static_cast<char>(digit));
        const Cap& cap = caps_[l];
        if (cap.length == kPosition) return kFail;
        // The length check comes first because substr would shorten the piece at the end of the
        // text; s never exceeds the size, so the subtraction cannot wrap.
        if (s_.size() - s >= cap.length && s_.compare(cap.start, cap.length, s_.substr(s, cap.length)) == 0) return s + cap.length;
        return kFail;
    }

    std::string_view s_;
    std::string_view p_;
    // In order of their opening brackets, so index 0 is %1; position captures take a number too.
    std::vector<Cap> caps_;
    int depth_ = 0;
};

// Returns the end of the match that starts at s for the pattern from p on, or kFail. Reaching the
// end of the pattern is success, wherever the text stands.
std::size_t Matcher::match(std::size_t s, std::size_t p) {
    struct Depth {
        int& d;
        explicit Depth(int& depth) : d(depth) {
            if (++d > kMaxDepth) throw Error("pattern too complex");
        }
        // Runs on every way out, exceptions included, so the count always equals the calls in
        // progress.
        ~Depth() { --d; }
    } depth(depth_);
    while (p < p_.size()) {
        switch (pat(p)) {
            case '(':
                if (p + 1 < p_.size() && pat(p + 1) == ')') return startCapture(s, p + 2, kPosition);
                return startCapture(s, p + 1, kUnfinished);
            case ')': return endCapture(s, p + 1);
            case '$':
                // Only a '$' at the very end is an anchor; elsewhere it falls through to an
                // ordinary character.
                if (p + 1 == p_.size()) return s == s_.size() ? s : kFail;
                break;
            case kEscape:
                if (p + 1 < p_.size()) {
                    const unsigned char next = pat(p + 1);
                    if (next == 'b') {
                        s = matchBalance(s, p + 2);
                        if (s == kFail) return kFail;
                        p += 4;
                        continue;
                    }
                    if (next == 'f') {
                        p += 2;
                        if (p >= p_.size() || pat(p) != '[') throw Error("missing '[' after '%f' in pattern");
                        const std::size_t ep = classEnd(p);
                        // Both ends of the text count as '\0', so %f[%w] matches before a word
                        // that opens the text. The frontier consumes nothing: only p moves.
                        const unsigned char before = s == 0 ? '\0' : src(s - 1);
                        const unsigned char at = s < s_.size() ? src(s) : '\0';
                        if (bracketMatches(before, p, ep - 1) || !bracketMatches(at, p, ep - 1)) return kFail;
                        p = ep;
                        continue;
                    }
                    if (std::isdigit(next)) {
                        s = matchBackReference(s, next);
                        if (s == kFail) return kFail;
                        p += 2;
                        continue;
                    }
                }
                break;
            default: break;
        }
        const std::size_t ep = classEnd(p);
        const unsigned char quant = ep < p_.size() ? pat(ep) : '\0';
        if (!singleMatches(s, p, ep)) {
            // These quantifiers allow zero items, so a mismatch skips the item and its quantifier
            // rather than failing.
            if (quant == '*' || quant == '?' || quant == '-') {
                p = ep + 1;
                continue;
            }
            return kFail;
        }
        switch (quant) {
            case '?': {
                // Tries with the item first; if the rest then fails, the loop goes on without it
                // from the same s.
                const std::size_t r = match(s + 1, ep + 1);
                if (r != kFail) return r;
                p = ep + 1;
                continue;
            }
            // One item has already matched, which is the minimum for '+', so the expansion begins
            // after it.
            case '+': return maxExpand(s + 1, p, ep);
            case '*': return maxExpand(s, p, ep);
            case '-': return minExpand(s, p, ep);
            default:
                ++s;
                p = ep;
        }
    }
    return s;
}

bool hasSpecials(std::string_view p) { return p.find_first_of("^$*+?.([%-") != std::string_view::npos; }

}  // namespace

std::optional<PatternMatch> findPattern(std::string_view text, std::string_view pattern, std::size_t from) {
    const bool anchored = !pattern.empty() && pattern.front() == '^';
    Matcher m(text, pattern);
    // Includes s equal to the size, where an empty match is still possible. An anchored pattern is
    // tried at `from` only, not at the start of the text.
    for (std::size_t s = from; s <= text.size(); ++s) {
        m.reset();
        const std::size_t e = m.match(s, anchored ? 1 : 0);
        if (e != kFail) return PatternMatch{s, e, m.captures()};
        if (anchored) break;
    }
    return std::nullopt;
}

Values stringFind(std::string_view text, std::string_view pattern, double init, bool plain) {
    const auto len = static_cast<double>(text.size());
    // A negative init counts back from the end: -2 in a text of 5 gives 4, the second last
    // character. Whatever still lies before the text becomes 1.
    double start = init < 0 ? len + init + 1 : init;
    if (start < 1) start = 1;
    if (start > len + 1) return {Value()};
    const auto from = static_cast<std::size_t>(start) - 1;
    if (plain || !hasSpecials(pattern)) {
        const std::size_t at = text.find(pattern, from);
        if (at == std::string_view::npos) return {Value()};
        return {Value(static_cast<double>(at + 1)), Value(static_cast<double>(at + pattern.size()))};
    }
    const auto found = findPattern(text, pattern, from);
    if (!found) return {Value()};
    // The exclusive 0-based end is the same number as the inclusive 1-based one: bytes 2 to 4 have
    // end 5 and are reported as 3 and 5.
    Values out{Value(static_cast<double>(found->start + 1)), Value(static_cast<double>(found->end))};
    for (const auto& c : found->captures) {
        if (c.position) {
            out.emplace_back(static_cast<double>(c.start + 1));
        } else {
            out.emplace_back(text.substr(c.start, c.length));
        }
    }
    return out;
}

}  // namespace atelier::core
