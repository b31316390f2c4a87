#include "core/Registry.hpp"
#include "host/Engine.hpp"
#include "host/profile/profileClasses.hpp"

namespace atelier::host {

void registerEngineClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<core::Object>("LuaObject");
    registerProfileClasses(rt);
}

}  // namespace atelier::host
