/*
 * Queues the request without its usual pre-animation and hands the start to a character as a task.
 * The base class queues first, since the character is found through the first requested object.
 * Three tasks then go to the front of that character's queue.
 */
#include "game/events/EurekaWorkEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/events/eventNames.hpp"
#include "game/objects/ObjectWork.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

void EurekaWorkEvent::queueRequest(bool /*withPreAnimation*/) {
    RequestBaseEvent::queueRequest(false);
    const std::vector<core::Object*> objects = requested();
    ObjectWork* work = objects.empty() ? nullptr : ObjectWork::of(objects.front());
    // Only the first requested object is asked for its character; no object, no ObjectWork or no
    // character all lead to the immediate start below.
    const Value character = work ? ops::getWorkCharacter(*work) : Value();
    core::Object* who = character.asObject();
    if (!who) {
        // Nobody to have the idea: the request starts at once rather than never.
        startRequest();
        return;
    }
    const core::ObjectRef self = ref();
    // The task runs later, when the event may be gone, so it holds a reference and checks it.
    const Value start(core::makeFunction(n::startRequest, [self](const Values&) -> Values {
        if (auto* me = self.as<EurekaWorkEvent>()) me->startRequest();
        return {};
    }));
    // Each goes to the front, so the last put is the first to run.
    who->call(n::addTaskAtFront, {Table::of({{n::class_, n::PlayDefaultAnimationTask}})});
    who->call(n::addTaskAtFront, {Table::of({{n::class_, n::PlayAnimationTask},
                                             {n::animation, eurakaAnimation},
                                             {n::duration, eurakaAnimationDuration},
                                             {n::cycles, 1}})});
    // Put last, this runs first: the request starts, then the animation plays, then the default
    // animation returns.
    who->call(n::addTaskAtFront, {Table::of({{n::class_, n::CallTask}, {n::func, start}})});
}

void EurekaWorkEvent::bind(core::ClassBuilder<EurekaWorkEvent>& b) {
    using T = EurekaWorkEvent;
    b.field<&T::eurakaAnimation>("eurakaAnimation");
    b.field<&T::eurakaAnimationDuration>("eurakaAnimationDuration");
}

}  // namespace atelier::game
