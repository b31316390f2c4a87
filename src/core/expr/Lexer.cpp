/*
 * Splits expression text into tokens with their byte range, line and column, and raises ParseError
 * at the first malformed one. readToken skips line ends and comments, stamps the token's start,
 * then hands names, numbers and strings to their readers and takes the symbols itself. The readers
 * share pos_, line_ and lineStart_, so code that passes a line end must update all three. A
 * token's text is a view, either into the source or, where escapes or long brackets were decoded,
 * into a string held by decoded_; both must outlive the use of the token.
 */
#include "core/expr/Lexer.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "core/expr/ParseError.hpp"
#include "core/expr/numberText.hpp"

namespace atelier::core::expr {
namespace {

// The reserved word a name is, or Tok::Name: picked by first letter, then compared whole.
Tok reservedWord(std::string_view w) {
    // The shortest reserved words have two letters and the longest, function, has eight. The test
    // also keeps w[0] from being read in an empty name.
    if (w.size() < 2 || w.size() > 8) return Tok::Name;
    auto is = [&w](std::string_view word) { return w == word; };
    switch (w[0]) {
        case 'a': return is("and") ? Tok::And : Tok::Name;
        case 'b': return is("break") ? Tok::Break : Tok::Name;
        case 'd': return is("do") ? Tok::Do : Tok::Name;
        case 'e': return is("else") ? Tok::Else : is("elseif") ? Tok::Elseif : is("end") ? Tok::End : Tok::Name;
        case 'f': return is("false") ? Tok::False : is("for") ? Tok::For : is("function") ? Tok::Function : Tok::Name;
        case 'g': return is("goto") ? Tok::Goto : Tok::Name;
        case 'i': return is("if") ? Tok::If : is("in") ? Tok::In : Tok::Name;
        case 'l': return is("local") ? Tok::Local : Tok::Name;
        case 'n': return is("nil") ? Tok::Nil : is("not") ? Tok::Not : Tok::Name;
        case 'o': return is("or") ? Tok::Or : Tok::Name;
        case 'r': return is("repeat") ? Tok::Repeat : is("return") ? Tok::Return : Tok::Name;
        case 't': return is("then") ? Tok::Then : is("true") ? Tok::True : Tok::Name;
        case 'u': return is("until") ? Tok::Until : Tok::Name;
        case 'w': return is("while") ? Tok::While : Tok::Name;
        default: return Tok::Name;
    }
}

// The most bytes of source that an error message quotes before it cuts the text off with dots.
constexpr std::size_t kNearLimit = 40;

// Eight bytes tested at once: the high bit of each zero byte, exact from the lowest zero byte up
// to the first flagged one, which is all a scan needs.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
// Subtracting can borrow from the next byte: for the two low bytes 0x00, 0x01 both get flagged,
// though the second is not zero. The lowest flag is still right, so callers may use that one
// alone.
constexpr std::uint64_t zeroBytes(std::uint64_t x) { return (x - kOnes) & ~x & kHigh; }

constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }
bool isHexDigit(int c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
constexpr bool isNameStart(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Name characters by byte, for the scan of names: the lexer's busiest loop.
constexpr std::array<bool, 256> kNameChars = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = isNameStart(c) || isDigit(c);
    return table;
}();
// The same set without the digits, which may continue a name but not begin one.
constexpr std::array<bool, 256> kNameStarts = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = isNameStart(c);
    return table;
}();
// peek gives -1 at the end of the text, which must not become an index.
bool isNameChar(int c) { return c >= 0 && kNameChars[static_cast<std::size_t>(c)]; }
// Line ends are left out because they also have to be counted; callers test for them separately.
bool isSpace(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }
// Expects a character that isHexDigit accepts. Setting bit 0x20 turns a capital into a small
// letter: 'F' is 0x46, becomes 0x66, and gives 5 + 10 = 15.
int hexValue(int c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// UTF-8 of a code point, with the old 5- and 6-byte forms for values past U+10FFFF.
void appendUtf8(std::string& out, unsigned long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
        return;
    }
    // Filled from the end, as the last byte is known first. For 0x20AC the loop stores 0xAC, then
    // 0x82, and leaves cp at 2 with limit at 0x0f; the first byte becomes 0xE0 | 2 = 0xE2, so the
    // output is E2 82 AC.
    char buf[8];
    int n = 0;
    unsigned long limit = 0x3f;  // largest value that fits in the first byte
    do {
        buf[7 - n++] = static_cast<char>(0x80 | (cp & 0x3f));
        cp >>= 6;
        limit >>= 1;
    } while (cp > limit);
    buf[7 - n] = static_cast<char>((~limit << 1) | cp);
    out.append(buf + 7 - n, static_cast<std::size_t>(n) + 1);
}

}  // namespace

int Lexer::peek(std::size_t ahead) const {
    const std::size_t i = pos_ + ahead;
    // The cast keeps bytes from 0x80 up positive, so none of them can be mistaken for the -1 that
    // means the end of the text.
    return i < src_.size() ? static_cast<unsigned char>(src_[i]) : -1;
}

void Lexer::advance() { ++pos_; }

void Lexer::newline() {
    const int c = peek();
    advance();
    const int d = peek();
    if (isNewline(d) && d != c) advance();  // \r\n or \n\r count once
    ++line_;
    // Columns are counted from here, so it is set after the whole line end has been passed.
    lineStart_ = pos_;
}

std::string Lexer::nearText(const Token& t) const {
    if (t.type == Tok::Eof) return "<eof>";
    std::string_view text = src_.substr(t.begin, t.end - t.begin);
    // Keeps the message on one line when the token, such as a long string, spans several.
    if (const auto nl = text.find_first_of("\r\n"); nl != std::string_view::npos) text = text.substr(0, nl);
    if (text.size() > kNearLimit) return std::string(text.substr(0, kNearLimit)) + "...";
    return std::string(text);
}

void Lexer::fail(const std::string& message, const Token& at) const {
    const std::string near = nearText(at);
    const std::string shown = at.type == Tok::Eof ? near : "'" + near + "'";
    // The message quotes the text, while ParseError also gets it bare as a separate argument.
    throw ParseError(message + " near " + shown, at.line, at.column, near);
}

void Lexer::failHere(const std::string& message, const Token& start) const {
    Token t = start;
    t.type = Tok::Name;  // any type but Eof: show the text read so far
    // advance does not test the length of the text, so the end is limited here before nearText
    // cuts the source with it.
    t.end = pos_ > src_.size() ? src_.size() : pos_;
    if (t.end == t.begin) t.type = Tok::Eof;
    fail(message, t);
}

void Lexer::skipBlanksAndComments() {
    const char* s = src_.data();
    const std::size_t n = src_.size();
    // The scan runs on a local cursor. pos_ is brought up to date before the bracket functions,
    // which work on it, and read back after a long comment.
    std::size_t p = pos_;
    for (;;) {
        while (p < n && (s[p] == ' ' || s[p] == '\t')) ++p;
        if (p >= n) break;
        const char c = s[p];
        if (c == '\n' || c == '\r') {
            ++p;
            if (p < n && (s[p] == '\n' || s[p] == '\r') && s[p] != c) ++p;  // \r\n or \n\r count once
            ++line_;
            lineStart_ = p;
        } else if (c == '\v' || c == '\f') {
            ++p;
        } else if (c == '-' && p + 1 < n && s[p + 1] == '-') {
            Token start;
            start.begin = p;
            start.line = line_;
            start.column = static_cast<int>(p - lineStart_) + 1;
            pos_ = p + 2;
            if (peek() == '[') {
                // A long bracket right after the dashes makes the comment run to its matching
                // close, over several lines if need be. A single bracket that opens none leaves an
                // ordinary line comment.
                if (const int level = longBracketLevel(); level >= 0) {
                    readLongString(start, level, false);
                    p = pos_;
                    continue;
                }
            }
            // Stops on the line end without taking it, so that the next round counts the line. Two
            // characters are enough here, hence the repeats.
            p = firstOf(pos_, '\n', '\r', '\n', '\r');
        } else {
            break;
        }
    }
    pos_ = p;
}

int Lexer::longBracketLevel() const {
    // Expects pos_ on the first bracket. For [==[ the loop ends with n at 3, which gives level 2;
    // [[ gives level 0, and -1 means that no long bracket starts here.
    std::size_t n = 1;
    while (peek(n) == '=') ++n;
    return peek(n) == '[' ? static_cast<int>(n) - 1 : -1;
}

std::string_view Lexer::keep(std::string text) {
    // Each string has its own allocation, so the view returned stays valid when decoded_ grows.
    decoded_.push_back(std::make_unique<std::string>(std::move(text)));
    return *decoded_.back();
}

void Lexer::readLongString(Token& t, int level, bool keepText) {
    // Passes both brackets and the equals signs between them: four characters for level 2.
    pos_ += static_cast<std::size_t>(level) + 2;
    if (isNewline(peek())) newline();  // a line end right after the bracket is not part of the text
    std::string text;
    for (;;) {
        const int c = peek();
        if (c == -1) failHere(keepText ? "unfinished long string" : "unfinished long comment", t);
        if (c == ']') {
            std::size_t n = 1;
            while (peek(n) == '=') ++n;
            // The levels must agree. At level 1, the text ]]=] gives its first bracket to the
            // content and closes at the second, which works because a failed match passes one
            // character and not the whole run.
            if (peek(n) == ']' && static_cast<int>(n) - 1 == level) {
                pos_ += n + 1;
                if (keepText) t.text = keep(std::move(text));
                return;
            }
        }
        if (isNewline(c)) {
            // A line end in any form is stored as a single \n, so the value does not depend on the
            // platform the text was written on.
            if (keepText) text += '\n';
            newline();
        } else {
            if (keepText) text += static_cast<char>(c);
            advance();
        }
    }
}

void Lexer::readEscape(const Token& t, std::string& out) {
    advance();  // the backslash
    const int c = peek();
    switch (c) {
        case 'a': out += '\a'; advance(); return;
        case 'b': out += '\b'; advance(); return;
        case 'f': out += '\f'; advance(); return;
        case 'n': out += '\n'; advance(); return;
        case 'r': out += '\r'; advance(); return;
        case 't': out += '\t'; advance(); return;
        case 'v': out += '\v'; advance(); return;
        case '\\': case '"': case '\'': out += static_cast<char>(c); advance(); return;
        // A backslash before a line end puts one \n into the string; newline takes a two-character
        // line end whole and counts the line.
        case '\n': case '\r': out += '\n'; newline(); return;
        case 'x': {
            advance();
            int v = 0;
            // Takes exactly two digits: \x414 is the byte 0x41 followed by the character 4.
            for (int i = 0; i < 2; ++i) {
                if (!isHexDigit(peek())) failHere("hexadecimal digit expected", t);
                v = v * 16 + hexValue(peek());
                advance();
            }
            out += static_cast<char>(v);
            return;
        }
        case 'z':
            // Adds nothing to the string and skips blanks and line ends alike, so a string can
            // continue on an indented line.
            advance();
            while (isSpace(peek()) || isNewline(peek())) {
                if (isNewline(peek())) newline(); else advance();
            }
            return;
        case 'u': {
            advance();
            if (peek() != '{') failHere("missing '{' in \\u{xxxx}", t);
            advance();
            if (!isHexDigit(peek())) failHere("hexadecimal digit expected", t);
            unsigned long cp = 0;
            while (isHexDigit(peek())) {
                cp = cp * 16 + static_cast<unsigned long>(hexValue(peek()));
                if (cp > 0x7FFFFFFFul) failHere("UTF-8 value too large", t);
                advance();
            }
            if (peek() != '}') failHere("missing '}' in \\u{xxxx}", t);
            advance();
            appendUtf8(out, cp);
            return;
        }
        case -1: failHere("unfinished string", t);
        default:
            if (isDigit(c)) {
                int v = 0;
                // Stops after three digits or at the first other character: \0651 is the byte 65
                // followed by the character 1.
                for (int i = 0; i < 3 && isDigit(peek()); ++i) {
                    v = v * 10 + (peek() - '0');
                    advance();
                }
                if (v > 255) failHere("decimal escape too large", t);
                out += static_cast<char>(v);
                return;
            }
            // Taken first so that the message shows the character that was wrong.
            advance();
            failHere("invalid escape sequence", t);
    }
}

// The first of the four characters from `from` on, or the end of the text. Eight bytes are
// tested at a time, as strings and comments can be long.
std::size_t Lexer::firstOf(std::size_t from, char a, char b, char c, char d) const {
    const char* s = src_.data();
    const std::size_t n = src_.size();
    std::size_t i = from;
    // The first byte in memory is the lowest in the word just on little-endian machines; on others
    // the byte loop below does the whole scan.
    if constexpr (std::endian::native == std::endian::little) {
        auto spread = [](char ch) { return kOnes * static_cast<unsigned char>(ch); };
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            // Copies the bytes because s + i need not be aligned for a 64-bit read.
            std::memcpy(&w, s + i, 8);
            // The XOR turns a byte equal to the wanted character into zero. When the first match
            // is the third byte, the lowest flagged bit is 23, and 23 / 8 gives the offset 2.
            const std::uint64_t hits = zeroBytes(w ^ spread(a)) | zeroBytes(w ^ spread(b)) | zeroBytes(w ^ spread(c)) | zeroBytes(w ^ spread(d));
            // The lowest flagged byte is always a true hit, and the lowest byte comes first.
            if (hits) return i + static_cast<std::size_t>(std::countr_zero(hits) / 8);
        }
    }
    while (i < n && s[i] != a && s[i] != b && s[i] != c && s[i] != d) ++i;
    return i;
}

void Lexer::readString(Token& t) {
    const int quote = peek();
    advance();
    // A string without escapes is its own source text.
    const std::size_t start = pos_;
    // Up to the quote, an escape or a line end: plain text, its own source.
    const std::size_t i = firstOf(pos_, static_cast<char>(quote), '\\', '\n', '\r');
    pos_ = i;
    // With no escape before the closing quote, the token points into the source and nothing is
    // copied.
    if (i < src_.size() && src_[i] == static_cast<char>(quote)) {
        t.text = src_.substr(start, i - start);
        advance();
        return;
    }
    // Among the places where the scan stops, a backslash alone lets the string go on; a bare line
    // end or the end of the text leaves it unfinished.
    if (i == src_.size() || src_[i] != '\\') failHere("unfinished string", t);
    // From the first escape on, the value differs from its source, so the plain part is copied and
    // the rest is added character by character.
    std::string text(src_.substr(start, pos_ - start));
    for (;;) {
        const int c = peek();
        if (c == -1 || isNewline(c)) failHere("unfinished string", t);
        if (c == quote) {
            advance();
            t.text = keep(std::move(text));
            return;
        }
        if (c == '\\') {
            readEscape(t, text);
        } else {
            text += static_cast<char>(c);
            advance();
        }
    }
}

void Lexer::readNumber(Token& t) {
    // Plain digits, few enough to be exact and not glued to more of a numeral: summed as read.
    {
        const char* s = src_.data();
        // Fifteen digits stay below 2^53, so the sum converts to double exactly. A sixteenth digit
        // counts as a name character in the test below and sends the numeral to the general path,
        // as happens with 1.5, 0x10 and 3e4.
        const std::size_t limit = std::min(src_.size(), pos_ + 15);
        std::size_t i = pos_;
        std::int64_t whole = 0;
        // The subtraction is unsigned and wraps for characters below '0', so d < 10 rejects those
        // on both sides of the digits.
        for (unsigned d; i < limit && (d = static_cast<unsigned char>(s[i]) - unsigned{'0'}) < 10; ++i) whole = whole * 10 + d;
        const int after = i < src_.size() ? static_cast<unsigned char>(s[i]) : -1;
        if (i > pos_ && after != '.' && !isNameChar(after)) {
            pos_ = i;
            t.type = Tok::Number;
            t.number = static_cast<double>(whole);
            return;
        }
    }
    char expo1 = 'e';
    char expo2 = 'E';
    const int first = peek();
    advance();
    // In hexadecimal, e is a digit and p marks the exponent. So 0x1e+2 is the numeral 0x1e
    // followed by a plus and a 2, while 3e+2 is a single numeral.
    if (first == '0' && (peek() == 'x' || peek() == 'X')) {
        expo1 = 'p';
        expo2 = 'P';
        advance();
    }
    // Gathers broadly and leaves the judgement to numeralValue: hex digits and repeated dots pass
    // here even in a decimal numeral. A sign is taken right after an exponent letter and nowhere
    // else, so 3.5-2 stops at the minus.
    for (;;) {
        const int c = peek();
        if (c == expo1 || c == expo2) {
            advance();
            if (peek() == '+' || peek() == '-') advance();
        } else if (isHexDigit(c) || c == '.') {
            advance();
        } else {
            break;
        }
    }
    if (isNameChar(peek())) advance();  // a letter glued on makes the numeral malformed
    const std::optional<double> v = numeralValue(src_.substr(t.begin, pos_ - t.begin));
    if (!v) failHere("malformed number", t);
    t.type = Tok::Number;
    t.number = *v;
}

void Lexer::readName(Token& t) {
    const char* s = src_.data();
    const std::size_t n = src_.size();
    std::size_t end = pos_ + 1;  // the first character is a letter or '_'
    // Four at a time while the text is long enough to need no bound test.
    while (end + 4 <= n && kNameChars[static_cast<unsigned char>(s[end])] && kNameChars[static_cast<unsigned char>(s[end + 1])] &&
           kNameChars[static_cast<unsigned char>(s[end + 2])] && kNameChars[static_cast<unsigned char>(s[end + 3])]) {
        end += 4;
    }
    while (end < n && kNameChars[static_cast<unsigned char>(s[end])]) ++end;
    pos_ = end;
    // Relies on t.begin marking the first character of the name, which readToken sets before the
    // call.
    const std::string_view word(s + t.begin, end - t.begin);
    t.type = reservedWord(word);
    // A reserved word is told by its type alone and carries no text.
    t.text = t.type == Tok::Name ? word : std::string_view();
}

bool Lexer::takeAssignPastBlanks() {
    skipBlanksAndComments();
    // A double equals sign is a comparison and is left in place. The blanks stay skipped even when
    // the answer is false.
    if (peek() != '=' || peek(1) == '=') return false;
    advance();
    return true;
}

void Lexer::readToken(Token& t) {
    // Spaces are already skipped; line ends and comments are rarer.
    if (pos_ < src_.size()) {
        // The caller must have passed spaces and tabs: one left here would end in the default case
        // as an unexpected symbol.
        const char c = src_[pos_];
        if (c == '\n' || c == '\r' || c == '\v' || c == '\f' || (c == '-' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '-')) {
            skipBlanksAndComments();
            // What follows the comment may be a symbol; a true answer means that t is complete and
            // the work below is not needed.
            if (readSymbol(t)) return;
        }
    }
    // Set after the skipping, because the readers and the error messages take the token to start
    // here. The column counts bytes from 1.
    t.begin = pos_;
    t.line = line_;
    t.column = static_cast<int>(pos_ - lineStart_) + 1;
    t.number = 0;
    const int c = peek();
    // Names first: the most common token after the symbols.
    if (c >= 0 && kNameStarts[static_cast<std::size_t>(c)]) {
        readName(t);
        t.end = pos_;
        return;
    }
    t.type = Tok::Eof;
    t.text = {};
    auto single = [&](Tok type, std::size_t length = 1) {
        t.type = type;
        pos_ += length;
    };
    switch (c) {
        case -1: t.type = Tok::Eof; break;
        case '+': single(Tok::Plus); break;
        case '-': single(Tok::Minus); break;
        case '*': single(Tok::Star); break;
        case '%': single(Tok::Percent); break;
        case '^': single(Tok::Caret); break;
        case '#': single(Tok::Hash); break;
        case '(': single(Tok::LParen); break;
        case ')': single(Tok::RParen); break;
        case '{': single(Tok::LBrace); break;
        case '}': single(Tok::RBrace); break;
        case ']': single(Tok::RBracket); break;
        case ';': single(Tok::Semicolon); break;
        case ',': single(Tok::Comma); break;
        case ':': single(Tok::Colon); break;
        case '/': peek(1) == '/' ? single(Tok::DoubleSlash, 2) : single(Tok::Slash); break;
        case '=': peek(1) == '=' ? single(Tok::Eq, 2) : single(Tok::Assign); break;
        case '<': peek(1) == '=' ? single(Tok::Le, 2) : single(Tok::Lt); break;
        case '>': peek(1) == '=' ? single(Tok::Ge, 2) : single(Tok::Gt); break;
        case '~':
            if (peek(1) != '=') {
                // Passed before failing so that the message shows the symbol; with nothing read,
                // failHere would report the end of the text.
                advance();
                failHere("unexpected symbol", t);
            }
            single(Tok::Ne, 2);
            break;
        case '.':
            // The longest match is tried first: three dots, then two, then a dot that begins a
            // numeral such as .5, and last a dot alone.
            if (peek(1) == '.') {
                peek(2) == '.' ? single(Tok::Dots, 3) : single(Tok::Concat, 2);
            } else if (isDigit(peek(1))) {
                readNumber(t);
            } else {
                single(Tok::Dot);
            }
            break;
        case '[': {
            const int level = longBracketLevel();
            if (level >= 0) {
                t.type = Tok::String;
                readLongString(t, level, true);
            } else if (peek(1) == '=') {
                // A bracket and an equals sign without a second bracket, as in [=x, opens no long
                // string and cannot begin an index either.
                advance();
                failHere("invalid long string delimiter", t);
            } else {
                single(Tok::LBracket);
            }
            break;
        }
        case '"':
        case '\'':
            t.type = Tok::String;
            readString(t);
            break;
        default:
            if (isDigit(c)) {
                readNumber(t);
            } else if (isNameStart(c)) {
                readName(t);
            } else {
                advance();
                failHere("unexpected symbol", t);
            }
    }
    // The readers and single both leave pos_ just past the token, so this one line closes the
    // range for all of them.
    t.end = pos_;
}

}  // namespace atelier::core::expr
