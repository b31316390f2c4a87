#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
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

// Splits a source text into tokens, skipping blanks and comments. Raises ParseError.
class Lexer {
public:
    explicit Lexer(std::string_view source) : src_(source) {}

    Token next();
    std::string_view source() const { return src_; }

    // The text shown after "near" for a token: its source text, or <eof>.
    std::string nearText(const Token& t) const;
    [[noreturn]] void fail(const std::string& message, const Token& at) const;

private:
    int peek(std::size_t ahead = 0) const;
    void advance();
    void newline();
    bool isNewline(int c) const { return c == '\n' || c == '\r'; }
    void skipBlanksAndComments();
    // The level of a long bracket `[==[` at the current position, or -1.
    int longBracketLevel() const;
    void readLongString(Token& t, int level, bool keepText);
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
