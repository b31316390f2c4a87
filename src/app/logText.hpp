#pragma once

#include <ostream>
#include <string>

#include "host/Log.hpp"

namespace atelier::app {

// Gathers into `text`, as they are recorded, the log entries of the kinds `shown` accepts: the
// log itself keeps only its latest entries. `text` must outlive the log. Timed lines start with
// the engine time ("1200 ms  story start"), untimed ones with two spaces.
void gatherLog(host::Log& log, std::string& text, bool (*shown)(const std::string& kind), bool timed);

// Writes what was gathered and starts again.
void flushLog(std::ostream& out, std::string& text);

}  // namespace atelier::app
