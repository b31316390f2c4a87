/*
 * Tells the runtime's registry which C++ class stands behind each animation class name and which
 * class it extends, with Modifier, itself a LuaObject, at the head of the tree.
 */
#include "host/anim/animClasses.hpp"

#include "core/Runtime.hpp"
#include "host/anim/ModifierAlpha.hpp"
#include "host/anim/ModifierDelay.hpp"
#include "host/anim/ModifierGroup.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/animNames.hpp"

namespace atelier::host {

void registerAnimClasses(core::Runtime& rt) {
    namespace an = animNames;
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<Modifier>(an::Modifier, an::LuaObject);
    reg.defineEngineClass<ModifierRoot>(an::ModifierRoot, an::Modifier);
    reg.defineEngineClass<ModifierGroup>("ModifierGroup", an::Modifier);
    reg.defineEngineClass<ModifierFraction>("ModifierFraction", an::Modifier);
    // Extends ModifierFraction rather than Modifier directly, so that class is registered first.
    reg.defineEngineClass<ModifierAlpha>("ModifierAlpha", "ModifierFraction");
    reg.defineEngineClass<ModifierDelay>("ModifierDelay", an::Modifier);
}

}  // namespace atelier::host
