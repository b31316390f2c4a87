#pragma once

#include <string>
#include <utility>

#include "core/Error.hpp"

namespace atelier::core::expr {

// A parse error with the place it was found (1-based line and column) and the bad text.
class ParseError : public Error {
public:
    ParseError(const std::string& message, int line, int column, std::string near)
        : Error(message), line_(line), column_(column), near_(std::move(near)) {}
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& near() const { return near_; }

private:
    int line_;
    int column_;
    std::string near_;
};

}  // namespace atelier::core::expr
