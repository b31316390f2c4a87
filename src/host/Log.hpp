#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Value.hpp"

namespace atelier::host {

// One thing the engine was asked to do that a real engine would show, play or send away.
struct LogEntry {
    std::string kind;  // "track", "store.request", "text.missing", ...
    std::string text;  // the main argument
    core::Value data;  // further arguments, when any
};

// The host's log: what tests and the `atelier` program read instead of a screen or a network.
class Log {
public:
    void record(std::string kind, std::string text = {}, core::Value data = {});

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<LogEntry> ofKind(std::string_view kind) const;
    std::size_t count(std::string_view kind) const;
    void clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace atelier::host
