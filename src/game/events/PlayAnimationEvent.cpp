/*
 * Drives a chain of animations from a tick timer. onEventTick does nothing while animationPlaying
 * reports one running; otherwise it counts eventTimer down and has startAnimation look up an id
 * and hand it to play. play raises playingAnim, and the animation's end callback or
 * animationPlaying lowers it, which lets the timer run again. onEventEnded stops this cycle and
 * plays the closing animation.
 */
#include "game/events/PlayAnimationEvent.hpp"

#include "core/Runtime.hpp"
#include "core/random.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "game/tasks/eventAnimations.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void PlayAnimationEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    // The list may be left out: nil passes, and startAnimation then plays nothing. Anything else
    // must be a table, and a single entry that is not a string refuses the whole list.
    if (!StartAnimationIDs.isNil()) {
        const core::TablePtr ids = StartAnimationIDs.asTable();
        bool good = ids != nullptr;
        for (const Value& id : ids ? ids->array() : std::vector<Value>{}) good = good && id.isString();
        if (!good) throw core::Error("PlayAnimationEvent: StartAnimationIDs must be a list of animation ids, got " + StartAnimationIDs.describe());
    }
    if (!(requestInterval >= 0)) throw core::Error("PlayAnimationEvent: requestInterval must be a time in ms, got " + core::numberToString(requestInterval));
    eventTimer = requestInterval;
    idx = 1;
}

std::size_t PlayAnimationEvent::animationCount() const {
    const core::TablePtr ids = StartAnimationIDs.asTable();
    return ids ? ids->length() : 0;
}

void PlayAnimationEvent::onEventStart() {
    runtime().setGlobal(n::ActiveEvent, Value(this));
    isEventFinished = false;
}

bool PlayAnimationEvent::animationPlaying() {
    // An animation removed before its end never runs its last call: it plays no more all the same.
    if (playingAnim && !animationRuns(playing_)) {
        playingAnim = false;
        eventAnimation = Value();
    }
    return playingAnim;
}

void PlayAnimationEvent::onEventTick(double dt) {
    // The timer stands still during an animation, so the interval counts from its end: with 5000
    // ms and an animation of 3000 ms, starts lie about 8000 ms apart.
    if (isEventFinished || animationPlaying()) return;
    eventTimer -= dt;
    if (eventTimer > 0) return;
    startAnimation(pickupRandom ? giveMeRandom() : idx);
    // Refilled even when nothing could be started, so the next attempt comes after a full interval
    // and not on the next tick.
    eventTimer = requestInterval;
}

double PlayAnimationEvent::giveMeRandom() {
    const std::size_t count = animationCount();
    if (count == 0) return 0;
    return core::random(runtime(), 1, static_cast<double>(count));
}

void PlayAnimationEvent::play(const Value& id, bool isStart) {
    const core::ObjectRef self = ref();
    host::TasksAnimation* animation = startEventAnimation(runtime(), id, [self] {
        if (auto* me = self.as<PlayAnimationEvent>()) {
            me->playingAnim = false;
            me->eventAnimation = Value();
        }
    });
    // Nothing started: the fields stay as they were, and the event does not wait for an end that
    // would never come.
    if (!animation) return;
    playingAnim = true;
    playing_ = animation->ref();
    // Only animations from the list are kept here, as the one onEventEnded may skip. The closing
    // animations are followed through playing_ alone.
    if (isStart) eventAnimation = Value(animation);
}

void PlayAnimationEvent::startAnimation(double index) {
    const core::TablePtr ids = StartAnimationIDs.asTable();
    // Places count from 1. An empty list gives 0 from giveMeRandom, and idx can pass the end: with
    // three ids, 3 plays the last and 4 plays nothing.
    if (!ids || index < 1 || index > static_cast<double>(ids->length())) return;
    play(ids->get(static_cast<std::int64_t>(index)), true);
}

void PlayAnimationEvent::startPassedAnimation() { play(SuccessAnimationID, false); }
void PlayAnimationEvent::startFailAnimation() { play(FailAnimationID, false); }

// One call moves one place on, whatever number of steps it reports. With pickupRandom idx still
// moves, but the tick does not read it.
void PlayAnimationEvent::onPassStep(double /*n*/) { idx += 1; }

void PlayAnimationEvent::onEventEnded() {
    // The running animation is skipped while eventAnimation still names it. The fields are cleared
    // before the closing animation starts, because play raises playingAnim again.
    if (auto* running = eventAnimation.as<host::TasksAnimation>(); running && !running->hasEnded()) {
        if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->skipAnimation(running);
    }
    playingAnim = false;
    eventAnimation = Value();
    isEventFinished = true;
    if (passed()) {
        startPassedAnimation();
    } else {
        startFailAnimation();
    }
    // Cleared only while it still names this event, so another event that has taken the global
    // over keeps it.
    if (runtime().global(n::ActiveEvent).asObject() == this) runtime().setGlobal(n::ActiveEvent, Value());
}

void PlayAnimationEvent::bind(core::ClassBuilder<PlayAnimationEvent>& b) {
    using T = PlayAnimationEvent;
    b.field<&T::StartAnimationIDs>("StartAnimationIDs");
    b.field<&T::SuccessAnimationID>("SuccessAnimationID");
    b.field<&T::FailAnimationID>("FailAnimationID");
    b.field<&T::pickupRandom>("pickupRandom");
    b.field<&T::requestInterval>("requestInterval");
    b.field<&T::idx>("idx");
    b.field<&T::playingAnim>("playingAnim");
    b.field<&T::eventAnimation>("eventAnimation");
    b.field<&T::eventTimer>("eventTimer");
    b.field<&T::isEventFinished>("isEventFinished");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onPassStep>("onPassStep");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::startAnimation>("startAnimation");
    b.method<&T::startPassedAnimation>("startPassedAnimation");
    b.method<&T::startFailAnimation>("startFailAnimation");
    b.method<&T::giveMeRandom>("giveMeRandom");
}

}  // namespace atelier::game
