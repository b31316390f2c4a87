/*
 * Links event code with the task system: an animation is created from its id, and C++ work can be
 * hung on its end as one more task.
 */
#include "game/tasks/eventAnimations.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/events/Event.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Table;
using core::Value;
using core::Values;

host::Event* activeEvent(core::Runtime& rt) { return rt.global(n::ActiveEvent).as<host::Event>(); }

host::TasksAnimation* startEventAnimation(core::Runtime& rt, const Value& id, std::function<void()> then) {
    auto* system = dynamic_cast<TaskSystem*>(host::TaskSystem::of(rt));
    // Nil, non-text and empty ids stop here, before any entry is looked up.
    if (!system || !id.isString() || id.asString().empty()) return nullptr;
    auto* animation = system->createAnimation(id, Value(), Value()).as<host::TasksAnimation>();
    if (!animation || !then) return animation;
    // The function holds its own copy of `then`, which outlives this call; whatever `then`
    // captures must still be valid when the animation ends.
    animation->atEnd(Table::of({{n::class_, n::CallTask}, {n::func, core::makeFunction(n::CallTask, [then](const Values&) -> Values {
                                                              then();
                                                              return {};
                                                          })}}));
    return animation;
}

bool animationRuns(const core::ObjectRef& animation) {
    // An empty reference counts as not running.
    const auto* a = animation.as<host::TasksAnimation>();
    return a && !a->hasEnded();
}

}  // namespace atelier::game
