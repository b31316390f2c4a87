#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace atelier::core {

class Runtime;

bool starts_with(std::string_view s, std::string_view prefix);
bool ends_with(std::string_view s, std::string_view suffix);
// The pieces between occurrences of a literal separator; a separator at the very start adds no
// piece, one at the end adds an empty last piece; an empty separator gives no pieces.
std::vector<std::string> split(std::string_view s, std::string_view separator);
// -1, 0 or 1, comparing runs of digits as numbers: "item2" < "item10".
int naturalCompare(std::string_view a, std::string_view b);

// `string.starts_with`, `string.ends_with`, `string.contains`, `string.split`, `string.naturalCompare`.
void installStringHelpers(Runtime& rt);

}  // namespace atelier::core
