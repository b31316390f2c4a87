#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace atelier::core::expr {

enum class Tok : std::uint8_t {
    Eof, Name, Number, String,
    // reserved words
    And, Break, Do, Else, Elseif, End, False, For, Function, Goto, If, In, Local, Nil, Not, Or,
    Repeat, Return, Then, True, Until, While,
    // symbols
    Plus, Minus, Star, Slash, DoubleSlash, Percent, Caret, Hash, Concat, Dots, Eq, Ne, Lt, Le, Gt,
    Ge, Assign, LParen, RParen, LBrace, RBrace, LBracket, RBracket, Semicolon, Colon, Comma, Dot,
};

struct Token {
    Tok type = Tok::Eof;
    std::size_t begin = 0;  // source range of the token
    std::size_t end = 0;
    int line = 1;
    int column = 1;
    double number = 0;
    // A name, or the decoded string: a view of the source, or of a text the lexer keeps for as
    // long as it lives when decoding changed it. Tokens are copied freely, so they own nothing.
    std::string_view text;
};

// The symbols one character always makes, by character; Eof for every other.
inline constexpr std::array<Tok, 256> kSymbols = [] {
    std::array<Tok, 256> table{};
    const std::pair<char, Tok> symbols[] = {
        {'+', Tok::Plus}, {'*', Tok::Star}, {'%', Tok::Percent}, {'^', Tok::Caret}, {'#', Tok::Hash},
        {'(', Tok::LParen}, {')', Tok::RParen}, {'{', Tok::LBrace}, {'}', Tok::RBrace}, {']', Tok::RBracket},
        {';', Tok::Semicolon}, {',', Tok::Comma}, {':', Tok::Colon}, {'=', Tok::Assign},
    };
    for (const auto& [c, type] : symbols) table[static_cast<unsigned char>(c)] = type;
    return table;
}();

// Splits a source text into tokens, skipping blanks and comments. Raises ParseError.
class Lexer {
public:
    explicit Lexer(std::string_view source) : src_(source) {}

    // Reads the next token into `t`. A symbol's text and number are left as they were: only
    // names, strings and numerals have them. Symbols, most of the tokens of data, are read here.
    void next(Token& t) {
        const std::size_t n = src_.size();
        std::size_t p = pos_;
        while (p < n && (src_[p] == ' ' || src_[p] == '\t')) ++p;
        pos_ = p;
        if (!readSymbol(t)) readToken(t);
    }
    // Whether the next token is a lone `=`; if so it is read past. Blanks and comments before it
    // are skipped either way, as reading the next token would.
    bool takeAssign() {
        std::size_t p = pos_;
        const std::size_t n = src_.size();
        while (p < n && (src_[p] == ' ' || src_[p] == '\t')) ++p;
        pos_ = p;
        if (p == n) return false;
        const char c = src_[p];
        if (c == '=') {
            if (p + 1 < n && src_[p + 1] == '=') return false;
            pos_ = p + 1;
            return true;
        }
        if (c != '\n' && c != '\r' && c != '\v' && c != '\f' && c != '-') return false;
        return takeAssignPastBlanks();
    }
    // Where reading stands: the end of the last token read.
    std::size_t offset() const { return pos_; }
    std::string_view source() const { return src_; }

    // The text shown after "near" for a token: its source text, or <eof>.
    std::string nearText(const Token& t) const;
    [[noreturn]] void fail(const std::string& message, const Token& at) const;

private:
    bool takeAssignPastBlanks();
    void readToken(Token& t);
    // A one-character symbol at pos_ (but not the start of `==`), read into `t`.
    bool readSymbol(Token& t) {
        if (pos_ >= src_.size()) return false;
        const Tok type = kSymbols[static_cast<unsigned char>(src_[pos_])];
        if (type == Tok::Eof || (type == Tok::Assign && pos_ + 1 < src_.size() && src_[pos_ + 1] == '=')) return false;
        t.type = type;
        t.begin = pos_;
        t.line = line_;
        t.column = static_cast<int>(pos_ - lineStart_) + 1;
        t.end = ++pos_;
        return true;
    }
    int peek(std::size_t ahead = 0) const;
    void advance();
    void newline();
    bool isNewline(int c) const { return c == '\n' || c == '\r'; }
    void skipBlanksAndComments();
    // The level of a long bracket `[==[` at the current position, or -1.
    int longBracketLevel() const;
    void readLongString(Token& t, int level, bool keepText);
    std::size_t firstOf(std::size_t from, char a, char b, char c, char d) const;
    void readString(Token& t);
    void readEscape(const Token& t, std::string& out);
    // Keeps a decoded text for the tokens that view it.
    std::string_view keep(std::string text);
    void readNumber(Token& t);
    void readName(Token& t);
    [[noreturn]] void failHere(const std::string& message, const Token& start) const;

    std::string_view src_;
    std::vector<std::unique_ptr<std::string>> decoded_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t lineStart_ = 0;
};

}  // namespace atelier::core::expr
