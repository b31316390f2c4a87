/*
 * Both tasks look up the active event as they start and call its step method once, keeping no
 * reference to the event afterwards.
 */
#include "game/tasks/EventStepTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/eventAnimations.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value EventPassStep::start() {
    if (host::Event* ev = activeEvent(runtime())) ev->call(n::passStep);
    return {};
}

core::Value EventFailStep::start() {
    if (host::Event* ev = activeEvent(runtime())) ev->call(n::failStep);
    return {};
}

}  // namespace atelier::game
