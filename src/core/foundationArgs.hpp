#pragma once

#include <cstddef>
#include <string>

#include "core/Function.hpp"
#include "core/Table.hpp"

// Argument checks for the foundation functions reachable from data: a wrong argument raises
// an error naming the function and the position, never a crash.
namespace atelier::core::args {

[[noreturn]] void bad(std::size_t i, const char* fn, const char* expected, const Value& got);

const TablePtr& table(const Values& a, std::size_t i, const char* fn);
double number(const Values& a, std::size_t i, const char* fn);
// Texts, and numbers turned into text, as the text operations take them.
std::string text(const Values& a, std::size_t i, const char* fn);

}  // namespace atelier::core::args
