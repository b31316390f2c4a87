#pragma once

#include <string_view>

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

// Writes one happening of the level simulation (a hint, a floater, a score, a stage) to the
// host's log, where tests and the program read it.
void levelLog(core::Runtime& rt, std::string_view kind, std::string_view name, std::string_view detail = {});

}  // namespace atelier::host
