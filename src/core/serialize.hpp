#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/Table.hpp"

namespace atelier::core {

class Runtime;

using Visited = std::unordered_set<const Table*>;

// Text in double quotes that the data language reads back as the same text.
std::string quoteText(std::string_view s);
// A number written so that reading it back gives the same number.
std::string numberToSaveText(double n);
// A name key: a letter or underscore, then letters, digits or underscores.
bool isNameKey(std::string_view s);

// One-line texts for messages; a table met again within one call prints "<table>".
std::string tostring(Runtime& rt, const Value& v, Visited& visited);
std::string val_to_str(Runtime& rt, const Value& v, Visited& visited);
std::string key_to_str(Runtime& rt, const Value& k, Visited& visited);
std::string tostring(Runtime& rt, const Value& v);

// Assignment lines that rebuild the value under `name` (the global of that name when value is
// nil). Tables at `compactDepth` and below, or whose handler table says
// `__allowCompactSerialize`, are written as one constructor.
std::string serialize(Runtime& rt, const std::string& name, const Value& value, std::optional<int> compactDepth = std::nullopt,
                      std::optional<std::string> ending = std::nullopt);

struct SerializedTable {
    std::string text;
    std::string error;  // empty when nothing failed
};
// serialize(...) plus a line end; a non-empty path also gets the text, through a temporary
// file renamed into place. For C++ callers only: data never names a file.
SerializedTable serializeTable(Runtime& rt, const std::string& name, const Value& value, const std::filesystem::path& path,
                               std::optional<int> compactDepth = std::nullopt);

// JSON text; raises on a recursive table, a key that is not text or a value JSON cannot hold.
std::string serializeToJSON(const Value& value, bool pretty = false);

// `table.tostring`, `table.val_to_str`, `table.key_to_str`, `serialize` (also `table.serialize`),
// `serializeTable` (text only), `serializeToJSON`.
void installSerializers(Runtime& rt);

}  // namespace atelier::core
