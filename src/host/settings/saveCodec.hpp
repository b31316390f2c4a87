#pragma once

#include <string>
#include <string_view>

#include "core/Runtime.hpp"

namespace atelier::host {

// A save file's text: one assignment "<name> = { ... }" of a table made of literals.
std::string encodeSave(core::Runtime& rt, const std::string& name, const core::TablePtr& table);
// Reads it back in the literal-only mode: no names, no calls. Raises an error saying what is wrong.
core::TablePtr decodeSave(std::string_view text, std::string_view name);

}  // namespace atelier::host
