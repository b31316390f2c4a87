/*
 * Keeps a bounded list of entries and passes each new one to the listeners as it is recorded.
 */
#include "host/Log.hpp"

#include "core/Runtime.hpp"
#include "host/Frame.hpp"

namespace atelier::host {

Log::Log(core::Runtime& rt) : rt_(rt) {}

void Log::record(std::string_view kind, std::string_view name, std::string_view detail) {
    recordAt(rt_.service<Frame>().now(), kind, name, detail);
}

void Log::recordAt(double time, std::string_view kind, std::string_view name, std::string_view detail) {
    entries_.push_back(LogEntry{std::string(kind), std::string(name), time, std::string(detail)});
    for (const Listener& l : listeners_) l(entries_.back());
    // Trimmed after the listeners ran: the 4097th entry is delivered, then the oldest is dropped.
    if (entries_.size() > kWindow) entries_.pop_front();
}

void Log::addListener(Listener listener) {
    // Replayed before joining the list, so the listener gets the kept entries first, in order.
    for (const LogEntry& e : entries_) listener(e);
    listeners_.push_back(std::move(listener));
}

std::vector<LogEntry> Log::ofKind(std::string_view kind) const {
    std::vector<LogEntry> out;
    for (const LogEntry& e : entries_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

}  // namespace atelier::host
