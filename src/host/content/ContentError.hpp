#pragma once

#include <exception>
#include <string>

#include "core/Error.hpp"

namespace atelier::host {

// Bad content: names the file (and, for a syntax error, the line, column and the text there).
class ContentError : public core::Error {
public:
    ContentError(std::string file, const std::string& message, int line = 0, int column = 0, std::string near = {});

    // An error raised while a file ran, carrying the file's name once.
    static ContentError wrap(const std::string& file, const std::exception& e);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    int column() const { return column_; }
    const std::string& near() const { return near_; }

private:
    ContentError(std::string file, std::string text, bool);
    std::string file_;
    int line_ = 0;
    int column_ = 0;
    std::string near_;
};

}  // namespace atelier::host
