#pragma once

#include <optional>
#include <string>

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// What the engine does, when the shift ends, with the steps an event has not decided yet.
enum class UndecidedSteps {
    Fail,  // they stay undecided: the event misses them ("fail", the default)
    Pass,  // the player kept them: a rule that only ever fails steps ("pass")
    Won,   // they pass when the shift is won, else they stay undecided ("won")
};

// The engine's base of the level's challenge events ("Event"): built from the level's event
// description (every key lands on the event), it counts steps passed, failed and removed and a
// progress fraction, tells its bar (`bar`, an event bar) and itself (`onPassStep`), and scores
// `scoreOneDone` per passed step and `scoreAllDone` when passed.
//
// Its life: the level builds it and calls `onEventInitialize`, starts it with the shift, ticks
// it while the shift runs, and ends it once every one of its `eventSteps` is decided (passed or
// failed) or when the shift is over, whichever comes first. At the end the steps still
// undecided go by `undecidedSteps`. An event is passed when all its steps are passed; one with
// no steps at all, when it failed none (and the shift was won, for "won").
class Event : public core::Object {
public:
    using core::Object::Object;

    double eventSteps = 0;
    double eventStepsPassed = 0;
    double eventStepsFailed = 0;
    double eventStepsRemoved = 0;
    double eventStepsAdded = 0;  // decided so far: passed and failed
    double progress = 0;
    double scoreOneDone = 0;
    double scoreAllDone = 0;
    core::Value bar;

    bool ended() const { return ended_; }
    bool passed() const { return passed_; }
    bool started() const { return started_; }
    // Every step is decided; an event of no steps never is.
    bool decided() const { return eventSteps > 0 && eventStepsAdded >= eventSteps; }
    UndecidedSteps undecidedSteps() const { return undecided_; }
    void setUndecidedSteps(UndecidedSteps mode) { undecided_ = mode; }
    // A class's own way with undecided steps, unless its description chose one.
    void defaultUndecidedSteps(const core::TablePtr& desc, UndecidedSteps mode);
    // The name the log and the result give: `name`, else the class's.
    std::string displayName() const;

    virtual void passStep(double n);
    virtual void failStep(double n);
    virtual void removeStep(double n);
    virtual void setProgress(double fraction);
    void playSample(const core::Value& sound);
    // The engine's per-tick step: ends the event once every step is decided.
    virtual void tick(double dt);
    virtual void onTick(double dt) { tick(dt); }

    // The engine's drive. Starts the event with the shift: `onEventStart`, then the bar's.
    void startEvent();
    // Ends it now (`shiftWon` for the "won" rule): the undecided steps, `ended`, `passed`, the
    // all-done score, then `onEventEnded` and the bar's `onEventEnd`.
    void end(bool shiftWon);

    static void bind(core::ClassBuilder<Event>& b);

private:
    // The engine's event takes no trigger itself; a game event class does.
    void handleNoTrigger() {}
    void tellBar(const core::Str& hook, const core::Values& args = {});
    void score(double points);
    void logStep(const char* what, double count);
    // A count cut to the steps still undecided, for an event with steps.
    double undecidedCount(double count) const;
    core::Value undecidedText() const;
    void setUndecidedText(const core::Value& v);

    bool started_ = false;
    bool ended_ = false;
    bool passed_ = false;
    UndecidedSteps undecided_ = UndecidedSteps::Fail;
};

// The description's text for each way, and back; nullopt for a text that names none.
const char* undecidedStepsText(UndecidedSteps mode);
std::optional<UndecidedSteps> undecidedStepsFrom(const core::Value& text);

}  // namespace atelier::host
