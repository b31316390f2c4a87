/*
 * Builds the message a content error carries, in the form file:line:column: message near 'text',
 * and turns errors raised while a module runs into content errors that name their file once.
 */
#include "host/content/ContentError.hpp"

namespace atelier::host {
namespace {

std::string located(const std::string& file, const std::string& message, int line, int column, const std::string& near) {
    std::string out = file;
    // A line of 0 means that no place is known, so the column is left out with it.
    if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
    out += ": " + message;
    if (!near.empty() && message.find(near) == std::string::npos) out += " near '" + near + "'";
    return out;
}

}  // namespace

ContentError::ContentError(std::string file, const std::string& message, int line, int column, std::string near)
    : core::Error(located(file, message, line, column, near)),
      file_(std::move(file)),
      line_(line),
      column_(column),
      near_(std::move(near)) {}

// The bool only selects this overload: the text already starts with the file, so it must not go
// through located.
ContentError::ContentError(std::string file, std::string text, bool) : core::Error(text), file_(std::move(file)) {}

ContentError ContentError::wrap(const std::string& file, const std::exception& e) {
    if (const auto* c = dynamic_cast<const ContentError*>(&e)) return *c;
    const std::string text = e.what();
    // Errors from a running module already start with its file and place.
    if (text.rfind(file + ":", 0) == 0) return ContentError(file, text, true);
    return ContentError(file, text);
}

}  // namespace atelier::host
