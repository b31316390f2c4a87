#pragma once

#include <cstdint>
#include <string>

#include "core/Table.hpp"

namespace atelier::host {

// Typed reads of a saved table: an absent key gives the fallback, a value of the wrong kind
// raises an error naming the key and the value, so a damaged save is never half believed.
std::int64_t readWhole(const core::TablePtr& t, const char* key, std::int64_t fallback);
int readInt(const core::TablePtr& t, const char* key, int fallback);
double readNumber(const core::TablePtr& t, const char* key, double fallback);
bool readBool(const core::TablePtr& t, const char* key, bool fallback);
std::string readText(const core::TablePtr& t, const char* key, const std::string& fallback);
// A table, or null when absent.
core::TablePtr readTable(const core::TablePtr& t, const char* key);

}  // namespace atelier::host
