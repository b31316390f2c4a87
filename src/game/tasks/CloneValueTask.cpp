/*
 * Finds the source node by name, reads one field and writes it to the actor, all within `start`,
 * so the task keeps no state.
 */
#include "game/tasks/CloneValueTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value CloneValueTask::start() {
    const core::Value name = get(n::target);
    core::Object* source = resolveSprite(runtime(), name).asObject();
    if (!source) {
        runtime().assertion(false, "CloneValueTask trying to copy value from non-existing object : " + runtime().toText(name));
        return core::Value(false);
    }
    const core::Value field = get(n::value);
    // Without an actor nothing is copied and nothing is reported, while a missing source raises
    // the assertion.
    if (core::Object* target = actor()) {
        checkWritableField(*this, *target, field);
        target->set(field.asStr(), source->get(field.asStr()));
    }
    return core::Value(false);
}

}  // namespace atelier::game
