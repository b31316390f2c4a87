/*
 * Builds the step lists of three tutorial levels as plain tables and stores them in the level
 * description through `describeTutorial`. No step runs while a list is being built; the level
 * works through them later, in list order. Functions placed in the steps therefore keep a pointer
 * to the runtime and look up the current level only when they are called. The second and third
 * tutorials first ask whether the player has seen them, and if so leave the description as the
 * data file made it.
 */
#include "core/Runtime.hpp"
#include "game/tutorial/tutorialLevels.hpp"
#include "game/tutorial/tutorialNames.hpp"
#include "game/tutorial/tutorialSteps.hpp"
#include "host/level/Level.hpp"

// Chapter 1's three tutorials: the first day's (serving, the checkout, a work at a station and a
// product made through a minigame), the next-customer button and the boosters.
namespace atelier::game {

namespace n = tutorialNames;
using core::Table;
using core::TablePtr;
using core::Value;
using namespace tutorial;

// Has no `seen` test, unlike the other two: the tutorial is described on each run of the module
// and marked repeatable.
void describeDay1Tutorial(core::Runtime& rt, const TablePtr& desc) {
    // The callback outlives this call, so it captures a copy of this pointer; the runtime itself
    // must outlive the callback.
    core::Runtime* runtime = &rt;
    // When the customer orders only after the tutorial has asked, the hint at d1 comes then.
    const Value hintAtD1 = function("showHintAtD1", [runtime](const TablePtr&) {
        // Looked up when the customer orders, not when the list is built. With no current level
        // the callback does nothing.
        if (host::Level* level = host::Level::current(*runtime)) {
            // These arguments repeat those of the `targetHint` in the condition's true branch.
            // Change both together, or the hint will depend on how early the customer ordered.
            level->call(n::createTargetHint, {Table::of({{"target", "d1"}, {"textId", "TUTORIAL_DAY_1_STEP_2"}, {"tipType", 2}, {"offset", offset(0, 0)}})});
        }
    });
    // The order of steps carries the setup and its undoing. The cleaner's `stationaryActive` is
    // saved under `stationaryActiveOld` and the last step reverts it by that same field name, so
    // the two must match. `worth` of d1_pattern goes to 2 and is later set to the literal 1, not
    // to a remembered value. d1 gets its stock of 1 before the customer who orders "#d1" is
    // spawned. The condition covers both timings: an order already made shows the hint at once,
    // otherwise the wait's callback shows it.
    describeTutorial(desc, Value(n::day1), true, true,
                     {
                         call("SetObjectField", {{"target", "helper_cleaner"}, {"field", "stationaryActive"}, {"value", false}, {"oldValueField", "stationaryActiveOld"}}),
                         call("SetObjectField", {{"target", "d1"}, {"field", "stock"}, {"value", 1}}),
                         call("SetObjectField", {{"target", "d1_pattern"}, {"field", "worth"}, {"value", 2}}),
                         gotIt("TUTORIAL_DAY_1_STEP_1"),
                         // The fitting room offers three dresses; the tutorial's customer wants the one the hints show.
                         spawnCustomer("tutorialDay1", "c1regular2", {{"orderProducts", Table::list({"#d1"})}}),
                         call("setTutorialCustomerField", {{"field", "eatingTime"}, {"value", 1000}}),
                         condition("hasTutorialCustomerOrdered", targetHint("d1", "TUTORIAL_DAY_1_STEP_2", 2, 0, 0),
                                   waitFor("onTutorialCustomerOrdering", hintAtD1)),
                         waitFor("onHeroWorkFinish"),
                         call("createCustomerHint", {{"textId", "TUTORIAL_DAY_1_STEP_3"}, {"tipType", 2}, {"offset", offset(0, 0)}}),
                         waitFor("onTutorialCustomerWantsToPaying"),
                         targetHint("register", "TUTORIAL_DAY_1_STEP_4", 1, 35, -35),
                         waitFor("onHeroWorkFinish"),
                         gotIt("TUTORIAL_DAY_1_STEP_5"),
                         targetHint("stationFitting1", "TUTORIAL_DAY_1_STEP_6", 2, 140, 0),
                         waitFor("onHeroWorkFinish"),
                         targetHint("d1_pattern", "TUTORIAL_DAY_1_STEP_7", 3, -60, 30),
                         waitFor("onMinigameStarted"),
                         call("createManualHint", {{"name", "MinigameTutorial"}, {"textId", "TUTORIAL_DAY_1_STEP_8"}, {"offset", offset(-735, -675)}}),
                         call("createMinigameArrow", {{"target", "button"}, {"arrowId", "tutorialArrowShoes"}, {"arrowType", 3}, {"sameParent", true}}),
                         waitFor("onHeroWorkFinish"),
                         call("removeManualHint", {{"name", "MinigameTutorial"}}),
                         gotIt("TUTORIAL_DAY_1_STEP_9"),
                         call("SetObjectField", {{"target", "d1_pattern"}, {"field", "worth"}, {"value", 1}}),
                         call("revertObjectField", {{"target", "helper_cleaner"}, {"field", "stationaryActive"}, {"oldValueField", "stationaryActiveOld"}}),
                     });
}

void describeNextCustomerButtonTutorial(core::Runtime& rt, const TablePtr& desc) {
    // Leaving here keeps `desc` untouched, so no tutorial class or steps are written into it.
    if (seen(rt, Value(n::nextCustomerButtonTutorial))) return;
    describeTutorial(desc, Value(n::nextCustomerButtonTutorial), true, false,
                     {
                         [] {
                             // `isInputActive` has to sit on the step itself, beside `func`.
                             // Passing it as an extra field of `spawnCustomer` would put it on the
                             // nested customer group instead.
                             TablePtr spawn = spawnCustomer("counter", "c1regular2");
                             spawn->set("isInputActive", true);
                             return spawn;
                         }(),
                         waitFor("onTutorialCustomerOrdering"),
                         gotIt("TUTORIAL_NEXT_CUSTOMER_BUTTON_STEP_1"),
                         call("createUIHint", {{"target", "nextCustomerSprite"}, {"textId", "TUTORIAL_NEXT_CUSTOMER_BUTTON_STEP_2"}, {"tipType", 0}, {"isInputActive", true}}),
                         call("SpawnLevelCustomer"),
                     });
}

void describeBoostTutorial(core::Runtime& rt, const TablePtr& desc) {
    if (seen(rt, Value(n::boostTutorial))) return;
    core::Runtime* runtime = &rt;
    // The hint's click fires the booster as the button's own click would, then the step is done.
    const Value clickBooster = function("clickBoostButton", [runtime](const TablePtr&) {
        // Without a level, `button` stays null and the click is skipped.
        host::Level* level = host::Level::current(*runtime);
        if (host::GameNode* button = level ? level->getChild(n::boost_button) : nullptr) button->call(n::onClick);
        // Runs even when no button was found, so a missing button does not hold the tutorial at
        // this step.
        endStep(*runtime);
    });
    // The first flag is false here alone among the three: this tutorial is not marked to run
    // before the shift starts.
    describeTutorial(desc, Value(n::boostTutorial), false, false,
                     {
                         spawnCustomer("shoeMinigameMeasure", "c1senior"),
                         waitFor("onTutorialCustomerOrdering"),
                         gotIt("TUTORIAL_BOOST_STEP_1"),
                         [&] {
                             TablePtr hint = call("createUIHint", {{"target", "boost_button"}, {"textId", "TUTORIAL_BOOST_STEP_2"}, {"tipType", 1}});
                             // With this callback the step ends through `endStep` inside
                             // `clickBooster`, after the button's own `onClick` has been called.
                             hint->set("callback", clickBooster);
                             return hint;
                         }(),
                     });
}

}  // namespace atelier::game
