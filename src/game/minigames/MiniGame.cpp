#include "game/minigames/MiniGame.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/scenes/Scene.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

using core::Str;
using core::Table;
using core::Value;
using core::Values;

namespace {
const Str kSewing{"sewingMinigame"};
const Str kDeActivate{"deActivateMiniGame"};
const Str kStarted{"onMinigameStarted"};
const Str kDelivered{"minigameDelivered"};

double levelValue(core::Runtime& rt, const char* key) {
    host::Level* level = host::Level::current(rt);
    return level ? level->calcValue(Str(key), Value(0)).asNumber(0) : 0;
}
}  // namespace

MiniGame::MiniGame(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

void MiniGame::init(const core::TablePtr& setup) {
    host::MirtDialog::init(setup);
    timeout = 100000;
    finishDelay = 400;
    minigameTraits = Value("");
    minigameProduct = Value("");
    core::Runtime& rt = runtime();
    quickBonusTime = levelValue(rt, "minigameQuickBonusTime");
    quickBonus = levelValue(rt, get(kSewing).truthy() ? "sewingQuickBonus" : "minigameQuickBonus");
}

void MiniGame::start() {
    started = true;
    if (host::Level* level = host::Level::current(runtime())) level->call(kStarted, {Value(this)});
}

void MiniGame::onTick(double dt) {
    host::MirtDialog::onTick(dt);
    if (!started) return;
    host::Level* level = host::Level::current(runtime());
    if (level && level->isPaused()) return;
    if (!finished) {
        clock += dt;
        if (clock > timeout) endAsTimedOut();
        return;
    }
    if (winIn_ >= 0) {
        winIn_ -= dt;
        if (winIn_ < 0) onMinigameWon();
    }
}

void MiniGame::win() {
    if (finished) return;
    allStepsDone = true;
    finished = true;
    if (get(kSewing).truthy()) {
        onMinigameWon();
    } else {
        winIn_ = kWinDelay;
    }
}

void MiniGame::timeOut() {
    if (finished) return;
    clock = std::max(clock, timeout);
    endAsTimedOut();
}

void MiniGame::endAsTimedOut() {
    finished = true;
    failed = true;
    if (host::Level* level = host::Level::current(runtime())) level->call(kDeActivate, {Value(this)});
}

void MiniGame::onMinigameWon() {
    winIn_ = -1;
    core::Runtime& rt = runtime();
    if (core::Object* task = owningTask.asObject(); task && host::hasOp(*task, kDelivered)) task->call(kDelivered);
    host::Level* level = host::Level::current(rt);
    const core::ObjectRef self = ref();
    if (level) level->call(kDeActivate, {Value(this)});
    host::EventManager::of(rt).eventTrigger(Str("Minigame"), Value(self));
    if (level && clock - finishDelay < quickBonusTime) {
        const host::Point at = position();
        level->call(Str("createBonusFloater"),
                    {Value(Table::of({{Value("score"), Value(quickBonus)}, {Value("textId"), Value("QUICK_BONUS")}, {Value("x"), Value(at.x)}, {Value("y"), Value(at.y)}})),
                     Value(at.x), Value(at.y)});
    }
}

void MiniGame::remove() {
    if (host::Scene* s = scene()) {
        s->removeDialog(*this);
    } else {
        removeFromParent();
    }
}

void MiniGame::bind(core::ClassBuilder<MiniGame>& b) {
    using T = MiniGame;
    b.field(Str("started"), &T::started);
    b.field(Str("finished"), &T::finished);
    b.field(Str("failed"), &T::failed);
    b.field(Str("allStepsDone"), &T::allStepsDone);
    b.field(Str("timeout"), &T::timeout);
    b.field(Str("finishDelay"), &T::finishDelay);
    b.field(Str("minigameTraits"), &T::minigameTraits);
    b.field(Str("minigameProduct"), &T::minigameProduct);
    b.field(Str("minigameQuickBonusTime"), &T::quickBonusTime);
    b.field(Str("owningTask"), &T::owningTask);
    b.method(Str("start"), &T::start);
    b.method(Str("win"), &T::win);
    b.method(Str("fail"), &T::fail);
    b.method(Str("timeOut"), &T::timeOut);
    b.method(Str("onMinigameWon"), &T::onMinigameWon);
    b.method(Str("remove"), &T::remove);
}

void registerMiniGame(core::Runtime& rt) { rt.registry().defineGameClass<MiniGame>(Str("MiniGame"), Str("MirtDialog")); }

}  // namespace atelier::game
