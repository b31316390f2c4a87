#include "game/areas/SewingMachine.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "game/areas/areaNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = areaNames;
using core::callIfBound;
using core::Value;

namespace {

// An object's field; nothing for anything else (a task given as a table has no duration yet).
Value fieldOf(const Value& v, const core::Str& name) {
    core::Object* o = v.asObject();
    return o ? o->get(name) : Value();
}

}  // namespace

void SewingMachine::onLevelInitialized() {
    WorkObject::onLevelInitialized();
    if (!sewingHandsID.isString()) return;
    if (host::Level* lv = host::Level::current(runtime())) sewingHands = core::first(lv->call(n::getSpriteExt, {sewingHandsID}));
}

Value SewingMachine::getThrowPosition() {
    if (!throwPosition.isNil()) return throwPosition;
    const host::Point centre = parent() ? parent()->toGlobal(center()) : center();
    return host::pointTable(centre);
}

Value SewingMachine::getWorkPos(const Value& actor) {
    const Value pos = WorkObject::getWorkPos(actor);
    const std::optional<host::Point> at = host::readPoint(pos);
    const std::optional<host::Point> offset = host::readPoint(fieldOf(actor, n::sewingMachineWorkOffset));
    if (!at || !offset) return pos;
    // A fresh point: the object's own work position stays as it is.
    return host::pointTable({at->x + offset->x, at->y + offset->y});
}

Value SewingMachine::onWorkStart(const Value& task) {
    if (!WorkObject::onWorkStart(task).truthy()) return false;
    const Value worker(taskActor(task));
    if (core::Object* w = worker.asObject()) w->set(n::currentCycles, -1);
    playDefaultAnimation();
    call(n::defaultOnWorkStart, {task});
    callIfBound(worker, n::playAnimation, {get(n::workAnimation), -1, workFrameTime});
    // A negative frame time spreads the animation over the work.
    if (workFrameTime < 0) callIfBound(worker, n::matchFrameTimeTo, {fieldOf(task, n::duration)});
    callIfBound(sewingHands, n::startMimic, {worker});
    // The engine asks for the work's minigame once every start hook (a rider's too) has run.
    dressDone_ = false;
    miniGameLost_ = false;
    workGame_ = {};
    return true;
}

bool SewingMachine::createWorkMiniGame() {
    const bool made = WorkObject::createWorkMiniGame();
    workGame_ = made ? activeMiniGame.asObjectRef() : core::ObjectRef();
    return made;
}

Value SewingMachine::onWorkUpdate(const Value& /*task*/, double /*dt*/) {
    noteMiniGame();
    return {};
}

void SewingMachine::noteMiniGame() {
    core::Object* game = workGame_.get();
    if (!game) return;
    dressDone_ = game->get(n::allStepsDone).truthy();
    miniGameLost_ = game->get(n::failed).truthy();
}

void SewingMachine::stopHands() {
    callIfBound(sewingHands, n::stopMimic);
    playDefaultAnimation();
}

void SewingMachine::onWorkFinish(const Value& task) {
    // Seen before the rider's finish, which asks whether the minigame was lost.
    noteMiniGame();
    WorkObject::onWorkFinish(task);
    stopHands();
    workGame_ = {};
    if (dressDone_) {
        dressDone_ = false;
        ops::onDressDone(*this);
    }
    callIfBound(taskActor(task), n::playDefaultAnimation);
}

void SewingMachine::onWorkCancel(const Value& task) {
    WorkObject::onWorkCancel(task);
    stopHands();
    closeMiniGame();
    workGame_ = {};
    miniGameLost_ = false;
}

void SewingMachine::closeMiniGame() {
    core::Object* game = activeMiniGame.asObject();
    if (!game) return;
    const Value dialog = activeMiniGame;
    if (host::Level* lv = host::Level::current(runtime())) {
        // The running one ends through the level, which clears its slot and starts the next.
        if (lv->get(n::activeMiniGame) == dialog && core::respondsTo(*lv, n::deActivateMiniGame)) {
            lv->call(n::deActivateMiniGame, {dialog});
            return;
        }
        if (const core::TablePtr queue = lv->get(n::miniGameQueue).asTable()) core::remove_item(queue, dialog, true);
    }
    // One that never opened is let go as the level lets go of its minigames.
    if (core::respondsTo(*game, n::remove)) {
        game->call(n::remove);
    } else if (core::respondsTo(*game, n::close)) {
        game->call(n::close);
    }
}

void SewingMachine::bind(core::ClassBuilder<SewingMachine>& b) {
    using T = SewingMachine;
    b.field<&T::sewingHandsID>("sewingHandsID");
    b.field<&T::throwPosition>("throwPosition");
    b.field<&T::sewingHands>("sewingHands");
    b.method<&T::getThrowPosition>("getThrowPosition");
    b.method<&T::onWorkUpdate>("onWorkUpdate");
    b.op(ops::onDressDone);
    b.method<&T::workMiniGameLost>("workMiniGameLost");
}

}  // namespace atelier::game
