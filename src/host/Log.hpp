#pragma once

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
// program read it; nothing in the game reads it back.
class Log {
public:
    explicit Log(core::Runtime& rt);

    // Recorded at the engine's current time.
    void record(std::string_view kind, std::string_view name, std::string_view detail = {});
    void recordAt(double time, std::string_view kind, std::string_view name, std::string_view detail = {});

    const std::vector<LogEntry>& entries() const { return entries_; }
    std::vector<LogEntry> ofKind(std::string_view kind) const;
    void clear() { entries_.clear(); }

private:
    core::Runtime& rt_;
    std::vector<LogEntry> entries_;
};

}  // namespace atelier::host
