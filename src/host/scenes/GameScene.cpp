/*
 * Connects the level host to the scene's life. init() checks the selected level and starts it,
 * onTick() waits for the host to finish, and showResult() opens the result dialog or goes back to
 * the map. playing_ is true only between a successful start and leave(), and everything after
 * init() depends on it.
 */
#include "host/scenes/GameScene.hpp"

#include "core/Runtime.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/level/LevelHost.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/LevelDoneDialog.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;
using core::Value;

void GameScene::init(const core::TablePtr& setup) {
    Scene::init(setup);
    core::Runtime& rt = runtime();
    const auto* player = rt.global(sn::player).as<Player>();
    const auto* catalogue = rt.global(sn::gameInfo).as<GameInfo>();
    ModuleLoader* loader = rt.service<Scenes>().levelLoader();
    // Nothing selected is logged but is not a failure, so failure() stays empty.
    if (!player || !catalogue || !loader || !player->currentLevel()) {
        rt.service<Log>().record("scene.noLevel", "game");
        return;
    }
    LevelRequest request;
    request.info = LevelInfo::read(Value(player->currentLevel()));
    if (!catalogue->isValidLevel(request.info)) {
        // Chapter 3, level 12 reads "no level 3.12 in the catalogue", and "3.12b" when it has a
        // bonus id above 0.
        fail("no level " + std::to_string(request.info.chapterID) + "." + std::to_string(request.info.levelID) +
             (request.info.bonusID > 0 ? "b" : "") + " in the catalogue");
        return;
    }
    try {
        rt.service<LevelHost>().play(request, *loader);
        // Set only once play() has returned, so a level that threw is not watched by onTick().
        playing_ = true;
    } catch (const std::exception& e) {
        // play() may have got part of the way before it threw, so the host is told to leave here;
        // leave() below will not do it while playing_ is false.
        rt.service<LevelHost>().leave();
        fail(std::string("level cannot be built: ") + e.what());
    }
}

void GameScene::fail(const std::string& why) {
    failure_ = why;
    runtime().service<Log>().record("scene.levelFailed", "game", why);
}

void GameScene::onTick(double dt) {
    Scene::onTick(dt);
    if (!playing_ || resultShown_) return;
    LevelHost& host = runtime().service<LevelHost>();
    if (!host.finished()) return;
    // Set before the call, so the result is handled once even if showResult() throws.
    resultShown_ = true;
    showResult();
}

void GameScene::showResult() {
    core::Runtime& rt = runtime();
    LevelHost& host = rt.service<LevelHost>();
    const std::optional<LevelResult> result = host.result();
    const auto* catalogue = rt.global(sn::gameInfo).as<GameInfo>();
    const auto* player = rt.global(sn::player).as<Player>();
    const bool endless = catalogue && player && catalogue->isEndlessLevel(LevelInfo::read(Value(player->currentLevel())));
    const core::Str id = endless ? sn::levelDone : sn::normalLevelDone;
    const core::TablePtr registry = rt.global(sn::dialogs).asTable();
    // The registry is checked first because createDialog() throws on an id it does not know.
    if (!result || !registry || !registry->get(id).isTable()) {
        rt.service<Log>().record("scene.levelOver", "game", result ? "no result dialog" : "no result");
        Scenes& scenes = rt.service<Scenes>();
        const core::TablePtr known = rt.global(sn::scenes).asTable();
        if (known && known->get(sn::splashTransition).isTable()) scenes.setTransition(Value(sn::splashTransition));
        scenes.gotoScene("map");
        return;
    }
    Dialog& dialog = createDialog(Value(id));
    // The result goes in before the dialog opens, so labels and rewards are filled when onShow
    // runs. A dialog of another class opens without it.
    if (auto* done = dynamic_cast<LevelDoneDialog*>(&dialog)) done->showResult(result->toTable());
    openDialog(dialog);
}

void GameScene::leave() {
    // Clearing playing_ afterwards makes a second leave() do nothing.
    if (playing_) runtime().service<LevelHost>().leave();
    playing_ = false;
}

void GameScene::bind(core::ClassBuilder<GameScene>& b) {
    b.getter<&GameScene::playing>("playing");
    b.getter<&GameScene::resultShown>("resultShown");
}

}  // namespace atelier::host
