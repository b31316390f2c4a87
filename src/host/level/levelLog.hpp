#pragma once

#include <string>
#include <string_view>

namespace atelier::core {
class Runtime;
class Value;
}

namespace atelier::host {

// Writes one happening of the level simulation (a hint, a floater, a score, a stage) to the
// host's log, where tests and the program read it.
void levelLog(core::Runtime& rt, std::string_view kind, std::string_view name, std::string_view detail = {});
// How the log names a value: an object by its name when it has one, anything else as text.
std::string logName(core::Runtime& rt, const core::Value& v);

}  // namespace atelier::host
