/*
 * Registers the engine's classes with the runtime, one group after another. LuaObject comes first
 * because later groups name it as their base, as registerEventClasses does for Event and
 * EventManager; EventBar likewise builds on Sprite by name. Keep a base class's group ahead of the
 * groups that derive from it.
 */
#include "core/Registry.hpp"
#include "host/Engine.hpp"
#include "host/anim/animClasses.hpp"
#include "host/customers/customerClasses.hpp"
#include "host/events/eventClasses.hpp"
#include "host/keys.hpp"
#include "host/level/levelClasses.hpp"
#include "host/nodes/nodeClasses.hpp"
#include "host/products/productClasses.hpp"
#include "host/profile/profileClasses.hpp"
#include "host/scenes/sceneClasses.hpp"
#include "host/story/StoryStage.hpp"
#include "host/tasks/taskClasses.hpp"

namespace atelier::host {

void registerBaseObjectClass(core::Runtime& rt) { rt.registry().defineEngineClass<core::Object>(keys::LuaObject); }

void registerEngineClasses(core::Runtime& rt) {
    registerBaseObjectClass(rt);
    registerNodeClasses(rt);
    registerAnimClasses(rt);
    registerTaskClasses(rt);
    registerProfileClasses(rt);
    registerSceneClasses(rt);
    registerLevelClasses(rt);
    registerStoryClasses(rt);
    registerProductClasses(rt);
    registerEventClasses(rt);
    registerCustomerClasses(rt);
}

}  // namespace atelier::host
