#include "core/Registry.hpp"
#include "host/Engine.hpp"

namespace atelier::host {

void registerEngineClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<core::Object>("LuaObject");
}

}  // namespace atelier::host
