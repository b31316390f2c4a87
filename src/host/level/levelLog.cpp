/*
 * Passes level happenings to the host's log service and picks the text by which a value appears
 * there.
 */
#include "host/level/levelLog.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {

void levelLog(core::Runtime& rt, std::string_view kind, std::string_view name, std::string_view detail) {
    rt.service<Log>().record(kind, name, detail);
}

std::string logName(core::Runtime& rt, const core::Value& v) {
    if (core::Object* o = v.asObject()) {
        const core::Value name = o->get(levelNames::name);
        // An object whose name is missing, empty or not a string falls through to the runtime's
        // text form.
        if (name.isString() && !name.asString().empty()) return name.asString();
    }
    return rt.toText(v);
}

}  // namespace atelier::host
