#include "game/areas/SewingMachine.hpp"

#include "core/Runtime.hpp"
#include "core/tableHelpers.hpp"
#include "game/areas/areaNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = areaNames;
using core::Value;
using core::Values;

namespace {

Value fieldOf(const Value& v, const core::Str& name) {
    core::Object* o = v.asObject();
    return o ? o->get(name) : Value();
}

void callIfAny(const Value& target, const core::Str& name, const Values& args = {}) {
    if (core::Object* o = target.asObject(); o && host::hasOp(*o, name)) o->call(name, args);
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
    return Value(host::pointTable(centre));
}

Value SewingMachine::getWorkPos(const Value& actor) {
    const Value pos = WorkObject::getWorkPos(actor);
    const std::optional<host::Point> at = host::readPoint(pos);
    const std::optional<host::Point> offset = host::readPoint(fieldOf(actor, n::sewingMachineWorkOffset));
    if (!at || !offset) return pos;
    // A fresh point: the object's own work position stays as it is.
    return Value(host::pointTable({at->x + offset->x, at->y + offset->y}));
}

Value SewingMachine::onWorkStart(const Value& task) {
    if (!WorkObject::onWorkStart(task).truthy()) return Value(false);
    const Value worker(taskActor(task));
    if (core::Object* w = worker.asObject()) w->set(n::currentCycles, Value(-1));
    playDefaultAnimation();
    call(n::defaultOnWorkStart, {task});
    callIfAny(worker, n::playAnimation, {get(n::workAnimation), Value(-1), Value(workFrameTime)});
    // A negative frame time spreads the animation over the work.
    if (workFrameTime < 0) callIfAny(worker, n::matchFrameTimeTo, {fieldOf(task, n::duration)});
    callIfAny(sewingHands, n::startMimic, {worker});
    // The work's minigame, once every start hook (a rider's too) has set it up.
    dressDone_ = false;
    miniGameLost_ = false;
    workGame_ = {};
    if (!workMiniGameID.isNil()) {
        call(n::createWorkMiniGame);
        workGame_ = activeMiniGame.asObjectRef();
    }
    return Value(true);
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
    callIfAny(sewingHands, n::stopMimic);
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
        core::callOp(*this, n::onDressDone, &SewingMachine::onDressDone);
    }
    callIfAny(Value(taskActor(task)), n::playDefaultAnimation);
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
        if (lv->get(n::activeMiniGame) == dialog && host::hasOp(*lv, n::deActivateMiniGame)) {
            lv->call(n::deActivateMiniGame, {dialog});
            return;
        }
        if (const core::TablePtr queue = lv->get(n::miniGameQueue).asTable()) core::remove_item(queue, dialog, true);
    }
    // One that never opened is let go as the level lets go of its minigames.
    if (host::hasOp(*game, n::remove)) {
        game->call(n::remove);
    } else if (host::hasOp(*game, n::close)) {
        game->call(n::close);
    }
}

void SewingMachine::bind(core::ClassBuilder<SewingMachine>& b) {
    using T = SewingMachine;
    b.field(n::sewingHandsID, &T::sewingHandsID);
    b.field(n::throwPosition, &T::throwPosition);
    b.field(n::sewingHands, &T::sewingHands);
    b.method(n::getThrowPosition, &T::getThrowPosition);
    b.method(n::onWorkUpdate, &T::onWorkUpdate);
    b.method(n::onDressDone, &T::onDressDone);
    b.method(n::workMiniGameLost, &T::workMiniGameLost);
}

}  // namespace atelier::game
