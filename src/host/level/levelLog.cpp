#include "host/level/levelLog.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"

namespace atelier::host {

void levelLog(core::Runtime& rt, std::string_view kind, std::string_view name, std::string_view detail) {
    rt.service<Log>().record(kind, name, detail);
}

}  // namespace atelier::host
