#include "core/Registry.hpp"
#include "host/Engine.hpp"
#include "host/nodes/nodeClasses.hpp"

namespace atelier::host {

void registerEngineClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<core::Object>("LuaObject");
    registerNodeClasses(rt);
}

}  // namespace atelier::host
