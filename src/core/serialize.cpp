/*
 * Turns values into text in three forms: assignment lines that rebuild a value under a name,
 * one-line texts for messages, and JSON. For the first, serialize runs a Serializer over the
 * value, sorts the lines it collected and puts those that refer to already written tables last;
 * serializeTable can also send the result to a file. The message functions call one another
 * recursively and share a Visited set, which ends the recursion on cycles. JSONWriter keeps a
 * stack of open tables instead and raises on a cycle. Saved lines and JSON both write finite
 * numbers through numberToSaveText, so they survive a round trip.
 */
#include "core/serialize.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/Runtime.hpp"
#include "core/foundationArgs.hpp"
#include "core/names.hpp"
#include "core/stringHelpers.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::core {
namespace {

// The longest list part that wantsInline lets onto one line: 30 elements still fit, 31 go one to a
// line. Keyed entries do not count towards it.
constexpr std::size_t kInlineLimit = 30;

// These words look like names but cannot be used as bare keys, so isPlainName refuses them: a key
// "end" becomes ["end"], not .end.
bool isReservedWord(std::string_view s) {
    static constexpr std::string_view words[] = {"and",   "break", "do",  "else", "elseif", "end",    "false",
                                                 "for",   "function", "if", "in", "local",  "nil",    "not",
                                                 "or",    "repeat", "return", "then", "true", "until", "while"};
    return std::find(std::begin(words), std::end(words), s) != std::end(words);
}

// The type a data module sees: objects are tables to it.
std::string dataTypeName(const Value& v) { return v.isObject() ? "table" : typeName(v.type()); }

// Diagnostics go where data's `print` goes, when one is installed.
void printLine(Runtime& rt, const std::string& message) {
    // Looked up on each call, so a `print` that data replaces later takes effect at once.
    const Value print = rt.global(names::print);
    if (isCallable(print)) {
        rt.call(print, {Value(message)});
    } else {
        std::cerr << message << '\n';
    }
}

// The elements 1..n before the first hole.
std::size_t listLength(const Table& t) {
    // A hole ends the list: for 1, 2, nil, 4 the result is 2, and the entry at 4 is then written
    // with its key.
    std::size_t n = 0;
    while (n < t.array().size() && !t.array()[n].isNil()) ++n;
    return n;
}

// Tells whether listLength's 1..n already covers this key, so that the keyed pass does not write
// it twice. With n = 3, key 2 is covered, while 2.5 and 4 are not.
bool isListKey(const Value& k, std::size_t n) {
    if (!k.isNumber()) return false;
    const double d = k.asNumber();
    return d >= 1 && d <= static_cast<double>(n) && d == std::floor(d);
}

// Only for booleans and numbers: whatever is not a boolean is read as a number, so callers check
// the type first.
std::string plainText(const Value& v) { return v.isBool() ? (v.asBool() ? "true" : "false") : numberToSaveText(v.asNumber()); }

// Only text, numbers and booleans can be written as a key. For anything else it raises, which ends
// the whole serialize call.
std::string bracketKey(const Value& k) {
    if (k.isString()) return "[" + quoteText(k.asString()) + "]";
    if (k.isNumber() || k.isBool()) return "[" + plainText(k) + "]";
    throw Error("Trying to serialize a key that is a " + dataTypeName(k));
}

bool isPlainName(const Value& k) { return k.isString() && isNameKey(k.asString()) && !isReservedWord(k.asString()); }

// Extends a path by one key: from "t", the key "hp" gives t.hp, 3 gives t[3] and "my key" gives
// t["my key"].
std::string childPath(const std::string& path, const Value& k) {
    return isPlainName(k) ? path + "." + k.asString() : path + bracketKey(k);
}

std::string keyText(const Value& k) { return isPlainName(k) ? k.asString() : bracketKey(k); }

void sortNatural(std::vector<std::string>& lines) {
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        const int c = naturalCompare(a, b);
        // naturalCompare calls "a01" and "a1" equal, so plain text order breaks the tie. The
        // result then does not depend on the order in which the lines were collected.
        return c != 0 ? c < 0 : a < b;
    });
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += separator;
        out += parts[i];
    }
    return out;
}

// Collects the lines for one value. It must be used for a single serialize call, because paths_
// remembers tables by address and by the path they got in that call.
class Serializer {
public:
    Serializer(Runtime& rt, std::optional<int> compactDepth) : rt_(rt), compactDepth_(compactDepth) {}

    // Values of other kinds, such as functions, produce no line here, whereas itemText writes
    // their text in quotes inside a constructor.
    void write(const std::string& path, const Value& v, int depth) {
        if (v.isNumber() || v.isBool()) {
            lines.push_back(path + " = " + plainText(v));
        } else if (v.isString()) {
            lines.push_back(path + " = " + quoteText(v.asString()));
        } else if (const TablePtr& t = v.asTable()) {
            writeTable(path, t, depth);
        }
    }

    std::vector<std::string> lines;
    // Lines that point at a table written under another path: they go last, so that the table
    // exists when they are read back.
    std::vector<std::string> references;

private:
    void writeTable(const std::string& path, const TablePtr& t, int depth) {
        if (auto it = paths_.find(t.get()); it != paths_.end()) {
            references.push_back(path + " = " + it->second);
            return;
        }
        // Recorded before the entries are visited, so a table that holds itself ends as a
        // reference: t with t.self = t gives "t = t or {}" and later "t.self = t". Recording it
        // afterwards would recurse without end.
        paths_.emplace(t.get(), path);
        // Tested before wantsCompact, so an empty table gets this form at any depth and keeps a
        // table that already exists under the path when read back.
        if (t->empty()) {
            lines.push_back(path + " = " + path + " or {}");
            return;
        }
        if (wantsCompact(*t, depth)) {
            lines.push_back(path + " = " + compact(*t, path, 0));
            return;
        }
        lines.push_back(path + " = " + path + " or {}");
        // The child path is built before the value is looked at, so a key that cannot be written
        // raises even when its value would give no line.
        t->forEach([&](const Value& k, const Value& val) { write(childPath(path, k), val, depth + 1); });
    }

    // A non-nil `__allowCompactSerialize` decides alone, in either direction; only without it does
    // the depth count. The root has depth 1, so a compactDepth of 2 writes the root as lines and
    // its sub-tables as constructors.
    bool wantsCompact(const Table& t, int depth) const {
        if (t.handlers()) {
            const Value allow = t.handlers()->get(names::__allowCompactSerialize);
            if (!allow.isNil()) return allow.truthy();
        }
        return compactDepth_ && *compactDepth_ <= depth;
    }

    static bool wantsInline(const Table& t, std::size_t n) {
        // Only an actual false forbids the single line; a missing entry leaves the choice to the
        // tests below.
        if (t.handlers() && t.handlers()->get(names::__allowInlineSerialize).isFalse()) return false;
        if (n > kInlineLimit) return false;
        bool plain = true;
        // One nested table or string, in the list or under a key, is enough to put every entry on
        // its own line.
        t.forEach([&](const Value&, const Value& v) { plain = plain && !v.isTable() && !v.isString(); });
        return plain;
    }

    // The constructor text of a table whose own line starts `indent` tabs in.
    std::string compact(const Table& t, const std::string& path, int indent) {
        // List elements come first without keys, then the remaining entries sorted by key. A table
        // of 1, 2 and x = true becomes "{ 1, 2, x=true, }"; with a string among the values it is
        // spread over lines instead.
        if (t.empty()) return "{}";
        const std::size_t n = listLength(t);
        const bool inlined = wantsInline(t, n);
        std::vector<std::string> items;
        std::vector<std::string> keyed;
        for (std::size_t i = 1; i <= n; ++i) {
            const Value k(static_cast<double>(i));
            // The path is passed along only to be recorded in paths_, so that a later line outside
            // this constructor can refer to the nested table, as in "b = a[1]".
            if (auto text = itemText(t.get(k), path + "[" + std::to_string(i) + "]", indent + 1)) items.push_back(*text);
        }
        t.forEach([&](const Value& k, const Value& v) {
            if (isListKey(k, n)) return;
            const std::string key = keyText(k);
            if (auto text = itemText(v, childPath(path, k), indent + 1)) keyed.push_back(key + (inlined ? "=" : " = ") + *text);
        });
        sortNatural(keyed);
        items.insert(items.end(), keyed.begin(), keyed.end());
        if (items.empty()) return "{}";
        if (inlined) return "{ " + joined(items, ", ") + ", }";
        // Entries sit one tab deeper than the line that opened the table, and the closing brace
        // returns to that line's depth: at indent 0 the entries have one tab and the brace none.
        const std::string inner(static_cast<std::size_t>(indent + 1), '\t');
        std::string out = "{\n";
        for (const auto& item : items) out += inner + item + ",\n";
        return out + std::string(static_cast<std::size_t>(indent), '\t') + "}";
    }

    // Gives the text of one constructor entry, or nullopt when the entry has to be left out.
    std::optional<std::string> itemText(const Value& v, const std::string& path, int indent) {
        if (v.isNumber() || v.isBool()) return plainText(v);
        if (v.isString()) return quoteText(v.asString());
        if (const TablePtr& t = v.asTable()) {
            // A constructor cannot refer to a table written under another path, so a table met
            // before is reported and its entry dropped. This also stops the recursion on cycles.
            if (paths_.count(t.get())) {
                printLine(rt_, "Error: value marked as 'illegal' (" + tostring(rt_, v) + ")");
                return std::nullopt;
            }
            paths_.emplace(t.get(), path);
            return compact(*t, path, indent);
        }
        return quoteText(rt_.toText(v));
    }

    Runtime& rt_;
    std::optional<int> compactDepth_;
    std::unordered_map<const Table*, std::string> paths_;  // tables written, under their first path
};

void appendJSONString(std::string& out, std::string_view s) {
    out += '"';
    for (const char ch : s) {
        // Without the cast, a signed char above 0x7f would be negative, pass the test for control
        // characters and be escaped. As it is, bytes of multi-byte UTF-8 text go out unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// Appends to a single string while walking the value. A writer serves one call: after an error,
// path_ and out keep their partial contents.
class JSONWriter {
public:
    explicit JSONWriter(bool pretty) : pretty_(pretty) {}

    void write(const Value& v, int level) {
        switch (v.type()) {
            case Type::Nil: out += "null"; return;
            case Type::Boolean: out += v.asBool() ? "true" : "false"; return;
            // JSON has no infinities or NaN.
            case Type::Number: out += std::isfinite(v.asNumber()) ? numberToSaveText(v.asNumber()) : "null"; return;
            case Type::String: appendJSONString(out, v.asString()); return;
            case Type::Table: writeTable(v.asTable(), level); return;
            default: throw Error("Cannot serialize a '" + dataTypeName(v) + "' value into JSON");
        }
    }

    std::string out;

private:
    void writeTable(const TablePtr& t, int level) {
        // path_ holds just the tables still open, so this catches a table inside itself, while a
        // table used in two places is written out twice.
        if (std::find(path_.begin(), path_.end(), t.get()) != path_.end())
            throw Error("Trying to save a recursive table into JSON. Impossibru!");
        path_.push_back(t.get());
        // An empty table counts as an array and becomes "[]", never "{}".
        const bool array = is_array(t);
        out += array ? '[' : '{';
        bool firstItem = true;
        // Runs before each entry: it adds the comma for all but the first and, in pretty mode,
        // starts a new line one tab deeper. An empty table never calls it, so firstItem stays true
        // and the brackets close on the same line.
        auto separate = [&] {
            if (!firstItem) out += pretty_ ? ", " : ",";
            firstItem = false;
            if (pretty_) out += "\n" + std::string(static_cast<std::size_t>(level + 1), '\t');
        };
        if (array) {
            for (const Value& v : t->array()) {
                separate();
                write(v, level + 1);
            }
        } else {
            t->forEach([&](const Value& k, const Value& v) {
                // Reached for mixed tables too: one holding 1 and a = 2 is no array, so its key 1
                // raises here.
                if (!k.isString()) throw Error("Cannot serialize a '" + dataTypeName(k) + "' key: '" + k.describe());
                separate();
                appendJSONString(out, k.asString());
                out += pretty_ ? ": " : ":";
                write(v, level + 1);
            });
        }
        if (pretty_ && !firstItem) out += "\n" + std::string(static_cast<std::size_t>(level), '\t');
        out += array ? ']' : '}';
        // Must match the push above, or a second use of the same table would look like recursion.
        path_.pop_back();
    }

    bool pretty_;
    std::vector<const Table*> path_;  // the tables being written, outermost first
};

// Writes next to the target and renames, so a failed write never leaves half a file.
std::string writeFileAtomically(const std::filesystem::path& path, const std::string& text) {
    // The suffix is added to the full name, "save.dat" becoming "save.dat.tmp", so both files
    // share a directory and the rename need not cross file systems.
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        // Binary mode keeps line ends as they are in the text, and trunc discards a temporary file
        // left by an earlier run. The enclosing block closes the file before the rename, which
        // Windows needs.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) return "cannot open " + temp.string();
        f << text;
        // Pushes buffered text out now, so that a full disk shows in the stream state before the
        // target is replaced.
        f.flush();
        if (!f) {
            f.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return "cannot write " + temp.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return "cannot write " + path.string() + ": " + ec.message();
    }
    // An empty text means success, as SerializedTable::error expects.
    return {};
}

// Rounds up and clamps before the cast, since converting a double outside the range of int is
// undefined: 1.2 gives 2 and -7 gives -1, which serialize treats as no compact depth. NaN would
// pass through the clamp, so it is turned away first.
std::optional<int> depthArg(const Values& a, std::size_t i, const char* fn) {
    if (arg(a, i).isNil()) return std::nullopt;
    const double d = std::ceil(args::number(a, i, fn));
    if (std::isnan(d)) return std::nullopt;
    return static_cast<int>(std::clamp(d, -1.0, static_cast<double>(kAllLevels)));
}

// Reads the set from a table's keys and ignores the values. The result is a separate set, so
// tables visited later are not added to the table that data passed in.
Visited visitedArg(const Value& v) {
    Visited out;
    if (const TablePtr& t = v.asTable()) {
        t->forEach([&](const Value& k, const Value&) {
            if (const TablePtr& kt = k.asTable()) out.insert(kt.get());
        });
    }
    return out;
}

}  // namespace

std::string quoteText(std::string_view s) {
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7f) {
                    char buf[8];
                    // Three digits every time, so that a digit following in the text cannot join
                    // the escape: byte 1 and then "2" gives \0012. Unpadded, it would be \12, a
                    // different byte.
                    std::snprintf(buf, sizeof buf, "\\%03u", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += s[i];
                }
        }
    }
    return out + "\"";
}

std::string numberToSaveText(double n) {
    std::string text = numberToString(n);
    // The ordinary text is kept when it reads back exactly. Infinities and NaN leave here as well,
    // since NaN never equals itself and more digits would not help.
    if (!std::isfinite(n) || std::strtod(text.c_str(), nullptr) == n) return text;
    // Takes the fewest digits that read back to the same double; 17 always suffice. The sum 0.1 +
    // 0.2 fails at 15 and 16, which both give 0.3, and ends as 0.30000000000000004.
    for (int precision = 15; precision <= 17; ++precision) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*g", precision, n);
        text = buf;
        if (std::strtod(buf, nullptr) == n) break;
    }
    return text;
}

// Tests ASCII ranges directly, so the locale has no influence. Reserved words pass; code that
// writes names to be read back must use isPlainName.
bool isNameKey(std::string_view s) {
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (s.empty() || !alpha(s.front())) return false;
    return std::all_of(s.begin() + 1, s.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

std::string tostring(Runtime& rt, const Value& v, Visited& visited) {
    const TablePtr& t = v.asTable();
    if (!t) return rt.toText(v);
    // Added before the entries are visited and not removed afterwards, so a table shared by two
    // entries is written in full once and as "<table>" the second time.
    visited.insert(t.get());
    const std::size_t n = listLength(*t);
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < n; ++i) parts.push_back(val_to_str(rt, t->array()[i], visited));
    t->forEach([&](const Value& k, const Value& val) {
        if (!isListKey(k, n)) parts.push_back(key_to_str(rt, k, visited) + "=" + val_to_str(rt, val, visited));
    });
    return "{" + joined(parts, ",") + "}";
}

std::string tostring(Runtime& rt, const Value& v) {
    Visited visited;
    return tostring(rt, v, visited);
}

// Strings are quoted here, inside a table, while tostring leaves a string passed to it directly
// without quotes.
std::string val_to_str(Runtime& rt, const Value& v, Visited& visited) {
    if (v.isString()) return quoteText(v.asString());
    if (const TablePtr& t = v.asTable()) return visited.count(t.get()) ? "<table>" : tostring(rt, v, visited);
    return rt.toText(v);
}

std::string key_to_str(Runtime& rt, const Value& k, Visited& visited) {
    if (k.isString() && isNameKey(k.asString())) return k.asString();
    if (const TablePtr& t = k.asTable(); t && visited.count(t.get())) return "[<table>]";
    return "[" + val_to_str(rt, k, visited) + "]";
}

std::string serialize(Runtime& rt, const std::string& name, const Value& value, std::optional<int> compactDepth,
                      std::optional<std::string> ending) {
    // A negative depth means none. Left in place, -1 would be below every depth and make the whole
    // value compact.
    if (compactDepth && *compactDepth < 0) compactDepth.reset();
    Value v = value;
    if (v.isNil()) v = rt.global(Str(name));
    if (v.isNil()) {
        printLine(rt, "Variable '" + name + "' does not exist");
        return "";
    }
    Serializer s(rt, compactDepth);
    s.write(name, v, 1);
    // Sorting also puts a table's own line before its entries: after the shared path, the space in
    // "t = t or {}" comes before the "." or "[" of "t.x" and "t[1]". Digits count as numbers, so
    // t[2] precedes t[10].
    sortNatural(s.lines);
    sortNatural(s.references);
    s.lines.insert(s.lines.end(), s.references.begin(), s.references.end());
    // Depths 0 and 1 both write the root as one constructor; 0 differs in leaving out the line
    // end, which suits text placed inside other text. An explicit ending overrides either.
    return joined(s.lines, "\n") + ending.value_or(compactDepth == 0 ? "" : "\n");
}

SerializedTable serializeTable(Runtime& rt, const std::string& name, const Value& value, const std::filesystem::path& path,
                               std::optional<int> compactDepth) {
    SerializedTable out{serialize(rt, name, value, compactDepth) + "\n", {}};
    if (!path.empty()) out.error = writeFileAtomically(path, out.text);
    return out;
}

std::string serializeToJSON(const Value& value, bool pretty) {
    JSONWriter w(pretty);
    w.write(value, 0);
    // The move is needed to avoid a copy, because a member of a local object is not moved on
    // return by itself.
    return std::move(w.out);
}

// Most of these functions keep a reference to the runtime, so they must not be called after it is
// gone.
void installSerializers(Runtime& rt) {
    rt.defineFunction("table.tostring", [&rt](const Values& a) -> Values {
        Visited visited = visitedArg(arg(a, 1));
        return {Value(tostring(rt, arg(a, 0), visited))};
    });
    rt.defineFunction("table.val_to_str", [&rt](const Values& a) -> Values {
        Visited visited = visitedArg(arg(a, 1));
        return {Value(val_to_str(rt, arg(a, 0), visited))};
    });
    rt.defineFunction("table.key_to_str", [&rt](const Values& a) -> Values {
        Visited visited = visitedArg(arg(a, 1));
        return {Value(key_to_str(rt, arg(a, 0), visited))};
    });
    auto serializeFn = [&rt](const Values& a) -> Values {
        rt.assertion(arg(a, 0).isString(), "Argument to serialize should be the *name* of a variable");
        // Covers an assertion that returns instead of raising.
        if (!arg(a, 0).isString()) return {Value("")};
        std::optional<std::string> ending;
        if (!arg(a, 3).isNil()) ending = args::text(a, 3, "serialize");
        return {Value(serialize(rt, arg(a, 0).asString(), arg(a, 1), depthArg(a, 2, "serialize"), ending))};
    };
    rt.defineFunction("serialize", serializeFn);
    rt.defineFunction("table.serialize", serializeFn);
    // Data gets the text only; writing files is for the engine's own callers.
    rt.defineFunction("serializeTable", [&rt](const Values& a) -> Values {
        rt.assertion(arg(a, 0).isString(), "Argument to serialize should be the *name* of a variable");
        if (!arg(a, 0).isString()) return {Value("")};
        // The empty path keeps serializeTable from touching any file. The depth is the fourth
        // argument here but the third for `serialize`, because a file name stands between.
        const std::string text = serializeTable(rt, arg(a, 0).asString(), arg(a, 1), {}, depthArg(a, 3, "serializeTable")).text;
        if (arg(a, 2).isString() && !arg(a, 2).asStr().empty()) return {Value(text), Value("serializeTable: files cannot be written from data")};
        return {Value(text)};
    });
    rt.defineFunction("serializeToJSON", [](const Values& a) -> Values { return {Value(serializeToJSON(arg(a, 0), arg(a, 1).truthy()))}; });
}

}  // namespace atelier::core
