/*
 * Runs a two-state loop over the level's mice: in spawn the timer counts down to showOne, in
 * showing it counts down to hideShown, which leads back to spawn. onEventInitialize collects the
 * mice and puts its own onTick and onClick on them, so clicks arrive in mouseClick, which passes a
 * step and takes the mouse off the list. eventState and currentMouse together decide whether a
 * click counts.
 */
#include "game/events/MouseEvent.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "core/valueHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

void MouseEvent::init(const core::TablePtr& desc) {
    host::Event::init(desc);
    // Written as a negated comparison so that NaN is refused as well. A delay of 0 is allowed: the
    // next mouse then comes out on the first tick that takes the timer below 0.
    if (!(spawnDelay >= 0)) throw core::Error("MouseEvent: spawnDelay must be a time in ms, got " + core::numberToString(spawnDelay));
    if (!(showTime > 0)) throw core::Error("MouseEvent: showTime must be a time in ms above 0, got " + core::numberToString(showTime));
    eventTimer = spawnDelay;
}

void MouseEvent::onEventInitialize() {
    host::Level* level = host::Level::current(runtime());
    core::TablePtr list = level ? level->getObjectsByExactType(n::Mouse) : Table::make();
    MouseObjects = Value(list);
    // One step for each mouse in the level, so catching every mouse once passes as many steps as
    // there are.
    eventSteps = static_cast<double>(list->length());
    const core::ObjectRef self = ref();
    for (const Value& m : list->array()) {
        auto* mouse = m.as<host::GameNode>();
        if (!mouse) continue;
        all_.push_back(mouse->ref());
        // Its own show timer stops: the event shows it.
        replaceMember(replaced_, *mouse, n::onTick, core::makeFunction(n::onTick, [](const Values& args) -> Values {
                          // The node's tick still runs, with a time that is not a number taken as
                          // 0.
                          if (auto* node = core::arg(args, 0).as<host::GameNode>()) node->tick(core::arg(args, 1).asNumber(0));
                          return {};
                      }));
        replaceMember(replaced_, *mouse, n::onClick, core::makeFunction(n::onClick, [self](const Values& args) -> Values {
                          if (auto* me = self.as<MouseEvent>()) me->mouseClick(core::arg(args, 0));
                          return {true};
                      }));
    }
}

void MouseEvent::onEventStart() {
    eventState = n::spawn;
    // Started afresh, so the first mouse waits the full delay from the event's start, whatever the
    // timer held.
    eventTimer = spawnDelay;
}

void MouseEvent::showOne() {
    const core::TablePtr list = mice();
    if (ended() || !list || list->length() == 0) return;
    // List places count from 1. With one mouse left the range is 1 to 1, and the same mouse comes
    // out again.
    const double index = core::random(runtime(), 1, static_cast<double>(list->length()));
    currentMouseIndex = index;
    currentMouse = list->get(static_cast<std::int64_t>(index));
    core::callIfBound(currentMouse, n::doShow);
    host::levelLog(runtime(), "event", "mouseOut", runtime().toText(core::fieldOf(currentMouse, n::name)));
    eventState = n::showing;
    eventTimer = showTime;
}

// Shared by a timeout, a catch and the event's end; only the timeout counts as missed.
// currentMouse keeps its value, so eventState alone tells that the mouse is in again.
void MouseEvent::hideShown(bool missed) {
    core::callIfBound(currentMouse, n::doHide);
    if (missed) host::levelLog(runtime(), "event", "mouseMissed", runtime().toText(core::fieldOf(currentMouse, n::name)));
    eventTimer = spawnDelay;
    eventState = n::spawn;
}

void MouseEvent::onEventTick(double dt) {
    eventTimer -= dt;
    // A timer at exactly 0 waits for one more tick: with showTime 2000 and ticks of 500 ms the
    // fourth leaves 0 and the fifth, at -500, hides the mouse.
    if (eventTimer >= 0) return;
    if (eventState == n::spawn) {
        showOne();
    } else if (eventState == n::showing) {
        // Hidden before the step fails, so the state is already spawn should the failed step end
        // the event, and onEventEnded has nothing left to hide.
        hideShown(true);
        if (failWhenMiss) failStep(1);
    }
}

void MouseEvent::mouseClick(const Value& mouseValue) {
    auto* mouse = mouseValue.as<host::GameNode>();
    // Only the mouse that is out counts: one on its way back in was missed already.
    if (!mouse || eventState != n::showing || mouseValue != currentMouse || ended()) return;
    host::levelLog(runtime(), "event", "mouseCaught", mouse->name().str());
    // The state leaves showing before the step passes, so another click on this mouse no longer
    // counts.
    hideShown(false);
    passStep(1);
    if (const core::TablePtr list = mice()) {
        core::TablePtr left = Table::make();
        for (const Value& m : list->array()) {
            if (m != mouseValue) left->append(m);
        }
        // Without the caught mouse showOne cannot draw it again. Of three mice, catching the
        // second leaves the first and third at places 1 and 2.
        MouseObjects = Value(left);
    }
    mouse->setClickable(false);
    host::Level* level = host::Level::current(runtime());
    // The bonus below is given once: the first catch sets miceFound to 1, and later ones stop
    // here.
    if (!level || level->get(n::miceFound).asNumber(0) != 0) return;
    core::callIfBound(runtime().global(n::guiBar), n::showMouse);
    const host::Point at = mouse->position();
    level->call(n::createScoreFloater, {Table::of({{n::score, level->calcValueI(n::mouseBonus)}, {n::textId, n::MOUSE_BONUS}, {n::x, at.x}, {n::y, at.y}})});
    level->set(n::miceFound, 1);
}

void MouseEvent::onEventEnded() {
    // A mouse still out at the end goes in without being logged as missed or failing a step.
    if (eventState == n::showing) hideShown(false);
    restoreMembers(replaced_);
}

void MouseEvent::bind(core::ClassBuilder<MouseEvent>& b) {
    using T = MouseEvent;
    b.field<&T::spawnDelay>("spawnDelay");
    b.field<&T::showTime>("showTime");
    b.field<&T::failWhenMiss>("failWhenMiss");
    b.field<&T::MouseObjects>("MouseObjects");
    b.field<&T::currentMouse>("currentMouse");
    b.field<&T::currentMouseIndex>("currentMouseIndex");
    b.field<&T::eventState>("eventState");
    b.field<&T::eventTimer>("eventTimer");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
    b.method<&T::mouseClick>("mouseClick");
}

}  // namespace atelier::game
