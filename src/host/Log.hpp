#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// One thing the engine was asked to make heard or seen: a sound, a particle burst, a movie,
// music. `time` is the engine time in ms at which it happened; `detail` carries the rest
// (a volume, a particle library).
struct LogEntry {
    std::string kind;
    std::string name;
    double time = 0;
    std::string detail;
};

// The host's record of everything that would reach the player's eyes and ears. Tests and the
// program read it; nothing in the game reads it back. It keeps the latest entries only (an
// engine plays on for shift after shift); whoever wants every entry listens as they come.
class Log {
public:
    // How many of the latest entries are kept.
    static constexpr std::size_t kWindow = 4096;
    using Listener = std::function<void(const LogEntry&)>;

    explicit Log(core::Runtime& rt);

    // Recorded at the engine's current time.
    void record(std::string_view kind, std::string_view name, std::string_view detail = {});
    void recordAt(double time, std::string_view kind, std::string_view name, std::string_view detail = {});

    // The latest entries, oldest first.
    const std::deque<LogEntry>& entries() const { return entries_; }
    std::vector<LogEntry> ofKind(std::string_view kind) const;
    void clear() { entries_.clear(); }
    // Called with each entry recorded from now on, after the entries kept so far.
    void addListener(Listener listener);

private:
    core::Runtime& rt_;
    std::deque<LogEntry> entries_;
    std::vector<Listener> listeners_;
};

}  // namespace atelier::host
