#include "host/events/Event.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;
using core::Values;

void Event::tellBar(const core::Str& hook, const Values& args) { callHook(bar.asObject(), hook, args); }

void Event::score(double points) {
    if (points == 0) return;
    if (Level* level = Level::current(runtime())) level->addScore(points, {}, {});
}

void Event::passStep(double count) {
    if (ended_) return;
    eventStepsPassed += count;
    eventStepsAdded += count;
    score(scoreOneDone * count);
    tellBar(n::onPassStep, {Value(count)});
    callHook(this, n::onPassStep, {Value(count)});
}

void Event::failStep(double count) {
    if (ended_) return;
    eventStepsFailed += count;
    eventStepsAdded += count;
    tellBar(n::onFailStep, {Value(count)});
}

void Event::removeStep(double count) {
    if (ended_) return;
    eventSteps = std::max(0.0, eventSteps - count);
    tellBar(n::onRemoveStep, {Value(count)});
    tellBar(n::onStepsChanged);
}

void Event::setProgress(double fraction) {
    progress = fraction;
    tellBar(n::onProgressChanged, {Value(fraction)});
}

void Event::playSample(const Value& sound) { levelLog(runtime(), "sound", runtime().toText(sound), "event"); }

void Event::tick(double /*dt*/) {
    if (!ended_ && eventSteps > 0 && eventStepsAdded >= eventSteps) end();
}

void Event::end() {
    if (ended_) return;
    ended_ = true;
    passed_ = eventSteps > 0 ? eventStepsPassed >= eventSteps : eventStepsFailed == 0;
    levelLog(runtime(), "event", passed_ ? "passed" : "failed", runtime().toText(get(n::name)));
    if (passed_) score(scoreAllDone);
    callHook(this, n::onEventEnded);
    tellBar(n::onEventEnd, {Value(passed_)});
    if (passed_) tellBar(n::onCreateEventPassedEffect);
}

void Event::bind(core::ClassBuilder<Event>& b) {
    using T = Event;
    b.field(n::eventSteps, &T::eventSteps);
    b.field(n::eventStepsPassed, &T::eventStepsPassed);
    b.field(n::eventStepsFailed, &T::eventStepsFailed);
    b.field(n::eventStepsAdded, &T::eventStepsAdded);
    b.field(n::progress, &T::progress);
    b.field(n::scoreOneDone, &T::scoreOneDone);
    b.field(n::scoreAllDone, &T::scoreAllDone);
    b.field(n::bar, &T::bar);
    b.getter(n::ended, [](const T& e) { return e.ended_; });
    b.getter(n::passed, [](const T& e) { return e.passed_; });
    b.rawMethod(n::passStep, [](T& e, const Values& a) -> Values {
        e.passStep(core::arg(a, 0).asNumber(1));
        return {};
    });
    b.rawMethod(n::failStep, [](T& e, const Values& a) -> Values {
        e.failStep(core::arg(a, 0).asNumber(1));
        return {};
    });
    b.rawMethod(n::removeStep, [](T& e, const Values& a) -> Values {
        e.removeStep(core::arg(a, 0).asNumber(1));
        return {};
    });
    b.method(n::setProgress, &T::setProgress);
    b.method(n::playSample, &T::playSample);
    b.method(n::tick, &T::tick);
    b.method(n::onTick, &T::onTick);
    b.rawMethod(n::handleTrigger, [](T&, const Values&) -> Values { return {}; });
}

}  // namespace atelier::host
