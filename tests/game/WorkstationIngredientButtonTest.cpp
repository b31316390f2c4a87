/*
 * Exercises buttons that send the heroine to a shared workstation and deliver the finished product
 * to a shelf. A click queues a task on the machine; when the work starts, the button may write its
 * own product and minigame into the machine, and a won minigame raises the shelf's stock and
 * throws a copy to it. The shelf's real stock changes at once, but its shown stock waits for that
 * copy to land, so the tests read both. The fixture builds one machine, two shelves and two
 * buttons, and its helpers start a ride, catch a thrown copy in its first moments and finish the
 * work.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/valueHelpers.hpp"
#include "game/areas/SewingMachine.hpp"
#include "game/minigames/MiniGame.hpp"
#include "miniGameSupport.hpp"
#include "game/products/WorkstationIngredientButton.hpp"
#include "host/anim/throwCopy.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::point;
using testing::T;
using testing::WorkLevel;
using P = std::pair<Value, Value>;

// A sewing machine that makes dresses and skirts for two shelves, one workstation button each;
// the dress button brings its own minigame, the skirt button uses the machine's.
struct WorkstationLevel : WorkLevel {
    // The constructor fills all of these, and the tests then use them without checking.
    host::Tray* tray = nullptr;
    SewingMachine* machine = nullptr;
    IngredientButton* dressShelf = nullptr;
    IngredientButton* skirtShelf = nullptr;
    WorkstationIngredientButton* dress = nullptr;
    WorkstationIngredientButton* skirt = nullptr;

    // Entries in dressSetup override the dress button's default minigame and duration or add new
    // fields. The keys that button() writes itself, such as name, x and ingredientName, are set
    // later and so win over dressSetup.
    explicit WorkstationLevel(std::initializer_list<P> dressSetup = {}) {
        for (const char* p : {"#dress", "#skirt"}) host::ProductManager::of(rt).addPossible(Str(p));
        tray = dynamic_cast<host::Tray*>(&level->guiLayer().newChild(T({{"class", "Tray"}, {"name", "tray"}})));
        tray->setOwner(hero);
        level->addTray(*tray);
        // The two minigames differ in their "which" field, which is how a test tells whose
        // minigame the machine opened.
        testing::setMiniGames(rt, {{"sew", testing::oneButtonMiniGame({{"sewingMinigame", true}, {"which", "sew"}})},
                                   {"hem", testing::oneButtonMiniGame({{"sewingMinigame", true}, {"which", "hem"}})}});
        machine = &dynamic_cast<SewingMachine&>(object(T({{"class", "SewingMachine"},
                                                          {"name", "machine"},
                                                          {"x", 400},
                                                          {"y", 300},
                                                          {"workDuration", 1000},
                                                          {"workMiniGameID", "sew"},
                                                          {"ingredientName", "#own"},
                                                          {"throwPosition", point(410, 250)}})));
        dressShelf = &shelf("dressShelf", "#dress", 100);
        skirtShelf = &shelf("skirtShelf", "#skirt", 200);
        // The skirt button gets no minigame or duration of its own, which makes it the case that
        // falls back on the machine.
        TablePtr d = T({{"workMiniGameID", "hem"}, {"workDuration", 200}});
        for (const P& kv : dressSetup) d->set(kv.first, kv.second);
        dress = &button("dressButton", "#dress", "dressShelf", 50, d);
        skirt = &button("skirtButton", "#skirt", "skirtShelf", 60, T({}));
        // Buttons name their machine and shelf by string and look them up in this call, so it runs
        // only once all five objects exist.
        for (core::Object* o : std::initializer_list<core::Object*>{machine, dressShelf, skirtShelf, dress, skirt}) op(*o, "onLevelInitialized");
    }
    // The limit of 3 is what the full-shelf and restock tests count against.
    IngredientButton& shelf(const char* name, const char* product, double x) {
        return dynamic_cast<IngredientButton&>(object(T({{"class", "IngredientButton"},
                                                         {"name", name},
                                                         {"ingredientName", product},
                                                         {"x", x},
                                                         {"y", 500},
                                                         {"usesStock", true},
                                                         {"maxStock", 3}})));
    }
    // Writes into the caller's table, so each button needs a table of its own.
    WorkstationIngredientButton& button(const char* name, const char* product, const char* shelfName, double x, const TablePtr& setup) {
        setup->set("class", "WorkstationIngredientButton");
        setup->set("name", name);
        setup->set("ingredientName", product);
        setup->set("workstationName", "machine");
        setup->set("notifyObjectId", shelfName);
        setup->set("stockFullSound", "sound/full");
        setup->set("x", x);
        setup->set("y", 700);
        return dynamic_cast<WorkstationIngredientButton&>(object(setup));
    }
    host::GameNode& top() const { return level->topLayer(); }
    // Gives the position of the newest child of the top layer, where thrown copies live, or
    // nothing when the layer is empty.
    std::optional<host::Point> lastCopyAt() const {
        if (top().children().empty()) return std::nullopt;
        return top().children().back()->position();
    }
    // Clicks a button and lets the heroine begin the machine's work.
    host::Task* ride(WorkstationIngredientButton& b) {
        // Only for clicks that should be accepted; a test that expects a refusal calls onClick
        // directly.
        EXPECT_EQ(op(b, "onClick"), Value(true));
        tick(1);
        // Null when the heroine has no task, which is why callers assert on the result.
        return firstTaskOf(hero);
    }
    // Ticks a millisecond at a time until a copy is thrown: it has hardly moved yet.
    std::optional<host::Point> nextCopy(int withinMs = 3000) {
        // Remembers the copies already there, so one still flying to the machine is not taken for
        // the delivery to the shelf.
        std::vector<core::ObjectRef> before;
        for (const auto& c : top().children()) before.push_back(c->ref());
        auto fresh = [&]() -> const host::GameNode* {
            for (const auto& c : top().children()) {
                if (std::none_of(before.begin(), before.end(), [&](const core::ObjectRef& r) { return r.get() == c.get(); })) return c.get();
            }
            return nullptr;
        };
        // Stops at the first tick that shows a new copy, so its position is still within half a
        // unit of where it was thrown. If none appears within withinMs, the result is empty, which
        // the lost-minigame case relies on.
        for (int i = 0; i < withinMs && !fresh(); ++i) tick(1);
        const host::GameNode* copy = fresh();
        return copy ? std::optional<host::Point>(copy->position()) : std::nullopt;
    }
    // Null while the machine has no minigame open.
    MiniGame* machineGame() const { return machine->activeMiniGame.as<MiniGame>(); }
    // Wins the machine's minigame and lets the work end and the copy land.
    void finishWork() {
        // Without an open minigame this only lets time pass.
        if (MiniGame* g = machineGame()) testing::finishAllSteps(*g);
        tick(100, 20);
    }
};

// Checks what onLevelInitialized leaves on the buttons: names resolved to objects, and the
// machine's own minigame and ingredient saved before any ride can overwrite them.
TEST(WorkstationIngredientButton, SetupAndLinks) {
    WorkstationLevel g({{"throwCopyToWorkstation", false}});
    EXPECT_EQ(g.dress->className(), Str("WorkstationIngredientButton"));
    EXPECT_EQ(g.skirt->creationStation, Value(g.machine));
    EXPECT_EQ(g.skirt->notifyObject, Value(g.skirtShelf));
    EXPECT_EQ(g.skirt->originalMinigameID, Value("sew"));
    EXPECT_EQ(g.skirt->originalIngredientName, Value("#own"));
    EXPECT_EQ(g.skirt->dummyProducts, Value(true));
    EXPECT_TRUE(g.skirt->throwCopyToWorkstation);
    EXPECT_FALSE(g.dress->throwCopyToWorkstation) << "only a setup's false turns it off";
    EXPECT_EQ(g.op(*g.skirt, "getWorkCharacter"), Value(g.hero));
    EXPECT_TRUE(g.rt.assertions().empty());
}

// Runs both buttons in turn on one machine, so anything the first ride leaves behind would show up
// in the second.
TEST(WorkstationIngredientButton, TwoButtonsShareOneSewingMachine) {
    WorkstationLevel g;
    host::Task* task = g.ride(*g.dress);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->get(Str("target")), Value(g.machine));
    EXPECT_EQ(task->get(Str("triggeredBy")), Value(g.dress));
    EXPECT_EQ(task->duration(), 1000 + 200) << "the rider's work adds to the machine's";
    EXPECT_EQ(g.machine->holder(), g.hero);
    // The button has replaced the machine's "sew" and "#own" with its own values by the time the
    // work starts.
    EXPECT_EQ(g.machine->get(Str("workMiniGameID")), Value("hem"));
    EXPECT_EQ(g.machine->get(Str("ingredientName")), Value("#dress"));
    ASSERT_TRUE(g.machineGame());
    EXPECT_EQ(g.machineGame()->get(Str("which")), Value("hem"));
    EXPECT_EQ(g.machineGame()->minigameProduct, Value("#dress"));
    const std::optional<host::Point> toMachine = g.lastCopyAt();
    ASSERT_TRUE(toMachine) << "a copy flies to the machine";
    // The copy starts at the dress button, at 50 and 700; the tolerance covers the one tick that
    // ride() has already run.
    EXPECT_NEAR(toMachine->x, 50, 0.5);
    EXPECT_NEAR(toMachine->y, 700, 0.5);

    g.finishWork();
    EXPECT_EQ(g.firstTaskOf(g.hero), nullptr);
    // With no "worth" in the setup, one finished ride adds one.
    EXPECT_EQ(g.dressShelf->stock, 1);
    EXPECT_EQ(g.dressShelf->shownStock(), 1);
    EXPECT_EQ(g.skirtShelf->stock, 0);
    EXPECT_TRUE(g.tray->products().empty()) << "the product went to the shelf, not the tray";
    EXPECT_TRUE(g.tray->getCurrentIngredients(Value(g.hero)).empty());
    EXPECT_EQ(g.machine->holder(), nullptr);

    // The other button sets the machine up for its own product and the machine's own minigame.
    ASSERT_TRUE(g.ride(*g.skirt));
    // The dress ride put "hem" here. The skirt button has no minigame of its own, so "sew" comes
    // back from the originalMinigameID it saved at setup.
    EXPECT_EQ(g.machine->get(Str("workMiniGameID")), Value("sew"));
    EXPECT_EQ(g.machine->get(Str("ingredientName")), Value("#skirt"));
    ASSERT_TRUE(g.machineGame());
    EXPECT_EQ(g.machineGame()->get(Str("which")), Value("sew"));
    EXPECT_EQ(g.machineGame()->minigameProduct, Value("#skirt"));
    g.finishWork();
    EXPECT_EQ(g.skirtShelf->stock, 1);
    EXPECT_EQ(g.dressShelf->stock, 1);
    EXPECT_TRUE(g.rt.assertions().empty());
}

// Separates the two moments of a delivery: the stock rises when the copy is thrown, and the
// display and the commit call follow when it lands.
TEST(WorkstationIngredientButton, TheShelfShowsItsStockWhenTheCopyLands) {
    WorkstationLevel g;
    std::vector<Values> arrived;
    // Recording starts before the ride so that an early commit would be caught too.
    g.record(*g.dressShelf, "onReceiveNotifyCommit", arrived);
    ASSERT_TRUE(g.ride(*g.dress));
    testing::finishAllSteps(*g.machineGame());
    const std::optional<host::Point> from = g.nextCopy();
    ASSERT_TRUE(from);
    EXPECT_EQ(g.firstTaskOf(g.hero), nullptr);
    EXPECT_EQ(g.dressShelf->stock, 1) << "raised at once";
    EXPECT_EQ(g.dressShelf->shownStock(), 0);
    EXPECT_NEAR(from->x, 410, 0.5) << "deliveries fly from the machine's throw position";
    EXPECT_NEAR(from->y, 250, 0.5);
    EXPECT_TRUE(arrived.empty());
    // One full flight time brings the copy down; the display and the single commit are then both
    // due.
    g.tick(host::kThrowFlightMs);
    EXPECT_EQ(g.dressShelf->shownStock(), 1);
    EXPECT_EQ(arrived.size(), 1u);
}

// With the flag off, the button leaves the machine's minigame and ingredient alone, yet the
// finished work still stocks the dress shelf.
TEST(WorkstationIngredientButton, WithoutThrowingToTheStationTheMachineKeepsItsSetup) {
    WorkstationLevel g({{"throwCopyToWorkstation", false}});
    ASSERT_TRUE(g.ride(*g.dress));
    EXPECT_EQ(g.machine->get(Str("workMiniGameID")), Value("sew"));
    EXPECT_EQ(g.machine->get(Str("ingredientName")), Value("#own"));
    EXPECT_TRUE(g.top().children().empty()) << "no copy flies to the machine";
    testing::finishAllSteps(*g.machineGame());
    const std::optional<host::Point> from = g.nextCopy();
    ASSERT_TRUE(from);
    // The start point is asked of the button, since the machine's throwPosition of 410 and 250
    // plays no part here.
    const std::optional<host::Point> centre = host::readPoint(g.op(*g.dress, "getProductGlobalPositionCenter"));
    EXPECT_NEAR(from->x, centre->x, 0.5) << "the delivery starts at the button";
    EXPECT_NEAR(from->y, centre->y, 0.5);
    g.tick(host::kThrowFlightMs);
    EXPECT_EQ(g.dressShelf->shownStock(), 1);
}

// Cancelling in the middle of the work must undo the claim on the machine and leave no delivery
// behind.
TEST(WorkstationIngredientButton, ACancelledRideDeliversNothingAndFreesTheMachine) {
    WorkstationLevel g;
    ASSERT_TRUE(g.ride(*g.dress));
    ASSERT_EQ(g.machine->holder(), g.hero);
    host::TaskSystem::of(g.rt)->cancelAllTasksFor(Value(g.hero));
    // Read without a tick in between: the machine is free as soon as the cancel call returns.
    EXPECT_EQ(g.machine->holder(), nullptr);
    EXPECT_TRUE(g.level->get(Str("activeMiniGame")).isNil()) << "the machine's minigame is closed";
    // Leaves time for a late delivery to appear before checking that there is none.
    g.tick(100, 20);
    EXPECT_EQ(g.dressShelf->stock, 0);
    EXPECT_EQ(g.dressShelf->shownStock(), 0);

    ASSERT_TRUE(g.ride(*g.skirt)) << "the machine takes the next ride";
    EXPECT_EQ(g.machine->holder(), g.hero);
    g.finishWork();
    EXPECT_EQ(g.skirtShelf->stock, 1);
    // Finishing the skirt ride must not deliver the cancelled dress after all.
    EXPECT_EQ(g.dressShelf->stock, 0);
}

// The level forgets a loss nobody waits for, so the machine's own minigame decides the delivery.
TEST(WorkstationIngredientButton, OnlyAWonStationMinigameStocksTheShelf) {
    struct Case {
        const char* what;
        bool won;
    };
    for (const Case& c : {Case{"won", true}, Case{"lost", false}}) {
        // A worth of 2 makes a win raise the stock from 0 to 2 with a single copy and a single
        // commit, so the stock and the number of arrivals differ.
        WorkstationLevel g({{"worth", 2}});
        std::vector<Values> arrived;
        g.record(*g.dressShelf, "onReceiveNotifyCommit", arrived);
        ASSERT_TRUE(g.ride(*g.dress)) << c.what;
        ASSERT_TRUE(g.machineGame()) << c.what;
        if (c.won) {
            testing::finishAllSteps(*g.machineGame());
        } else {
            testing::runOutOfTime(*g.machineGame());
        }
        // In the lost case this waits out the whole 3000 ms before answering that no copy came.
        EXPECT_EQ(g.nextCopy().has_value(), c.won) << c.what << ": a copy flies to the shelf";
        g.tick(100, 20);
        EXPECT_EQ(g.firstTaskOf(g.hero), nullptr) << c.what;
        EXPECT_EQ(g.dressShelf->stock, c.won ? 2 : 0) << c.what;
        EXPECT_EQ(g.dressShelf->shownStock(), c.won ? 2 : 0) << c.what;
        EXPECT_EQ(arrived.size(), c.won ? 1u : 0u) << c.what;
        EXPECT_TRUE(g.tray->products().empty()) << c.what;
        EXPECT_EQ(g.machine->holder(), nullptr) << c.what;

        // The skirt ride reuses the machine straight after either outcome, and the dress shelf
        // must keep the count it had.
        ASSERT_TRUE(g.ride(*g.skirt)) << c.what << ": the machine takes the next ride";
        g.finishWork();
        EXPECT_EQ(g.skirtShelf->stock, 1) << c.what << ": the loss does not follow the machine";
        EXPECT_EQ(g.dressShelf->stock, c.won ? 2 : 0) << c.what;
        EXPECT_TRUE(g.rt.assertions().empty()) << c.what;
    }
}

TEST(WorkstationIngredientButton, AFullShelfRefusesTheStart) {
    WorkstationLevel g;
    // Fills the shelf to its limit of 3, with the stock raised directly instead of by a ride.
    g.dressShelf->incStock(3, true);
    std::vector<Values> blinks;
    g.record(*g.dressShelf, "doAvailableBlink", blinks);
    // The refusal comes when the work is about to start, not at the click: onClick still answers
    // true and the heroine has a task, but the machine is never claimed.
    ASSERT_TRUE(g.ride(*g.dress)) << "the click still queues the work";
    // The player is told in three ways: the shelf blinks, the full sound plays and the heroine
    // shakes her head.
    EXPECT_EQ(blinks.size(), 1u);
    EXPECT_EQ(g.logged("sound", "sound/full"), 1u);
    EXPECT_EQ(g.hero->currentAnimation(), Value("shakeno"));
    EXPECT_EQ(g.machine->holder(), nullptr);
    EXPECT_EQ(g.machine->get(Str("ingredientName")), Value("#own")) << "the machine was not set up";
    EXPECT_TRUE(g.machineGame() == nullptr);
    // Passes the time a ride would take, to show that the queued task adds nothing to the 3 in
    // stock.
    g.tick(100, 20);
    EXPECT_EQ(g.dressShelf->stock, 3);
}

// A limit of 0 means no limit. Compared as a plain number, a stock of 0 would already have reached
// a limit of 0 and the ride would be refused.
TEST(WorkstationIngredientButton, AShelfWithoutStockLimitIsNeverFull) {
    WorkstationLevel g;
    g.dressShelf->maxStock = 0;
    ASSERT_TRUE(g.ride(*g.dress));
    EXPECT_EQ(g.machine->holder(), g.hero);
    g.finishWork();
    EXPECT_EQ(g.dressShelf->stock, 1);
}

// Each case breaks one condition for starting work. Unlike a full shelf, these are turned down at
// the click itself, so no task is queued and no assertion is raised.
TEST(WorkstationIngredientButton, AClickWithoutAStationWorkAnswersFalse) {
    struct Case {
        const char* what;
        std::function<void(WorkstationLevel&)> make;
    };
    const std::vector<Case> cases = {
        {"machine held by another worker", [](WorkstationLevel& g) { g.machine->set(Str("beingWorkedOnBy"), g.character("helper")); }},
        {"blocked worker", [](WorkstationLevel& g) { g.hero->set(Str("blockWork"), true); g.machine->set(Str("workCharacter"), g.hero); }},
        {"no station", [](WorkstationLevel& g) { g.dress->creationStation = Value(); }},
    };
    for (const Case& c : cases) {
        WorkstationLevel g;
        // Applied after construction, because onLevelInitialized has by then linked the button to
        // its machine and would otherwise set the link again.
        c.make(g);
        EXPECT_EQ(g.op(*g.dress, "onClick"), Value(false)) << c.what;
        g.tick(16);
        EXPECT_EQ(g.firstTaskOf(g.hero), nullptr) << c.what;
        EXPECT_TRUE(g.rt.assertions().empty()) << c.what;
    }
}

// Runs the lookup a second time with an unknown name. The one assertion must name both the missing
// station and the button that asked for it.
TEST(WorkstationIngredientButton, AMissingStationIsReported) {
    WorkstationLevel g;
    g.dress->workstationName = Str("nowhere");
    g.op(*g.dress, "onLevelInitialized");
    ASSERT_EQ(g.rt.assertions().size(), 1u);
    EXPECT_NE(g.rt.assertions()[0].find("nowhere"), std::string::npos);
    EXPECT_NE(g.rt.assertions()[0].find("dressButton"), std::string::npos);
    // The station found by the constructor's first lookup must not linger, or this click would
    // still be accepted.
    EXPECT_EQ(g.op(*g.dress, "onClick"), Value(false));
}

// Fills the shelf straight from the button, with no ride and no machine work. One copy flies
// however much is missing, and none flies when nothing is.
TEST(WorkstationIngredientButton, RestockNotifyObjectDirectly) {
    struct Case {
        // Stock before the call, stock after it, and whether a copy is thrown.
        int stock;
        int expected;
        bool flies;
    };
    // A shelf filled beyond its limit (restock overload) keeps its stock.
    for (const Case& c : {Case{1, 3, true}, Case{3, 3, false}, Case{0, 3, true}, Case{5, 5, false}}) {
        WorkstationLevel g;
        // Lets the starting stock of the last case go past the limit of 3.
        g.dressShelf->allowRestockOverload = true;
        g.dressShelf->incStock(c.stock, true);
        std::vector<Values> arrived;
        g.record(*g.dressShelf, "onReceiveNotifyCommit", arrived);
        // A scale and height set here make the sparkle's position and size depend on the button,
        // so fixed values would not pass.
        g.dress->setScale(2);
        g.dress->setHeight(40);
        // The sparkle is expected 100 below this centre in value, taken from the button even
        // though the sparkle is a child of the shelf.
        const double ey = host::readPoint(g.dress->get(Str("scaledSpriteCenter")))->y - 100;
        g.op(*g.dress, "restockNotifyObjectDirectly");
        EXPECT_EQ(g.dressShelf->stock, c.expected) << c.stock;
        EXPECT_EQ(g.dressShelf->shownStock(), c.stock) << "visuals wait for the copy";
        EXPECT_EQ(g.top().children().size(), c.flies ? 1u : 0u) << c.stock;
        if (c.flies) {
            // Compared exactly, since no tick has run since the throw.
            EXPECT_EQ(g.lastCopyAt()->x, 50);
            EXPECT_EQ(g.lastCopyAt()->y, 700);
        }
        // The sparkle is looked for after one tick, among the shelf's children, and recognised by
        // its emitter.
        g.tick(16);
        const host::GameNode* sparkle = nullptr;
        for (const auto& child : g.dressShelf->children()) {
            if (child->get(Str("emitter")) == Value("event_score")) sparkle = child.get();
        }
        EXPECT_EQ(sparkle != nullptr, c.flies) << c.stock;
        if (sparkle) {
            EXPECT_EQ(sparkle->get(Str("library")), Value("particles/effects"));
            EXPECT_EQ(sparkle->get(Str("y")), Value(ey));
            EXPECT_EQ(host::readPoint(sparkle->get(Str("scale")))->x, 2);
        }
        // After the flight the display catches up with the stock. Where nothing flew, both stay as
        // they were and no commit arrives.
        g.tick(host::kThrowFlightMs);
        EXPECT_EQ(g.dressShelf->shownStock(), c.expected) << c.stock;
        EXPECT_EQ(arrived.size(), c.flies ? 1u : 0u) << c.stock;
    }
}

}  // namespace
}  // namespace atelier::game
