/*
 * Stops the actor's loop and has the task system forget it, so that a story's end doesn't stop
 * this actor again.
 */
#include "game/tasks/StopLoopSoundTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value StopLoopSoundTask::start() {
    core::callIfBound(actor(), n::stopLoopSample);
    if (auto* tasks = dynamic_cast<TaskSystem*>(system())) tasks->forgetLoop(actorValue());
    return core::Value(false);
}

}  // namespace atelier::game
