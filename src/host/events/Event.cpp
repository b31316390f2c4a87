/*
 * Counts an event's steps and decides whether it is passed. Scripts or subclasses report steps
 * through passStep, failStep and removeStep, which update the shared counters, log, and then tell
 * the bar; tick ends the event once nothing is left to decide, and end settles the remaining steps
 * by the undecided mode. The started and ended flags guard the order: an event starts once, ends
 * once, and takes no steps after its end. Points go to the current level, for each passed step and
 * once more for passing the whole event.
 */
#include "host/events/Event.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "host/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::host {
namespace n = eventNames;
using core::Value;
using core::Values;

namespace {

// A count of steps from data or a class: nothing for one that is not a positive number.
bool countable(double count) { return std::isfinite(count) && count > 0; }

}  // namespace

const char* undecidedStepsText(UndecidedSteps mode) {
    switch (mode) {
        case UndecidedSteps::Pass:
            return "pass";
        case UndecidedSteps::Won:
            return "won";
        case UndecidedSteps::Fail:
            break;
    }
    // Fail shares this return with a value outside the enum, so the function has a text for any
    // input.
    return "fail";
}

std::optional<UndecidedSteps> undecidedStepsFrom(const Value& text) {
    if (!text.isString()) return std::nullopt;
    // Compares with the texts undecidedStepsText gives, so both directions share one spelling. The
    // match is exact: "Pass" with a capital yields nullopt.
    for (UndecidedSteps mode : {UndecidedSteps::Fail, UndecidedSteps::Pass, UndecidedSteps::Won}) {
        if (text.asString() == undecidedStepsText(mode)) return mode;
    }
    return std::nullopt;
}

std::string Event::displayName() const {
    const Value name = get(n::name);
    return name.isString() && !name.asString().empty() ? name.asString() : className().str();
}

void Event::defaultUndecidedSteps(const core::TablePtr& desc, UndecidedSteps mode) {
    if (!desc || desc->get(n::undecidedSteps).isNil()) undecided_ = mode;
}

Value Event::undecidedText() const { return Value(undecidedStepsText(undecided_)); }

void Event::setUndecidedText(const Value& v) {
    // An unknown text leaves the current mode as it was.
    if (const std::optional<UndecidedSteps> mode = undecidedStepsFrom(v)) undecided_ = *mode;
}

void Event::tellBar(const core::Str& hook, const Values& args) { core::callIfBound(bar, hook, args); }

void Event::score(double points) {
    if (points == 0) return;
    // Without a current level the points are dropped.
    if (Level* level = Level::current(runtime())) level->addScore(points, {}, {});
}

void Event::logStep(const char* what, double count) {
    levelLog(runtime(), "event", what,
             displayName() + " " + core::numberToString(count) + " (" + core::numberToString(eventStepsPassed) + " passed, " +
                 core::numberToString(eventStepsFailed) + " failed of " + core::numberToString(eventSteps) + ")");
}

// With 5 steps of which 4 are decided, a count of 3 is cut to 1. An event without steps keeps the
// full count.
double Event::undecidedCount(double count) const { return eventSteps > 0 ? std::min(count, eventSteps - eventStepsAdded) : count; }

// Steps count only while the event runs and has steps left to decide, and no more than are left.
void Event::passStep(double count) {
    if (ended_ || decided() || !countable(count)) return;
    count = undecidedCount(count);
    // Both counters move before anything is told, so the log, the bar and the event's own
    // onPassStep read the new totals.
    eventStepsPassed += count;
    eventStepsAdded += count;
    logStep("passStep", count);
    score(scoreOneDone * count);
    tellBar(n::onPassStep, {count});
    core::callIfBound(this, n::onPassStep, {count});
}

void Event::failStep(double count) {
    if (ended_ || decided() || !countable(count)) return;
    count = undecidedCount(count);
    // A failed step uses up an undecided one just as a passed step does, but it changes no score
    // and is told to the bar alone.
    eventStepsFailed += count;
    eventStepsAdded += count;
    logStep("failStep", count);
    tellBar(n::onFailStep, {count});
}

void Event::removeStep(double count) {
    if (ended_ || decided() || !countable(count)) return;
    // The cut keeps eventSteps from going below zero. Removing 2 of 5 steps when 3 are already
    // passed leaves 3 of 3, so the event counts as decided and the next tick ends it.
    const double removed = std::min(count, eventSteps);
    eventSteps -= removed;
    eventStepsRemoved += removed;
    logStep("removeStep", removed);
    tellBar(n::onRemoveStep, {removed});
    tellBar(n::onStepsChanged);
}

void Event::setProgress(double fraction) {
    // Infinity and NaN become 0; finite values are stored as given, without a limit to the range 0
    // to 1.
    progress = std::isfinite(fraction) ? fraction : 0;
    tellBar(n::onProgressChanged, {progress});
}

void Event::playSample(const Value& sound) { levelLog(runtime(), "sound", runtime().toText(sound), "event"); }

void Event::tick(double /*dt*/) {
    // Passing false makes no difference here: with every step decided, the result rests on the
    // step counts alone.
    if (!ended_ && decided()) end(false);
}

void Event::startEvent() {
    if (started_ || ended_) return;
    started_ = true;
    levelLog(runtime(), "event", "start", displayName() + " (" + className().str() + ", " + core::numberToString(eventSteps) + " steps)");
    core::callIfBound(this, n::onEventStart);
    tellBar(n::onEventStart);
}

void Event::end(bool shiftWon) {
    if (ended_) return;
    // removeStep can bring eventSteps below the number already decided, hence the floor at zero.
    const double undecided = std::max(0.0, eventSteps - eventStepsAdded);
    // Has to run before ended_ is set, since passStep ignores an ended event. With 10 steps, 6
    // passed and 1 failed, the mode Pass adds the other 3, which gives 9 of 10 and still a failed
    // event.
    if (undecided > 0 && (undecided_ == UndecidedSteps::Pass || (undecided_ == UndecidedSteps::Won && shiftWon))) passStep(undecided);
    ended_ = true;
    if (eventSteps > 0) {
        passed_ = eventStepsPassed >= eventSteps;
    } else {
        passed_ = eventStepsFailed == 0 && (undecided_ != UndecidedSteps::Won || shiftWon);
    }
    levelLog(runtime(), "event", passed_ ? "passed" : "failed",
             displayName() + " " + core::numberToString(eventStepsPassed) + " of " + core::numberToString(eventSteps));
    if (passed_) score(scoreAllDone);
    core::callIfBound(this, n::onEventEnded);
    tellBar(n::onEventEnd, {passed_});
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
    b.field<&T::eventStepsRemoved>("eventStepsRemoved");
    b.field<&T::eventStepsAdded>("eventStepsAdded");
    b.field<&T::progress>("progress");
    b.field<&T::scoreOneDone>("scoreOneDone");
    b.field<&T::scoreAllDone>("scoreAllDone");
    b.field<&T::bar>("bar");
    // The end and its result are bound as getters without a setter, so they change through end()
    // and not by assignment from a script.
    b.getter<&T::ended>("ended");
    b.getter<&T::passed>("passed");
    b.property<&T::undecidedText, &T::setUndecidedText>("undecidedSteps");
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
