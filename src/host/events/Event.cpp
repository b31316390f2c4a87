#include "host/events/Event.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;
using core::Values;

void Event::tellBar(const core::Str& hook, const Values& args) { core::callIfBound(bar, hook, args); }

void Event::score(double points) {
    if (points == 0) return;
    if (Level* level = Level::current(runtime())) level->addScore(points, {}, {});
}

void Event::passStep(double count) {
    if (ended_) return;
    eventStepsPassed += count;
    eventStepsAdded += count;
    score(scoreOneDone * count);
    tellBar(n::onPassStep, {count});
    core::callIfBound(this, n::onPassStep, {count});
}

void Event::failStep(double count) {
    if (ended_) return;
    eventStepsFailed += count;
    eventStepsAdded += count;
    tellBar(n::onFailStep, {count});
}

void Event::removeStep(double count) {
    if (ended_) return;
    eventSteps = std::max(0.0, eventSteps - count);
    tellBar(n::onRemoveStep, {count});
    tellBar(n::onStepsChanged);
}

void Event::setProgress(double fraction) {
    progress = fraction;
    tellBar(n::onProgressChanged, {fraction});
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
    core::callIfBound(this, n::onEventEnded);
    tellBar(n::onEventEnd, {passed_});
    if (passed_) tellBar(n::onCreateEventPassedEffect);
}

namespace {

// A step count may be left out: one step.
template <void (Event::*Step)(double)>
Values stepsFromData(Event& e, const Values& a) {
    (e.*Step)(core::arg(a, 0).asNumber(1));
    return {};
}

}  // namespace

void Event::bind(core::ClassBuilder<Event>& b) {
    using T = Event;
    b.field<&T::eventSteps>("eventSteps");
    b.field<&T::eventStepsPassed>("eventStepsPassed");
    b.field<&T::eventStepsFailed>("eventStepsFailed");
    b.field<&T::eventStepsAdded>("eventStepsAdded");
    b.field<&T::progress>("progress");
    b.field<&T::scoreOneDone>("scoreOneDone");
    b.field<&T::scoreAllDone>("scoreAllDone");
    b.field<&T::bar>("bar");
    b.getter<&T::ended>("ended");
    b.getter<&T::passed>("passed");
    b.rawMethod<&stepsFromData<&T::passStep>>("passStep");
    b.rawMethod<&stepsFromData<&T::failStep>>("failStep");
    b.rawMethod<&stepsFromData<&T::removeStep>>("removeStep");
    b.method<&T::setProgress>("setProgress");
    b.method<&T::playSample>("playSample");
    b.method<&T::tick>("tick");
    b.method<&T::onTick>("onTick");
    b.method<&T::handleNoTrigger>("handleTrigger");
}

}  // namespace atelier::host
