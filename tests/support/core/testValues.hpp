#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "core/Table.hpp"

namespace atelier::core {
// Lets GoogleTest show values in failure messages, tables with their contents.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace atelier::core

namespace atelier::testing {

// A value written in the data notation, for expected values: lit("{ x = 1, tags = { 'a' } }").
core::Value lit(std::string_view text);

// A setup or step table written inline: T({{"class", "Sprite"}, {"x", 3}}).
inline core::TablePtr T(std::initializer_list<std::pair<core::Value, core::Value>> entries) { return core::Table::of(entries); }
inline core::TablePtr L(std::initializer_list<core::Value> items) { return core::Table::list(items); }

// A value as the data notation writes it, tables to any depth; a table within itself is "<table>".
std::string shown(const core::Value& v);

// Tables equal by contents, to any depth; other values as `==` has them. A failure shows both.
::testing::AssertionResult sameValue(const core::Value& a, const core::Value& b);

}  // namespace atelier::testing
