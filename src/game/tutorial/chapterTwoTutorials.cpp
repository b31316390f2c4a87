#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/tutorial/tutorialLevels.hpp"
#include "game/tutorial/tutorialNames.hpp"
#include "game/tutorial/tutorialSteps.hpp"
#include "host/level/Level.hpp"
#include "host/level/Tutorial.hpp"

// Chapter 2's tutorial: the auto-restocker at the design table, which refills the rack.
namespace atelier::game {

namespace n = tutorialNames;
using core::Table;
using core::TablePtr;
using core::Value;
using namespace tutorial;

namespace {

// The booster column switched on or off (the step's `target` and `value`); the step is done.
void switchBoosters(core::Runtime& rt, const TablePtr& step) {
    host::Level* level = host::Level::current(rt);
    const Value target = step ? step->get(n::target) : Value();
    host::GameNode* column = level && target.isString() ? level->getChild(target.asStr()) : nullptr;
    core::callIfBound(column, n::activateBooster, {step->get(n::value).truthy()});
    endStep(rt);
}

// The step goes on once s1r has stock: at once when it has, else at its next change of stock.
void waitForStock(core::Runtime& rt, const TablePtr& step) {
    host::Level* level = host::Level::current(rt);
    auto* rack = level ? dynamic_cast<IngredientButton*>(level->getObject(n::s1r)) : nullptr;
    if (!rack || rack->stock > 0) {
        endStep(rt);
        return;
    }
    core::Runtime* runtime = &rt;
    // It stays on s1r after the tutorial and does nothing then; it ends only the step that set it,
    // so a later refill cannot cut the next hint short.
    rack->onStockChangedCallback = function("onStockChanged", [runtime, step](const TablePtr&) {
        host::Level* lv = host::Level::current(*runtime);
        const host::Tutorial* tutorial = lv ? lv->tutorial() : nullptr;
        if (tutorial && tutorial->running() && tutorial->currentStep() == step) endStep(*runtime);
    });
}

}  // namespace

void describeAutorestockerTutorial(core::Runtime& rt, const TablePtr& desc) {
    core::Runtime* runtime = &rt;
    const Value boosters = function("switchBoosters", [runtime](const TablePtr& step) { switchBoosters(*runtime, step); });
    const Value stockCallback = function("waitForStock", [runtime](const TablePtr& step) { waitForStock(*runtime, step); });
    describeTutorial(desc, Value(n::autorestockerTutorial), true, false,
                     {
                         callFunction(boosters, {{"target", "BoostButtonsDialog"}, {"value", false}}),
                         call("SetObjectField", {{"target", "s1r"}, {"field", "stock"}, {"value", 0}}),
                         gotIt("TUTORIAL_AUTORESTOCKER_STEP_1"),
                         // The rack offers five products at random; the tutorial's customer wants the one the design table makes.
                         spawnCustomer("autorestockerTutorial", "c1regular2", {{"orderProducts", Table::list({"#s1r"})}}),
                         waitFor("onTutorialCustomerOrdering"),
                         call("SetObjectField", {{"target", "design_table"}, {"field", "closeOnClickOutside"}, {"value", false}}),
                         targetHint("design_table", "TUTORIAL_AUTORESTOCKER_STEP_2", 2, 70, -77),
                         call("createUIHint", {{"target", "autorestockIngredientButton_1"}, {"textId", "TUTORIAL_AUTORESTOCKER_STEP_3"}, {"tipType", 0}, {"offset", offset(48, 60)}}),
                         call("SetObjectField", {{"target", "design_table"}, {"field", "closeOnClickOutside"}, {"value", true}}),
                         gotIt("TUTORIAL_AUTORESTOCKER_STEP_4", stockCallback),
                         gotIt("TUTORIAL_AUTORESTOCKER_STEP_5"),
                         callFunction(boosters, {{"target", "BoostButtonsDialog"}, {"value", true}}),
                     });
}

}  // namespace atelier::game
