/*
 * Alternates a mouse between hiding and showing with two timers in onTick: showDelay runs while it
 * is hidden, mouseShowTimer while showing is set. Both doShow and doHide only queue most of their
 * steps as tasks, so the visible state changes later than the call. A click and a timeout both
 * leave through doHide, which differs by whether the mouse was found. Clickability also acts as
 * state: a caught mouse loses it, and its show delay stands still until doShow gives it back.
 */
#include "game/props/Mouse.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "game/props/propHelpers.hpp"
#include "game/props/propNames.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = propNames;
using core::callIfBound;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

void Mouse::init(const TablePtr& setup) {
    // Filled in ahead of the base set-up, so that WorkObject::init already finds an animation set.
    if (get(n::baseAnimation).isNil()) set(n::baseAnimation, n::defaultMouseAnimations);
    WorkObject::init(setup);
    if (MouseParticleEffect.isNil()) MouseParticleEffect = n::shop_bought;
    if (startAnimation.isNil()) startAnimation = get(n::defaultAnimation);
    set(n::isInsidePriority, 99999);
    set(n::shadowResource, "");
    showTimes = 0;
    showing = false;
    setVisible(false);
    setClickable(true);
    mouseShowTimer = 0;
    pickNewShowDelay();
    // Besides hiding, this withdraws any hint held for the mouse.
    hideMouse();
    if (const std::optional<host::Point> at = host::readPoint(targetPos)) setPosition(*at);
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    // With several mice this field holds the one set up last; the mice list below holds them all,
    // and the first mouse creates it.
    level->set(n::mouse, this);
    TablePtr mice = level->get(n::mice).asTable();
    if (!mice) {
        mice = Table::make();
        level->set(n::mice, mice);
    }
    mice->append(Value(this));
}

void Mouse::pickNewShowDelay() { showDelay = core::random(runtime(), minShowDelay, maxShowDelay); }

void Mouse::onTick(double dt) {
    tick(dt);
    const host::Level* level = host::Level::current(runtime());
    // The delay runs only while the mouse is hidden, can be clicked and the shift clock counts, so
    // a pause in the clock keeps the delay left.
    if (clickable() && !visible() && level && level->needsToAddLevelTime() && !level->isEndlessLevel()) {
        showDelay -= dt;
        if (showDelay <= 0) doShow();
    }
    if (showing) {
        // The timer starts with showing, which a queued task sets, so time spent waiting in the
        // queue is not taken from the mouse's stay.
        mouseShowTimer -= dt;
        if (mouseShowTimer <= 0) {
            report("missed");
            doHide(Value());
        }
    }
}

core::Str Mouse::animationName(const core::Name& suffix) const { return core::Str(runtime().toText(startAnimation) + suffix.str()); }

void Mouse::queueAnimation(const core::Name& suffix, double frameTime, double ms, bool backwards) {
    TablePtr keys = Table::of({{n::animation, animationName(suffix)},
                               {n::cycles, 1},
                               {n::frameTime, frameTime},
                               {n::whenFinished, n::stay},
                               {n::wait, true},
                               {n::duration, ms}});
    // The key is left out for a forward run and not set to false.
    if (backwards) keys->set(n::backwards, true);
    queueOn(*this, n::PlayAnimationTask, keys);
}

// The callback is a plain function pointer, so it cannot capture anything and gets the mouse as
// its argument. The queued function holds a reference and does nothing if the mouse is gone by
// then.
void Mouse::queueCall(const core::Str& name, Value (*fn)(Mouse&)) {
    const core::ObjectRef self = ref();
    queueOn(*this, n::CallTask, Table::of({{n::func, core::makeFunction(name, [self, fn](const Values&) -> Values {
                                                if (auto* me = self.as<Mouse>()) return {fn(*me)};
                                                return {};
                                            })}}));
}

void Mouse::doShow() {
    // This brings a caught mouse back into play, since onClick had turned clicks off.
    setClickable(true);
    host::Level* level = host::Level::current(runtime());
    // The mouse's own time serves twice: as the base handed to the level's calculation and as the
    // fallback when the result is no number.
    mouseShowTimer = level ? level->calcValue(n::mouseShowTime, mouseShowTime).asNumber(mouseShowTime) : mouseShowTime;
    // A new delay is picked at once because the mouse turns visible only when its task runs. Until
    // then onTick still sees it hidden, and a spent delay would call doShow again on the next
    // tick.
    pickNewShowDelay();
    // Both flags change in one task, so the mouse comes into view and its stay begins together.
    queueOn(*this, n::SetTask, Table::of({{n::values, Table::of({{n::visible, true}, {n::showing, true}})}}));
    queueOn(*this, n::PlaySoundTask, Table::of({{n::sound, n::soundMouseAppear}}));
    queueAnimation(n::suffixPop, 100, 300, false);
    queueCall(n::doShow, [](Mouse& me) -> Value {
        // The hint's own click catches the mouse, as the player's would.
        const core::ObjectRef self = me.ref();
        const Value click(core::makeFunction(n::callback, [self](const Values&) -> Values {
            if (auto* mouse = self.as<Mouse>()) mouse->call(n::onClick);
            return {};
        }));
        TablePtr hint = Table::list({Value(n::Mouse), Value(&me), Value(true)});
        hint->set(n::callback, click);
        host::LevelHints::of(me.runtime()).requestHint(Value(hint), Value());
        return {};
    });
    showTimes += 1;
    report("out");
}

Value Mouse::onClick() {
    if (!visible() || !clickable()) return true;
    // Turned off first, so one appearance gives one catch and one bonus.
    setClickable(false);
    core::Runtime& rt = runtime();
    burstOnLevel(rt, MouseParticleEffect, position());
    callIfBound(rt.global(n::guiBar), n::showMouse);
    host::Level* level = host::Level::current(rt);
    // A level without a count yet starts from 0, so the first catch makes it 1.
    if (level) level->set(n::miceFound, level->get(n::miceFound).asNumber(0) + 1);
    report("caught");
    host::EventManager::of(rt).eventTrigger(n::MiceFound, Value(this));
    if (level) {
        const host::Point at = position();
        level->call(n::createScoreFloater,
                    {Table::of({{n::score, level->calcValueI(n::mouseBonus)}, {n::textId, n::MOUSE_BONUS}, {n::x, at.x}, {n::y, at.y}})});
    }
    doHide(true);
    return true;
}

void Mouse::doHide(const Value& found) {
    // Steps still queued from coming out are dropped first; a leftover one could otherwise show
    // the mouse again after it has gone.
    if (host::TaskSystem* system = host::TaskSystem::of(runtime())) system->cancelAllTasksFor(Value(this));
    if (found.truthy()) {
        queueAnimation(n::suffixHit, 200, 600, false);
        queueOn(*this, n::PlaySoundTask, Table::of({{n::sound, n::soundMouseFound}}));
    } else {
        playSample(n::soundMouseAppear);
    }
    // The appearing animation run backwards takes the mouse into its hole, and the call queued
    // after it hides the mouse once that is over.
    queueAnimation(n::suffixPop, 100, 300, true);
    queueCall(n::hideMouse, [](Mouse& me) -> Value {
        me.hideMouse();
        return {};
    });
    // The show timer stops now; the mouse stays in view until its steps have run.
    showing = false;
}

void Mouse::hideMouse() {
    setVisible(false);
    showing = false;
    // The hint was requested for this mouse in doShow, so it is withdrawn as soon as the mouse is
    // out of view.
    host::LevelHints::of(runtime()).revokeHint(n::Mouse, Value(this));
}

void Mouse::report(const char* what) { host::levelLog(runtime(), "mouse", what, name().str()); }

void Mouse::bind(core::ClassBuilder<Mouse>& b) {
    using T = Mouse;
    b.field<&T::mouseShowTime>("mouseShowTime");
    b.field<&T::minShowDelay>("minShowDelay");
    b.field<&T::maxShowDelay>("maxShowDelay");
    b.field<&T::MouseParticleEffect>("MouseParticleEffect");
    b.field<&T::targetPos>("targetPos");
    b.field<&T::startAnimation>("startAnimation");
    b.field<&T::showing>("showing");
    b.field<&T::showDelay>("showDelay");
    b.field<&T::mouseShowTimer>("mouseShowTimer");
    b.field<&T::showTimes>("showTimes");
    b.method<&T::doShow>("doShow");
    b.method<&T::doHide>("doHide");
    b.method<&T::hideMouse>("hideMouse");
    b.method<&T::pickNewShowDelay>("pickNewShowDelay");
}

}  // namespace atelier::game
