/*
 * Turns log entries into lines through a listener that appends to the caller's string, which the
 * caller later writes out and empties.
 */
#include "app/logText.hpp"

#include <cmath>

#include "core/Value.hpp"

namespace atelier::app {

void gatherLog(host::Log& log, std::string& text, bool (*shown)(const std::string& kind), bool timed) {
    log.addListener([&text, shown, timed](const host::LogEntry& e) {
        if (!shown(e.kind)) return;
        // The time is rounded to whole milliseconds: 1199.6 gives "1200 ms".
        text += timed ? core::numberToString(std::round(e.time)) + " ms  " : std::string("  ");
        text += e.kind + " " + e.name + (e.detail.empty() ? "" : " " + e.detail) + "\n";
    });
}

void flushLog(std::ostream& out, std::string& text) {
    out << text;
    text.clear();
}

}  // namespace atelier::app
