#include <string>

#include "core/Runtime.hpp"
#include "game/tutorial/tutorialLevels.hpp"
#include "game/tutorial/tutorialNames.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"
#include "host/content/ModuleLoader.hpp"

namespace atelier::game {

namespace {

struct TutorialModule {
    const char* path;
    void (*describe)(core::Runtime&, const core::TablePtr&);
};

// The description modules whose tutorials need logic: a step function, a callback, or a test of
// the player's seen-list. The rest of each level's description is its data file.
const TutorialModule kModules[] = {
    {"chapters/season02/chapter01/level01/gameplay", &describeDay1Tutorial},
    {"chapters/season02/chapter01/level02/gameplay", &describeNextCustomerButtonTutorial},
    {"chapters/season02/chapter01/level03/gameplay", &describeBoostTutorial},
    {"chapters/season02/chapter02/level01/gameplay", &describeAutorestockerTutorial},
};

}  // namespace

void registerTutorialModules(host::Engine& engine) {
    host::ModuleLoader* loader = &engine.content().modules();
    core::Runtime* rt = &engine.runtime();
    for (const TutorialModule& m : kModules) {
        loader->registerModule(m.path, [loader, rt, m](const core::Values&) -> core::Values {
            loader->runFile(m.path);
            if (const core::TablePtr desc = rt->global(tutorialNames::levelDesc).asTable()) m.describe(*rt, desc);
            return {};
        });
    }
}

}  // namespace atelier::game
