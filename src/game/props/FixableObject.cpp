/*
 * Takes a breakable object through waiting, breaking and repair. The event's ticks fill breakTime
 * until onBreak makes the object clickable, and a click queues work whose hooks add to progress
 * until it reaches fixDuration. From progress comes fraction, the share that picks the sprite
 * frame and fills the bar. Finished and cancelled work both arrive at onWorkEnd, where only a
 * repair accepted by repairDone passes an event step and goes on to onFix. With a swap, two
 * objects work together through waitOnSwap, which holds the second one's break timer until the
 * first is fixed.
 */
#include "game/props/FixableObject.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/props/propHelpers.hpp"
#include "game/props/propNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = propNames;
using core::callIfBound;
using core::Table;
using core::Value;

namespace {

Value step(std::initializer_list<std::pair<Value, Value>> keys) { return Value(Table::of(keys)); }

}  // namespace

void FixableObject::init(const core::TablePtr& setup) {
    WorkObject::init(setup);
    // A missing or unreadable position becomes the origin, so onBreak has a point to place the bar
    // at.
    if (!host::readPoint(progressBarPosition)) progressBarPosition = host::pointToValue({0, 0});
}

ProgressBar* FixableObject::bar() const { return progressBar.as<ProgressBar>(); }

Value FixableObject::eventField(const core::Str& name) const {
    core::Object* ev = event.asObject();
    return ev ? ev->get(name) : Value();
}

// A fixDuration of zero or less counts as fully repaired, which also avoids dividing by zero.
// Progress 500 of 2000 gives 0.25, and the overshoot of a last tick is capped at 1.
double FixableObject::repairShare() const { return fixDuration > 0 ? std::min(1.0, progress / fixDuration) : 1.0; }

// --- the fix event's callbacks ---

void FixableObject::onEventInitialize(const Value& ev) {
    event = ev;
    updateAppearance();
    if (!swapObj.isNil()) {
        if (host::Level* level = host::Level::current(runtime())) {
            // Holds the break timer of the object that will take this one's place; onFix lets it
            // go again.
            if (host::GameNode* next = level->getObject(runtime().toText(swapObj))) next->set(n::waitOnSwap, true);
        }
    }
    if (showOnLevelStart) Appear();
}

void FixableObject::Appear() {
    if (spawnAnimation == n::Pop) {
        // The small scale is set before the object turns visible, so it never shows at full size
        // ahead of the growth to 1. The fade below does the same with alpha.
        setScale(0.01);
        setVisible(true);
        animate(*this, {step({{n::scale, 1}, {n::duration, 250}, {n::ease, n::easeInOvershoot}})});
    } else if (spawnAnimation == n::Fade) {
        setAlpha(0);
        setVisible(true);
        animate(*this, {step({{n::alpha, 1}, {n::duration, 500}})});
    } else {
        setVisible(true);
    }
}

void FixableObject::onEventTick(double dt) {
    // This runs out once: the tick that brings the delay to zero or below calls Appear, and later
    // ticks fail the outer test. The break count below does not wait for it.
    if (spawnDelay > 0) {
        spawnDelay -= dt;
        if (spawnDelay <= 0) Appear();
    }
    if (isBroken) return;
    // The test comes before the count: the object breaks on the tick after its time is full.
    if (breakTime >= breakDelay && !permanentlyFixed) {
        // With breakDelay 100 and ticks of 50, two ticks fill the count and the third one breaks
        // the object.
        breakTime = 0;
        onBreak();
    } else if (!waitOnSwap) {
        breakTime += dt;
    }
}

void FixableObject::onBreak() {
    setClickable(true);
    isBroken = true;
    breakTime = 0;
    // It shows the repair still to do, not the look of its last repair.
    fraction = repairShare();
    updateAppearance();
    if (showProgressBar) {
        // A bar left from an earlier break is taken off its parent first, so bars do not pile up
        // over repeated breaks.
        if (ProgressBar* old = bar()) old->removeFromParent();
        progressBar = {};
        host::Level* level = host::Level::current(runtime());
        const core::TablePtr blueprint = runtime().path(n::progressbar_fix_label.str()).asTable();
        if (level && blueprint) {
            // Position and floor are written to a copy, because the blueprint is looked up again
            // at each break and must keep its own values.
            const core::TablePtr setup = core::copy(blueprint);
            const host::Point at = host::readPoint(progressBarPosition).value_or(host::Point{});
            setup->set(n::x, at.x);
            setup->set(n::y, at.y);
            setup->set(n::floor, 999);
            // Only a child that really is a ProgressBar is kept. Otherwise the field stays nil,
            // bar() gives null and its callers skip the bar.
            if (auto* made = dynamic_cast<ProgressBar*>(&level->gameLayer().addChild(setup))) {
                made->setProgress(0);
                // The bar stays out of sight until onWorkStart shows it.
                made->setVisible(false);
                progressBar = Value(made);
            }
        }
    }
    if (addExclamationMarks) callIfBound(this, n::createOverhead, {Table::of({{n::id, n::exclamation}, {n::parent, this}})});
}

void FixableObject::onFix() {
    setClickable(false);
    isBroken = false;
    // While this flag is set, onEventTick does not take its break branch, so the object stays
    // fixed.
    if (oneShot) permanentlyFixed = true;
    updateAppearance();
    if (hideWhenDone) setVisible(false);
    if (!swapObj.isNil()) {
        host::Level* level = host::Level::current(runtime());
        if (host::GameNode* next = level ? level->getObject(runtime().toText(swapObj)) : nullptr) {
            // Only an explicit false on the next object keeps it out of view; its timer is
            // released below either way.
            if (!next->get(n::showOnSwap).isFalse()) {
                // An object with its own Appear gets to play its spawn animation; any other is
                // simply made visible.
                if (core::respondsTo(*next, n::Appear)) {
                    next->call(n::Appear);
                } else {
                    next->setVisible(true);
                }
            }
            next->set(n::waitOnSwap, false);
        }
        // This object hides even when there is no level or no object of that name.
        setVisible(false);
    }
    if (!particleEffect.isNil()) burstOnLevel(runtime(), particleEffect, position());
}

void FixableObject::onEventEnded() {
    // Work still under way is not stopped here; it ends at its next update, when shouldTaskEnd
    // sees the event's ended flag.
    if (ProgressBar* shown = bar()) shown->setVisible(false);
    callIfBound(this, n::removeOverhead, {true});
}

// --- the repair ---

Value FixableObject::onClick() {
    const Value worker = ops::getWorkCharacter(*this);
    // Without a worker (one blocked from work) it stays broken and clickable.
    if (!worker.asObject()) return true;
    // Clicks stay off while the worker is on the way or working, so a second click cannot queue
    // the same repair twice. An unfinished work turns them on again in onWorkEnd.
    setClickable(false);
    ops::addWorkTaskFor(*this, worker, false);
    callIfBound(this, n::removeOverhead, {true});
    return true;
}

Value FixableObject::onWorkStart(const Value& task) {
    // This counts the current attempt only, unlike progress, so minimalWorkTime applies afresh to
    // every attempt.
    workTime = 0;
    const Value worker(taskActor(task));
    if (core::Object* w = worker.asObject()) {
        // The automatic direction is worked out from where the worker stands now; any other
        // setting is passed on as it is.
        const Value direction = workDirection == Value(n::auto_) ? Value(getDirectionBetween(worker, Value(this))) : workDirection;
        w->set(n::direction, direction);
        callIfBound(w, n::playAnimation, {get(n::workAnimation), -1, workFrameTime});
    }
    // The task gets only the repair still to do: with fixDuration 3000 and progress 1200 it lasts
    // 1800.
    host::setTaskDuration(task, fixDuration - progress);
    if (ProgressBar* shown = bar()) shown->setVisible(true);
    return true;
}

void FixableObject::updateProgress(double dt) {
    progress += dt;
    // An object that is not broken shows as whole, whatever progress holds.
    fraction = isBroken ? repairShare() : 1;
}

bool FixableObject::onWorkUpdate(const Value& task, double dt) {
    // Progress moves first and the end test comes last, so the closing tick is already drawn and
    // reported when the work ends.
    updateProgress(dt);
    workTime += dt;
    updateAppearance();
    if (eventField(n::fractionalProgress).truthy()) callIfBound(event, n::setProgress, {fraction});
    return shouldTaskEnd(task);
}

// Any one reason is enough: a full repair, a permitted interruption, the end of the event or the
// end of the shift. The interruption needs all its conditions together, so with minimalWorkTime
// 1000 a waiting task cannot pull the worker away at 900.
bool FixableObject::shouldTaskEnd(const Value& task) {
    if (progress >= fixDuration) return true;
    const host::TaskSystem* system = host::TaskSystem::of(runtime());
    const Value worker(taskActor(task));
    if (allowCancel && workTime >= minimalWorkTime && system && system->hasTaskFor(worker)) return true;
    if (eventField(n::ended).truthy()) return true;
    const host::Level* level = host::Level::current(runtime());
    return level && level->hasShiftFinished();
}

void FixableObject::updateAppearance() {
    const int count = frameCount();
    // The last frame shows the repair done; with a swap the object goes before it is reached.
    // Either way the frame stays on the sprite's frames.
    const int last = std::max(0, count - 1);
    // With 4 frames and no swap the span is 3, so a fraction of 0.5 gives floor(1.5), frame 1, and
    // frame 3 waits for a fraction of 1. With a swap the span is 4: 0.5 gives frame 2, 0.75 gives
    // frame 3, and a fraction of 1 would give 4, which the clamp brings back to 3.
    const double span = swapObj.isNil() ? last : count;
    const int shown = std::clamp(static_cast<int>(std::floor(fraction * span)), 0, last);
    if (shown != frame()) setFrame(shown);
    if (ProgressBar* b = bar()) b->setProgress(fraction);
}

bool FixableObject::repairDone(const Value& task) {
    if (progress >= fixDuration) return true;
    // A work that ran all its time is a whole repair, however the sum of its ticks rounded.
    const auto* t = task.as<host::Task>();
    if (t && t->duration() > 0 && t->elapsed() >= t->duration()) {
        progress = fixDuration;
        return true;
    }
    return false;
}

void FixableObject::onWorkFinish(const Value& task) { onWorkEnd(task); }
void FixableObject::onWorkCancel(const Value& task) { onWorkEnd(task); }

void FixableObject::onWorkEnd(const Value& task) {
    // Finish and cancel share this path, so the work done decides the outcome and not the hook
    // that was called. A cancelled work with its progress full still counts as a repair.
    if (repairDone(task)) {
        callIfBound(event, n::passStep, {1});
        fixedAmount += 1;
        // The next break must start from nothing, as repairShare would otherwise give 1 there. The
        // field fraction is left alone, so the redraws in onFix and below still show the share
        // this repair reached.
        progress = 0;
        if (ProgressBar* shown = bar()) shown->setVisible(false);
        if (!workFinishSound.empty()) queueOn(*this, n::PlaySoundTask, Table::of({{n::sound, workFinishSound}}));
        onFix();
    } else {
        // Without this setting the progress stays, and the next click carries on from it.
        if (resetProgressOnCancel) progress = 0;
        setClickable(true);
    }
    updateAppearance();
    stopLoopSample();
    // The worker is turned back to the front and its default animation after a finished and an
    // interrupted work alike.
    if (core::Object* worker = taskActor(task)) {
        worker->set(n::direction, n::down);
        callIfBound(worker, n::playDefaultAnimation);
    }
}

void FixableObject::bind(core::ClassBuilder<FixableObject>& b) {
    using T = FixableObject;
    b.field<&T::fixDuration>("fixDuration");
    b.field<&T::fixAmount>("fixAmount");
    b.field<&T::spawnDelay>("spawnDelay");
    b.field<&T::breakDelay>("breakDelay");
    b.field<&T::minimalWorkTime>("minimalWorkTime");
    b.field<&T::spawnAnimation>("spawnAnimation");
    b.field<&T::swapObj>("swapObj");
    b.field<&T::showOnLevelStart>("showOnLevelStart");
    // A swap reads showOnSwap and writes waitOnSwap by name on the other object, and calls its
    // Appear the same way, so these bindings carry behaviour between objects.
    b.field<&T::showOnSwap>("showOnSwap");
    b.field<&T::hideWhenDone>("hideWhenDone");
    b.field<&T::showProgressBar>("showProgressBar");
    b.field<&T::progressBarPosition>("progressBarPosition");
    b.field<&T::allowCancel>("allowCancel");
    b.field<&T::resetProgressOnCancel>("resetProgressOnCancel");
    b.field<&T::workFinishSound>("workFinishSound");
    b.field<&T::addExclamationMarks>("addExclamationMarks");
    b.field<&T::particleEffect>("particleEffect");
    b.field<&T::oneShot>("oneShot");
    b.field<&T::event>("event");
    b.field<&T::isBroken>("isBroken");
    b.field<&T::permanentlyFixed>("permanentlyFixed");
    b.field<&T::progress>("progress");
    b.field<&T::workTime>("workTime");
    b.field<&T::fraction>("fraction");
    b.field<&T::breakTime>("breakTime");
    b.field<&T::fixedAmount>("fixedAmount");
    b.field<&T::waitOnSwap>("waitOnSwap");
    b.field<&T::progressBar>("progressBar");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::Appear>("Appear");
    b.method<&T::onBreak>("onBreak");
    b.method<&T::onFix>("onFix");
    b.method<&T::shouldTaskEnd>("shouldTaskEnd");
    b.method<&T::onWorkUpdate>("onWorkUpdate");
    b.method<&T::updateProgress>("updateProgress");
    b.method<&T::updateAppearance>("updateAppearance");
    b.method<&T::onWorkEnd>("onWorkEnd");
}

}  // namespace atelier::game
