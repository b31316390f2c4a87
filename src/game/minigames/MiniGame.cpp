#include "game/minigames/MiniGame.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/content/Content.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::Value;

namespace {
double levelValue(core::Runtime& rt, const core::Name& key) {
    host::Level* level = host::Level::current(rt);
    return level ? level->calcValue(key, 0).asNumber(0) : 0;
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
    quickBonusTime = levelValue(rt, n::minigameQuickBonusTime);
    quickBonus = levelValue(rt, get(n::sewingMinigame).truthy() ? n::sewingQuickBonus : n::minigameQuickBonus);
}

void MiniGame::start() {
    started = true;
    if (host::Level* level = host::Level::current(runtime())) level->call(n::onMinigameStarted, {this});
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
    if (get(n::sewingMinigame).truthy()) {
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
    if (host::Level* level = host::Level::current(runtime())) level->call(n::deActivateMiniGame, {this});
}

void MiniGame::onMinigameWon() {
    winIn_ = -1;
    core::Runtime& rt = runtime();
    core::callIfBound(owningTask, n::minigameDelivered);
    host::Level* level = host::Level::current(rt);
    const core::ObjectRef self = ref();
    if (level) level->call(n::deActivateMiniGame, {this});
    host::EventManager::of(rt).eventTrigger(n::Minigame, self);
    if (level && clock - finishDelay < quickBonusTime) {
        const host::Point at = position();
        level->call(n::createBonusFloater,
                    {Table::of({{n::score, quickBonus}, {n::textId, "QUICK_BONUS"}, {n::x, at.x}, {n::y, at.y}}), at.x, at.y});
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
    b.field<&T::started>(n::started);
    b.field<&T::finished>("finished");
    b.field<&T::failed>(n::failed);
    b.field<&T::allStepsDone>("allStepsDone");
    b.field<&T::timeout>("timeout");
    b.field<&T::finishDelay>("finishDelay");
    b.field<&T::minigameTraits>("minigameTraits");
    b.field<&T::minigameProduct>(n::minigameProduct);
    b.field<&T::quickBonusTime>(n::minigameQuickBonusTime);
    b.field<&T::owningTask>("owningTask");
    b.method<&T::start>(n::start);
    b.method<&T::win>("win");
    b.method<&T::fail>("fail");
    b.method<&T::timeOut>("timeOut");
    b.method<&T::onMinigameWon>("onMinigameWon");
    b.method<&T::remove>(n::remove);
}

void registerMiniGame(core::Runtime& rt) { rt.registry().defineGameClass<MiniGame>("MiniGame", "MirtDialog"); }

void loadMiniGameRegistry(host::Engine& engine) {
    static constexpr std::string_view kModule = "script/Minigames";
    core::Runtime& rt = engine.runtime();
    if (!rt.global(n::minigames).isTable()) rt.setGlobal(n::minigames, Value(Table::make()));
    host::ModuleLoader& modules = engine.content().modules();
    std::error_code missing;
    if (std::filesystem::is_regular_file(modules.fileFor(kModule), missing)) modules.run(kModule);
}

}  // namespace atelier::game
