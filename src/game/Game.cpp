/*
 * Fills an engine by running the registration functions of the game's areas one after another.
 * Some work on the runtime alone, others need the whole engine. Nothing is returned and no state
 * is kept here, so the effect lies entirely in the engine passed in.
 */
#include "game/Game.hpp"

#include "game/areas/areaClasses.hpp"
#include "game/balloons/balloonClasses.hpp"
#include "game/boosts/boostClasses.hpp"
#include "game/customers/customerClasses.hpp"
#include "game/decor/decorClasses.hpp"
#include "game/dialogs/dialogClasses.hpp"
#include "game/events/eventClasses.hpp"
#include "game/effects/levelEffects.hpp"
#include "game/foundation/nodeModules.hpp"
#include "game/frontend/frontendClasses.hpp"
#include "game/hud/hudClasses.hpp"
#include "game/level/levelClasses.hpp"
#include "game/map/mapClasses.hpp"
#include "game/meta/metaClasses.hpp"
#include "game/minigames/MiniGame.hpp"
#include "game/objects/objectClasses.hpp"
#include "game/products/productClasses.hpp"
#include "game/props/propClasses.hpp"
#include "game/restlayer/restLayerClasses.hpp"
#include "game/scenes/sceneClasses.hpp"
#include "game/shop/shopClasses.hpp"
#include "game/stations/stationClasses.hpp"
#include "game/tasks/taskClasses.hpp"
#include "game/tailor/tailorClasses.hpp"
#include "game/tutorial/tutorialLevels.hpp"

namespace atelier::game {

// The sequence is the load order, so treat a move as a change of behaviour: a module that looks up
// or extends something at registration needs it to be there already. A new module belongs after
// those it builds on.
void loadGame(host::Engine& engine) {
    registerNodeModules(engine.runtime());
    registerSceneClasses(engine.runtime());
    registerLevelClasses(engine);
    registerTaskClasses(engine);
    registerMiniGame(engine.runtime());
    // Runs directly after the minigame class is registered and before the object, product and
    // station classes.
    loadMiniGameRegistry(engine);
    registerObjectClasses(engine.runtime());
    registerProductClasses(engine.runtime());
    registerBalloonClasses(engine.runtime());
    registerStationClasses(engine.runtime());
    registerAreaClasses(engine.runtime());
    registerPropClasses(engine.runtime());
    registerDecorClasses(engine.runtime());
    registerCustomerClasses(engine.runtime());
    registerBoosts(engine.runtime());
    registerHudClasses(engine.runtime());
    registerEventClasses(engine.runtime());
    registerEffects(engine.runtime());
    registerTailorClasses(engine);
    registerTutorialModules(engine);
    registerFrontendClasses(engine);
    registerDialogClasses(engine);
    registerMapClasses(engine);
    registerRestLayerClasses(engine.runtime());
    registerShopClasses(engine.runtime());
    registerMetaClasses(engine);
}

// Registers none of the classes above, which keeps a listing cheap; an engine prepared only this
// way is not ready to play.
void loadCatalogueSupport(host::Engine& engine) { installLevelCatalogue(engine); }

}  // namespace atelier::game
