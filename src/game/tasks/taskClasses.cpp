#include "game/tasks/taskClasses.hpp"

#include "core/Registry.hpp"
#include "game/tasks/EndStoryTask.hpp"
#include "game/tasks/StartStoryTask.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/actorSetting.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/tasks/taskClasses.hpp"

namespace atelier::game {

namespace n = taskNames;

void registerTaskClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.extendClass<TaskSystem>(n::TaskSystem);
    host::installTaskSystem(rt);
    installActorSetting(rt);
    reg.defineGameClass<StoryModeTask>(n::StoryModeTask, n::LuaTask);
    reg.defineGameClass<StartStoryTask>(n::StartStoryTask, n::StoryModeTask);
    reg.defineGameClass<EndStoryTask>(n::EndStoryTask, n::StoryModeTask);
}

}  // namespace atelier::game
