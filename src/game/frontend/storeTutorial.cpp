/*
 * Builds the store tutorial as one table of steps and stores it on the runner. The steps lead from
 * an upgrade purchase to a product purchase and its customize dialog, locking shop panels along
 * the way. The runner's handlers are copied into the steps, so they must be set on it before
 * registration. Two functions beside the steps consult the upgrade manager: one decides whether
 * the tutorial may start, the other adjusts a recommendation when it does.
 */
#include "game/frontend/storeTutorial.hpp"

#include "core/protocol.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

using Entries = std::initializer_list<std::pair<Value, Value>>;

// Null when either the player or its upgrade manager is absent. It is looked up at each call
// because the callbacks run long after registration.
core::Object* upgradeManager(core::Runtime& rt) {
    core::Object* player = rt.global(n::player).asObject();
    return player ? player->get(n::upgradeManager).asObject() : nullptr;
}

TablePtr step(Entries entries) { return Table::of(entries); }

}  // namespace

void registerStoreTutorial(core::Runtime& rt, UITutorialRunner& runner) {
    const Value hintStart = runner.rawget(n::onButtonHintStart);
    const Value hintEnd = runner.rawget(n::onButtonHintEnd);
    const Value scrollLock = runner.rawget(n::enableScrollPanel);
    const Value waitForClick = runner.rawget(n::waitForButtonClick);
    // Captures by reference, which is fine because it is used only while the tutorial is being
    // built. The extra entries overwrite the defaults, so a step can bring its own `onEnd`.
    auto buttonHint = [&](const char* textId, const char* button, const char* target, Entries more) {
        TablePtr t = step({{n::textId, textId}, {n::func, hintStart}, {n::buttonName, button}, {n::parent, button}, {n::target, target},
                           {n::tipType, 2}, {n::onEnd, hintEnd}});
        for (const auto& [k, v] : more) t->set(k, v);
        return Value(t);
    };
    auto lock = [&](const char* panel, bool active) {
        return Value(step({{n::func, scrollLock}, {n::dialogName, "shopDialog"}, {n::panelName, panel}, {n::active, active}}));
    };
    // Disables the products panel as soon as the products tab has been opened by the hint. The
    // `lock` step with true near the end of the list is its counterpart.
    const Value productsLocked = runner.hintEndThen(n::shopDialog, [](host::Dialog& shop) {
        if (host::GameNode* panel = shop.getChild(n::productsPanel)) panel->setEnabled(false);
    });
    const Value customizeKept = runner.hintEndThen(n::customizeDialog, [](host::Dialog& customize) { customize.closeOnEscape = false; });
    TablePtr tutorial = Table::list({Value(step({{n::textId, "TUTORIAL_STORE_STEP_3"}, {n::delay, 500}})), lock("upgradesPanel", false),
                                     Value(step({{n::textId, "TUTORIAL_STORE_STEP_4"}})),
                                     buttonHint("TUTORIAL_STORE_STEP_5", "buy_button_1", "buy_sprite", {}),
                                     buttonHint("TUTORIAL_STORE_STEP_8", "button_products", "bg", {{n::onEnd, productsLocked}}),
                                     buttonHint("TUTORIAL_STORE_STEP_9", "buy_button_9", "buy_sprite", {{n::delay, 500}}),
                                     buttonHint("TUTORIAL_STORE_STEP_10", "customize_9", "bg",
                                                {{n::delay, 500}, {n::offset, Table::of({{n::x, 20}, {n::y, 112}})}, {n::onEnd, customizeKept}}),
                                     Value(step({{n::textId, "TUTORIAL_STORE_STEP_11"}})), lock("productsPanel", true),
                                     Value(step({{n::func, waitForClick}, {n::dialogName, "shopDialog"}, {n::buttonName, "button_close"}}))});
    tutorial->set(n::tutorialID, "storeTutorial");
    tutorial->set(n::tutorialLevel, Table::of({{n::chapterID, 1}, {n::levelID, 2}}));
    tutorial->set(n::canStartTutorial, Value(core::makeFunction(n::canStartTutorial, [&rt](const core::Values&) -> core::Values {
        // Upgrade levels 0 and 1 allow the start and level 2 prevents it. An answer that is not a
        // number counts as 0.
        return {core::askIfBound(upgradeManager(rt), n::getUpgradeLevel, {0, 0}).asNumber(0) <= 1};
    })));
    tutorial->set(n::onTutorialStarted, Value(core::makeFunction(n::onTutorialStarted, [&rt](const core::Values&) -> core::Values {
        core::Object* upgrades = upgradeManager(rt);
        const int level = static_cast<int>(core::askIfBound(upgrades, n::getUpgradeLevel, {0, 0}).asInt(0));
        const Value upgrade = core::askIfBound(upgrades, n::getUpgrade, {0, 0});
        const TablePtr record = upgrade.asTable();
        // The upgrade may be a plain table or another kind of object, so both are tried before
        // giving up with nil.
        const Value recommended = record ? record->get(n::recommended) : (upgrade.asObject() ? upgrade.asObject()->get(n::recommended) : Value());
        // Ranks are counted from 1, so the entry after the current level is cleared to 0: level 0
        // changes entry 1 and level 1 changes entry 2. The write goes into the table the upgrade
        // returned, not into a copy made here.
        if (const TablePtr ranks = recommended.asTable()) ranks->set(level + 1, 0);
        return {};
    })));
    runner.rawset(n::storeTutorial, Value(tutorial));
}

}  // namespace atelier::game
