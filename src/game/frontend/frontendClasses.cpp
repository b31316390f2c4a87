#include "game/frontend/frontendClasses.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/loadingScreen.hpp"
#include "game/frontend/storeTutorial.hpp"
#include "host/Engine.hpp"

namespace atelier::game {

namespace n = frontendNames;

void registerFrontendClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    reg.defineGameClass<UITutorialRunner>(n::UITutorialRunner, "LuaObject");
    UITutorialRunner& runner = UITutorialRunner::of(rt);
    runner.hasActiveTutorial = false;
    runner.installStepOperations();
    registerLoadingScreen(rt);
    registerStoreTutorial(rt, runner);
}

}  // namespace atelier::game
