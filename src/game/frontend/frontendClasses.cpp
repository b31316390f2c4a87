/*
 * Sets up the front end in one pass: it defines the tutorial runner and fills it with tutorials,
 * then defines the button and dialog classes, then publishes blueprints and dialog descriptions in
 * the script runtime. The order carries the dependencies, as the runner's class must exist before
 * its global object is fetched, and that object is then handed to the tutorial registrations. An
 * optional language script runs at the end, when all of this is in place.
 */
#include "game/frontend/frontendClasses.hpp"

#include "core/Runtime.hpp"
#include <string_view>

#include "game/frontend/AvatarButton.hpp"
#include "game/frontend/ChangePlayerDialog.hpp"
#include "game/frontend/CreditsDialog.hpp"
#include "game/frontend/DialogStayInTouch.hpp"
#include "game/frontend/HowToPlayDialog.hpp"
#include "game/frontend/LanguageButton.hpp"
#include "game/frontend/LanguageDialog.hpp"
#include "game/frontend/MainMenuDialog.hpp"
#include "game/frontend/ProfileSlotButton.hpp"
#include "game/frontend/SettingsDialog.hpp"
#include "game/frontend/StartDialog.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/loadingScreen.hpp"
#include "game/frontend/mapTutorials.hpp"
#include "game/frontend/storeTutorial.hpp"
#include "game/frontend/tailorTutorials.hpp"
#include "host/Engine.hpp"
#include "host/content/Content.hpp"

namespace atelier::game {

namespace n = frontendNames;

void registerFrontendClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    reg.defineGameClass<UITutorialRunner>(n::UITutorialRunner, "LuaObject");
    // Looks the runner up by the class name defined just above, so these two lines cannot be
    // swapped.
    UITutorialRunner& runner = UITutorialRunner::of(rt);
    // Clears the flag on whatever runner `of` returns; left set, it would make `canStartTutorial`
    // refuse every tutorial.
    runner.hasActiveTutorial = false;
    // The operations are on the runner before the registrations below receive it.
    runner.installStepOperations();
    registerLoadingScreen(rt);
    registerStoreTutorial(rt, runner);
    registerMapTutorials(rt, runner);
    registerTailorTutorials(rt, runner);

    // The second argument names the base class as a string, so "Button" and "MirtDialog" have to
    // be known to the registry under exactly these names.
    reg.defineGameClass<AvatarButton>("AvatarButton", "Button");
    reg.defineGameClass<LanguageButton>("LanguageButton", "Button");
    reg.defineGameClass<LanguageDialog>("LanguageDialog", "MirtDialog");
    reg.defineGameClass<StartDialog>("StartDialog", "MirtDialog");
    reg.defineGameClass<MainMenuDialog>("MainMenuDialog", "MirtDialog");
    reg.defineGameClass<SettingsDialog>("SettingsDialog", "MirtDialog");
    reg.defineGameClass<ChangePlayerDialog>("ChangePlayerDialog", "MirtDialog");
    reg.defineGameClass<CreditsDialog>("CreditsDialog", "MirtDialog");
    reg.defineGameClass<HowToPlayDialog>("HowToPlayDialog", "MirtDialog");
    reg.defineGameClass<DialogStayInTouch>("DialogStayInTouch", "MirtDialog");
    reg.defineGameClass<ProfileSlotButton>("ProfileSlotButton", "Button");
    ProfileSlotButton::registerBlueprint(rt);
    LanguageDialog::registerBlueprints(rt);
    MainMenuDialog::registerBlueprints(rt);
    HowToPlayDialog::registerBlueprints(rt);
    // Descriptions are filed under dialog ids, which differ from the class names: `StartDialog` is
    // found as "start_dialog". Setting an id again replaces its description.
    const core::TablePtr dialogs = rt.ensureTable("dialogs");
    dialogs->set("languageselector", LanguageDialog::description(rt));
    dialogs->set("start_dialog", StartDialog::description(rt));
    dialogs->set("main_menu", MainMenuDialog::description(rt));
    dialogs->set("settings", SettingsDialog::description(rt));
    dialogs->set("change_player", ChangePlayerDialog::description(rt));
    dialogs->set("credits", CreditsDialog::description(rt));
    dialogs->set("howtoplay", HowToPlayDialog::description(rt));
    dialogs->set("dialog_stay_in_touch", DialogStayInTouch::description(rt));

    static constexpr std::string_view kLanguages = "script/Languages";
    host::ModuleLoader& modules = engine.content().modules();
    // A missing languages module is accepted, and the rest of the registration does not depend on
    // it.
    modules.runIfPresent(kLanguages);
}

}  // namespace atelier::game
