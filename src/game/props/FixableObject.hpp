#pragma once

#include "game/objects/WorkObject.hpp"

namespace atelier::game {

class ProgressBar;

// A level object that breaks while a fix event runs and is repaired by work. The event hands
// on its callbacks (`onEventInitialize`, `onEventStart`, `onEventTick`, `onEventEnded`): the
// object comes into view, counts towards `breakDelay` and breaks, becoming clickable; a click
// sends its work character, whose work runs for the repair still to do. Work done counts
// across interrupted repairs (unless `resetProgressOnCancel`); an interruption by a task
// waiting for the worker is allowed only with `allowCancel`, after `minimalWorkTime`. Each
// finished repair passes one step of the event. With `swapObj` a fixed object hides and the
// named object comes into view and starts its own break timer.
// Its click and work hooks replace the whole work protocol of a level object.
class FixableObject : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;

    virtual void onEventInitialize(const core::Value& event);
    virtual void onEventStart() {}
    virtual void onEventEnded();
    virtual void onEventTick(double dt);
    virtual void Appear();
    virtual void onBreak();
    virtual void onFix();

    core::Value onClick() override;
    core::Value onWorkStart(const core::Value& task) override;
    virtual bool shouldTaskEnd(const core::Value& task);
    // True ends the work.
    virtual bool onWorkUpdate(const core::Value& task, double dt);
    virtual void updateProgress(double dt);
    virtual void updateAppearance();
    void onWorkFinish(const core::Value& task) override;
    void onWorkCancel(const core::Value& task) override;
    virtual void onWorkEnd(const core::Value& task);

    ProgressBar* bar() const;

    // --- setup keys ---
    double fixDuration = 1;
    double fixAmount = 1;
    double spawnDelay = 0;
    double breakDelay = 0;
    double minimalWorkTime = 1000;
    core::Str spawnAnimation{"None"};
    core::Value swapObj;
    bool showOnLevelStart = true;
    bool showOnSwap = true;
    bool hideWhenDone = false;
    bool showProgressBar = false;
    core::Value progressBarPosition;
    bool allowCancel = false;
    bool resetProgressOnCancel = false;
    core::Str workFinishSound{""};
    bool addExclamationMarks = false;
    core::Value particleEffect;
    bool oneShot = false;

    // --- run-time fields ---
    core::Value event;
    bool isBroken = false;
    bool permanentlyFixed = false;
    double progress = 0;
    double workTime = 0;
    double fraction = 0;
    double breakTime = 0;
    double fixedAmount = 0;
    bool waitOnSwap = false;
    core::Value progressBar;

    static void bind(core::ClassBuilder<FixableObject>& b);

protected:
    // The fix event's flag, nil without an event.
    core::Value eventField(const core::Str& name) const;
    bool repairDone(const core::Value& task);
    // The repair share the object shows while broken.
    double repairShare() const;
};

}  // namespace atelier::game
