#include "host/Log.hpp"

#include <algorithm>

namespace atelier::host {

void Log::record(std::string kind, std::string text, core::Value data) {
    entries_.push_back(LogEntry{std::move(kind), std::move(text), std::move(data)});
}

std::vector<LogEntry> Log::ofKind(std::string_view kind) const {
    std::vector<LogEntry> out;
    for (const LogEntry& e : entries_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

std::size_t Log::count(std::string_view kind) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.kind == kind; }));
}

}  // namespace atelier::host
