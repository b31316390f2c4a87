#pragma once

#include "core/Bind.hpp"
#include "core/Object.hpp"

namespace atelier::host {

// The engine's base of the level's challenge events ("Event"): built from the level's event
// description (every key lands on the event), it counts steps passed, failed and removed and a
// progress fraction, tells its bar (`bar`, an event bar) and itself (`onPassStep`), and scores
// `scoreOneDone` per passed step and `scoreAllDone` when passed. It ends once every step is
// decided or with the shift; it is passed when its passed steps reach `eventSteps` (an event
// without steps, when it failed none).
class Event : public core::Object {
public:
    using core::Object::Object;

    double eventSteps = 0;
    double eventStepsPassed = 0;
    double eventStepsFailed = 0;
    double eventStepsAdded = 0;
    double progress = 0;
    double scoreOneDone = 0;
    double scoreAllDone = 0;
    core::Value bar;

    bool ended() const { return ended_; }
    bool passed() const { return passed_; }

    virtual void passStep(double n);
    virtual void failStep(double n);
    virtual void removeStep(double n);
    virtual void setProgress(double fraction);
    void playSample(const core::Value& sound);
    // The engine's per-tick step: ends the event once every step is decided.
    virtual void tick(double dt);
    virtual void onTick(double dt) { tick(dt); }
    // Ends the event now: `ended`, `passed`, then `onEventEnded` and the bar's `onEventEnd`.
    void end();

    static void bind(core::ClassBuilder<Event>& b);

private:
    // The engine's event takes no trigger itself; a game event class does.
    void handleNoTrigger() {}
    void tellBar(const core::Str& hook, const core::Values& args = {});
    void score(double points);

    bool ended_ = false;
    bool passed_ = false;
};

}  // namespace atelier::host
