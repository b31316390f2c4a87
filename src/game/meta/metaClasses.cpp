/*
 * Makes the meta game's dialogs available to the engine and its scripts. registerMetaClasses
 * defines the classes by name, then fills the global dialogs table with descriptions and the
 * blueprints table with the parts that dialogs spawn at run time, and finally runs the economy
 * data modules. The keys used here are the contract with the rest of the program: a dialog or part
 * is found by its key, which is not always its class name.
 */
#include "game/meta/metaClasses.hpp"

#include <string_view>

#include "game/meta/AbilitiesDialog.hpp"
#include "game/meta/AbilityNode.hpp"
#include "game/meta/AchievementsDialog.hpp"
#include "game/meta/BoostStoreDialog.hpp"
#include "game/meta/BuyBoosterDialog.hpp"
#include "game/meta/BuyDiamondsDialog.hpp"
#include "game/meta/BuyDiamondsWithCoinsDialog.hpp"
#include "game/meta/ExchangeDiamondsDialog.hpp"
#include "game/meta/DailyBox.hpp"
#include "game/meta/DailyChallengeDialog.hpp"
#include "game/meta/DailyRewardsDialog.hpp"
#include "game/meta/PresentDialog.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/content/Content.hpp"

namespace atelier::game {

namespace n = metaNames;

namespace {

// Run in this order by loadEconomyData. A new data script has to be listed here to be loaded with
// the others.
constexpr std::string_view kDataModules[] = {
    "script/economy/upgrades",       "script/economy/heroAbilities", "script/economy/achievements", "script/economy/presentRewards",
    "script/economy/dailyChallenges", "script/economy/dailyRewards", "script/economy/diamonds",
};

// The common question dialog, for the notices of the diamond packs while the front end has not
// described its own.
core::TablePtr questionDialog(core::Runtime& rt) {
    using core::Table;
    // The label inside has no name, so it can only be reached through its button.
    const auto button = [&rt](const char* name, double x) {
        return Table::of({{n::class_, "Button"}, {n::name, name}, {n::x, x}, {n::y, 300}, {n::width, 500}, {n::height, 125},
                          {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}})})}});
    };
    // The two buttons are 600 apart and 500 wide, which leaves a gap of 100 between them; a wider
    // button or a smaller offset closes it.
    return Table::of({{n::class_, "YesNoDialog"},
                      {n::name, "YesNoDialog"},
                      {"modal", true},
                      {"autoCenter", true},
                      {n::width, 1400},
                      {n::height, 900},
                      {n::anchor, n::center},
                      {n::children, Table::list({Table::of({{n::class_, n::Label}, {n::name, "HEADER"}, {n::y, -300}}),
                                                 Table::of({{n::class_, n::Label}, {n::name, "MESSAGE"}, {n::maxWidth, 1200}, {"wordWrap", true}}),
                                                 button("BUTTON_NO", -300), button("BUTTON_YES", 300)})}});
}

void loadEconomyData(host::Engine& engine) {
    host::ModuleLoader& modules = engine.content().modules();
    for (std::string_view module : kDataModules) {
        // A module that is not present is passed over, so readers of its tables must cope with
        // their absence, as the exchange and present dialogs do by testing for null.
        modules.runIfPresent(module);
    }
    // The readers make the tables they find absent.
    core::Runtime& rt = engine.runtime();
    // ensureTable comes after the modules, so tables they have set up are kept and only absent
    // ones are made.
    rt.ensureTable(n::upgradesv2.str());
    rt.ensureTable(n::heroAbilities.str());
}

}  // namespace

// Has to run before any of these dialogs or blueprints is requested by name.
void registerMetaClasses(host::Engine& engine) {
    core::Runtime& rt = engine.runtime();
    core::Registry& reg = rt.registry();
    // Each class is registered with the name of its base; for the dialogs shown here that name
    // matches the C++ base, and the two must stay in step.
    reg.defineGameClass<AbilitiesDialog>(n::AbilitiesDialog, "MirtDialog");
    reg.defineGameClass<AbilityNode>(n::AbilityNode, n::GameNode);
    reg.defineGameClass<AchievementsDialog>(n::AchievementsDialog, "MirtDialog");
    reg.defineGameClass<PresentDialog>(n::PresentDialog, "MirtDialog");
    reg.defineGameClass<DailyChallengeDialog>(n::DailyChallengeDialog, "MirtDialog");
    reg.defineGameClass<DailyBox>(n::DailyBox, n::Sprite);
    reg.defineGameClass<DailyRewardsDialog>(n::DailyRewardsDialog, "MirtDialog");
    reg.defineGameClass<BoostStoreDialog>(n::BoostStoreDialog, "MirtDialog");
    reg.defineGameClass<BuyBoosterDialog>(n::BuyBoosterDialog, "MirtDialog");
    reg.defineGameClass<BuyDiamondsDialog>(n::BuyDiamondsDialog, "MirtDialog");
    reg.defineGameClass<BuyDiamondsWithCoinsDialog>(n::BuyDiamondsWithCoinsDialog, "MirtDialog");
    reg.defineGameClass<ExchangeDiamondsDialog>(n::ExchangeDiamondsDialog, "MirtDialog");
    // The table may already exist with entries from elsewhere. The assignments below replace
    // entries under the same keys, apart from yes_no.
    const core::TablePtr dialogs = rt.ensureTable(n::dialogs.str());
    dialogs->set(n::abilities, AbilitiesDialog::description(rt));
    dialogs->set(n::achievements, AchievementsDialog::description(rt));
    // Stored under the class name, while the exchange dialog below goes under exchange_diamonds;
    // whoever opens a dialog needs the key used here.
    dialogs->set(n::PresentDialog, PresentDialog::description(rt));
    dialogs->set(n::DailyChallengeDialog, DailyChallengeDialog::description(rt));
    dialogs->set(n::DailyRewardsDialog, DailyRewardsDialog::description(rt));
    dialogs->set(n::boost_store, BoostStoreDialog::description(rt));
    dialogs->set(n::buy_booster, BuyBoosterDialog::description(rt));
    dialogs->set(n::buy_diamonds, BuyDiamondsDialog::description(rt));
    dialogs->set(n::buy_diamonds_with_coins, BuyDiamondsWithCoinsDialog::description(rt));
    dialogs->set(n::exchange_diamonds, ExchangeDiamondsDialog::description(rt));
    // Set only when no table is there yet, so a question dialog described earlier by the front end
    // is kept.
    if (!dialogs->get(n::yes_no).isTable()) dialogs->set(n::yes_no, questionDialog(rt));
    const core::TablePtr blueprints = rt.ensureTable(n::blueprints.str());
    blueprints->set(n::ability_node, AbilitiesDialog::rowBlueprint(rt));
    blueprints->set(n::achievement_panel, AchievementsDialog::panelBlueprint(rt));
    blueprints->set(n::achievement_unlock, AchievementsDialog::unlockBlueprint(rt));
    // AnimateCards asks for this key for each card it deals.
    blueprints->set(n::PresentCard, PresentDialog::cardBlueprint(rt));
    blueprints->set(n::DailyBox, DailyChallengeDialog::boxBlueprint(rt));
    blueprints->set(n::DailyBoxReward, DailyChallengeDialog::rewardBlueprint(rt));
    blueprints->set(n::days, DailyRewardsDialog::dayBlueprint(rt));
    blueprints->set(n::dailyReward, DailyRewardsDialog::rewardBlueprint(rt));
    blueprints->set(n::ray, DailyRewardsDialog::rayBlueprint());
    blueprints->set(n::boost_store_button, BoostStoreDialog::slotBlueprint(rt));
    blueprints->set(n::diamond_buy_button, BuyDiamondsDialog::packBlueprint(rt));
    // spawnButtons asks for this key once per offer.
    blueprints->set(n::diamond_exchange_button, ExchangeDiamondsDialog::offerBlueprint(rt));
    blueprints->set(n::FloaterThrowCopy, core::Table::of({{n::class_, n::FloaterThrowCopy}}));
    // The economy data can come last because the exchange and present dialogs read their tables
    // when they are used, not while their descriptions are built.
    loadEconomyData(engine);
}

}  // namespace atelier::game
