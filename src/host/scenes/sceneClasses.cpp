/*
 * Ties the class names that descriptions use to C++ types and to their base classes. Order matters
 * when adding one: each base defined here comes before the classes built on it, and the GameNode
 * class is expected from elsewhere.
 */
#include "host/scenes/sceneClasses.hpp"

#include "host/scenes/BalloonDialog.hpp"
#include "host/scenes/Banner.hpp"
#include "host/scenes/GameScene.hpp"
#include "host/scenes/LevelDoneDialog.hpp"
#include "host/scenes/MirtDialog.hpp"
#include "host/scenes/SplashScene.hpp"
#include "host/scenes/Transition.hpp"
#include "host/scenes/YesNoDialog.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

void registerSceneClasses(core::Runtime& rt) {
    namespace n = sceneNames;
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<Scene>(n::Scene, n::GameNode);
    reg.defineEngineClass<SplashScene>(n::SplashScene, n::Scene);
    // Same C++ type as its base: the separate name gives the built-in "map" scene a class of its
    // own without engine behaviour of its own.
    reg.defineEngineClass<Scene>(n::MapScene, n::Scene);
    reg.defineEngineClass<GameScene>(n::GameScene, n::Scene);
    reg.defineEngineClass<Transition>(n::Transition, n::GameNode);
    // The fade is already in Transition, so this adds only a name.
    reg.defineEngineClass<Transition>(n::FadeBlackTransition, n::Transition);

    reg.defineEngineClass<Dialog>("Dialog", n::GameNode);
    reg.defineEngineClass<MirtDialog>(n::MirtDialog, "Dialog");
    reg.defineEngineClass<YesNoDialog>("YesNoDialog", n::MirtDialog);
    // Engine dialogs whose behaviour the level and the game add.
    reg.defineEngineClass<BalloonDialog>("BalloonDialog", n::MirtDialog);
    // Shares its parent's C++ type, as "NormalLevelDoneDialog" does below; the names differ, the
    // engine code does not.
    reg.defineEngineClass<BalloonDialog>("SmsBalloonDialog", "BalloonDialog");
    reg.defineEngineClass<Banner>("Banner", n::MirtDialog);
    reg.defineEngineClass<LevelDoneDialog>("LevelDoneDialog", n::MirtDialog);
    reg.defineEngineClass<LevelDoneDialog>("NormalLevelDoneDialog", "LevelDoneDialog");
}

}  // namespace atelier::host
