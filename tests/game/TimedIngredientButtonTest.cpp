/*
 * Runs a product button with a timer through its cycle: step 0 is stopped, 1 waiting, 2 available
 * to take and 3 cooldown, after which the product is spoiled. OvenLevel supplies the heroine, her
 * tray and an oven whose three steps last 300 ms each. Some tests feed elapsed times straight into
 * updateFractions to check looks, sounds and fractions; others click the button or start the timer
 * and let frames pass, so that work tasks, pausing and stock take part. The last tests attach
 * displays by name and check that they follow the button's step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/valueHelpers.hpp"
#include "game/products/TimedIngredientButton.hpp"
#include "game/products/TimerDisk.hpp"
#include "game/products/TimerParticleVisualisation.hpp"
#include "game/scenes/CoffeeTimer.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/products/Product.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::T;
using testing::WorkLevel;

// A level whose heroine carries a tray, with the product d1 and an oven for it: 300 ms waiting,
// 300 ms available, 300 ms cooldown.
struct OvenLevel : WorkLevel {
    // Points to the tray node made in the constructor; the GUI layer's newChild creates it, and
    // nothing here deletes it.
    host::Tray* tray = nullptr;

    // Prepares what a take needs: #d1 is made a possible product, and the tray is the default one,
    // belongs to the heroine and is known to the level. A walk speed of 1000 keeps the sums
    // simple: 500 units take 500 ms.
    OvenLevel() {
        host::ProductManager::of(rt).addPossible(Str("#d1"));
        tray = dynamic_cast<host::Tray*>(&level->guiLayer().newChild(T({{"class", "Tray"}, {"name", "tray"}})));
        tray->isDefaultTray = true;
        tray->setOwner(hero);
        level->addTray(*tray);
        hero->walkSpeed = 1000;
    }
    TimedIngredientButton& oven(std::initializer_list<std::pair<Value, Value>> more = {}) {
        TablePtr setup = T({{"class", "TimedIngredientButton"},
                            {"name", "oven"},
                            {"ingredientName", "#d1"},
                            {"waitTime", 300},
                            {"availableTime", 300},
                            {"cooldownTime", 300},
                            {"workDuration", 100}});
        // Set after the defaults, so a test can override them, such as waitTime 0 or another name
        // for a second oven.
        for (const auto& [k, v] : more) setup->set(k, v);
        auto& b = dynamic_cast<TimedIngredientButton&>(object(setup));
        // Both level calls are made by hand and in this order, since the button is added to a
        // level already set up. Tests that name displays in timeVisualisationNames create those
        // before they call oven.
        b.onLevelInitialized();
        b.onLevelStart();
        return b;
    }
    host::GameNode& display(const char* name, const char* cls, std::initializer_list<std::pair<Value, Value>> more = {}) {
        TablePtr setup = T(more);
        setup->set("class", cls);
        setup->set("name", name);
        return level->gameLayer().newChild(setup);
    }
    std::size_t onTray() const { return tray->products().size(); }
    // Ticks in 10 ms frames.
    void run(double ms) { tick(10, static_cast<int>(std::lround(ms / 10))); }
};

// Falls back to -1, which no expected step or fraction equals, so a missing argument fails the
// comparison and is not taken for 0.
double num(const Value& v) { return v.asNumber(-1); }

// Each row gives an elapsed time and all that must follow from it. A boundary belongs to the step
// that begins there: 299 is still step 1, 300 is step 2 with progress 0. The frame is the step's
// progress times frameCount, rounded down: 150 of 300 ms gives 0.5 * 4 = 2, and 299 gives 3.99, so
// 3. No cooldownAppearance is set, hence the nil state in step 3.
TEST(TimedIngredientButton, UpdateFractionsTimeTable) {
    OvenLevel g;
    std::vector<Values> shown;
    host::GameNode& shower = g.display("shower", "TimerVisualisation");
    // Collects the arguments of every updateProgress call. Entries 1 to 4 are the total and
    // overall fractions, the step and the progress within the step.
    g.record(shower, "updateProgress", shown);
    TimedIngredientButton& b = g.oven({{"timeVisualisationNames", L({"shower", "missing"})},
                                       {"frameCount", 4},
                                       {"emptyAppearance", "empty"},
                                       {"waitAppearance", "baking"},
                                       {"readyAppearance", "done"}});
    EXPECT_EQ(b.totalTime, 900);
    ASSERT_EQ(b.timeVisualisations.asTable()->length(), 1u);  // the missing id is skipped
    auto look = [&] { return b.appearances()->get(Str("state")); };
    EXPECT_EQ(look(), Value("empty"));
    struct Row {
        double elapsed;
        int step;
        double progress, overall, total;
        int frame;
        Value state;
    };
    const std::vector<Row> table = {
        {0, 1, 0, 0, 0, 0, "baking"},
        {150, 1, 0.5, 1.0 / 6, 1.0 / 6, 2, "baking"},
        {299, 1, 299.0 / 300, 299.0 / 900, 299.0 / 900, 3, "baking"},
        {300, 2, 0, 1.0 / 3, 1.0 / 3, 0, "done"},
        {450, 2, 0.5, 0.5, 0.5, 2, "done"},
        {600, 3, 0, 2.0 / 3, 2.0 / 3, 0, Value()},
        {900, 3, 1, 1, 1, 3, Value()},  // a full progress shows the last frame
    };
    for (const Row& r : table) {
        // Emptied for each row, so the size check proves that one call of updateFractions informs
        // the display exactly once.
        shown.clear();
        b.updateFractions(r.elapsed);
        ASSERT_EQ(shown.size(), 1u) << r.elapsed;
        EXPECT_DOUBLE_EQ(num(shown[0][1]), r.total) << r.elapsed;
        EXPECT_DOUBLE_EQ(num(shown[0][2]), r.overall) << r.elapsed;
        EXPECT_EQ(num(shown[0][3]), r.step) << r.elapsed;
        EXPECT_DOUBLE_EQ(num(shown[0][4]), r.progress) << r.elapsed;
        EXPECT_EQ(b.currentStep, Value(r.step)) << r.elapsed;
        EXPECT_EQ(b.timerReady, r.step == 2) << r.elapsed;
        EXPECT_EQ(b.frame(), r.frame) << r.elapsed;
        EXPECT_EQ(look(), r.state) << r.elapsed;
    }
    b.updateStepState(Value(), Value());  // a stopped timer: the empty step, the last frame
    EXPECT_EQ(b.frame(), 3);
    EXPECT_EQ(look(), Value("empty"));
}

// Unlike the other looks, the cooldown look is not a state but a picture named from the ingredient
// and the appearance, "button" + "#d1" + "_burnt". The state therefore keeps "done" throughout
// step 3.
TEST(TimedIngredientButton, CooldownLookIsThePictureOfTheSpoiledProduct) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven({{"readyAppearance", "done"}, {"cooldownAppearance", "burnt"}});
    b.updateFractions(400);
    // 700 lies in the cooldown, which starts at 600. The jump from 400 is enough: the look follows
    // from the step reached.
    b.updateFractions(700);
    EXPECT_EQ(b.image(), Str("button#d1_burnt"));
    EXPECT_EQ(b.appearances()->get(Str("state")), Value("done"));
    b.updateStepState(Value(), Value());
    EXPECT_EQ(b.image(), Str("button#d1_burnt"));  // the timer does not put the picture back
    EXPECT_TRUE(b.appearances()->get(Str("state")).isNil());
}

// Sounds and blink belong to the change of step, not to the time. The waiting and available steps
// are each visited twice, at 0 and 100 and at 300 and 400, yet each sound plays once.
TEST(TimedIngredientButton, StepSoundsAndTheAvailableBlink) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven({{"startSound", "sound/oven_on"},
                                       {"readySound", "sound/oven_ding"},
                                       {"cooldownSound", "sound/oven_smoke"}});
    std::vector<Values> blinks;
    g.record(b, "doAvailableBlink", blinks);
    for (double t : {0.0, 100.0, 300.0, 400.0, 600.0}) b.updateFractions(t);
    EXPECT_EQ(g.logged("sound", "sound/oven_on"), 1u);
    EXPECT_EQ(g.logged("sound", "sound/oven_ding"), 1u);
    EXPECT_EQ(g.logged("sound", "sound/oven_smoke"), 1u);
    EXPECT_EQ(blinks.size(), 1u);
    b.blinkWhenAvailable = false;
    // Going from 600 back to 300 is a change into step 2 again, so only the flag can be what keeps
    // the blink away.
    b.updateFractions(300);
    EXPECT_EQ(blinks.size(), 1u);
}

// A step time left out is recorded as an assertion that names the button and the field, and
// construction goes on. cooldownTime is the one named last.
TEST(TimedIngredientButton, MissingStepTimeIsAsserted) {
    OvenLevel g;
    g.object(T({{"class", "TimedIngredientButton"}, {"name", "bad"}, {"waitTime", 100}}));
    ASSERT_FALSE(g.rt.assertions().empty());
    EXPECT_NE(g.rt.assertions().back().find("'bad' needs cooldownTime"), std::string::npos) << g.rt.assertions().back();
}

// Follows one product from the click that starts the oven to the tray. The click queues work for
// the heroine; the timer starts when that work runs, and she then holds the button until the
// product is taken.
TEST(TimedIngredientButton, StartWaitTakeOnTheFrameClock) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven();
    EXPECT_TRUE(b.clickable());
    g.op(b, "onClick");
    g.tick(10, 2);  // the start-timer work takes no time of its own: it starts, then ends
    ASSERT_TRUE(b.timerRunning);
    EXPECT_EQ(b.holder(), g.hero);
    g.run(100);
    EXPECT_EQ(b.currentStep, Value(1));
    EXPECT_FALSE(b.clickable());  // nothing to take while waiting
    // About 350 ms have now passed, beyond the 300 ms wait, so the product can be taken.
    g.run(250);
    EXPECT_EQ(b.currentStep, Value(2));
    EXPECT_TRUE(b.clickable());

    // The heroine walks 500 units to take it: the timer holds all the way and through the work.
    b.set(Str("workPos"), testing::point(500, 0));
    g.op(b, "onClick");
    // The pause begins with the click itself, before a frame has passed. Otherwise the product
    // could spoil while she is on her way.
    EXPECT_TRUE(b.timerPaused);
    const double heldAt = b.time;
    // Walking takes 500 ms and the work 100 ms. At 560 she is still working, so nothing is on the
    // tray; the next 100 ms go past 600 and complete the take.
    g.run(560);
    EXPECT_EQ(b.time, heldAt);
    EXPECT_EQ(g.onTray(), 0u);
    g.run(100);
    EXPECT_EQ(g.onTray(), 1u);
    // A completed take puts everything back: timer stopped, pause lifted, step 0 and no holder, so
    // the next start finds the button free.
    EXPECT_FALSE(b.timerRunning);
    EXPECT_FALSE(b.timerPaused);
    EXPECT_EQ(b.currentStep, Value(0));
    EXPECT_EQ(b.holder(), nullptr);
}

// A take that is given up must not leave the timer held. The heroine is cancelled 100 ms into a
// 500 ms walk, and the pause ends within that call, without waiting for a frame.
TEST(TimedIngredientButton, CancelledTakeLetsTheTimerRunOn) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven();
    g.op(b, "onClick");
    g.tick(10, 2);
    g.run(400);
    b.set(Str("workPos"), testing::point(500, 0));
    g.op(b, "onClick");
    g.run(100);
    ASSERT_TRUE(b.timerPaused);
    host::TaskSystem::of(g.rt)->cancelAllTasksFor(Value(g.hero));
    EXPECT_FALSE(b.timerPaused);
    const double before = b.time;
    g.run(100);
    // The time goes on from where it was held: the paused stretch is not made up for, and the full
    // 100 ms count.
    EXPECT_DOUBLE_EQ(b.time, before + 100);
}

// When the cooldown runs out, the timer stops, eventDecay is called once and one unit of stock is
// lost, with nothing reaching the tray. Two units therefore allow two spoiled products before work
// is refused.
TEST(TimedIngredientButton, SpoiledProductCostsStockAndFreesTheButton) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven({{"usesStock", true}, {"stock", 2}, {"maxStock", 2}});
    std::vector<Values> decays;
    g.record(b, "eventDecay", decays);
    g.op(b, "onClick");
    g.tick(10, 2);
    ASSERT_TRUE(b.timerRunning);
    // 300 + 300 + 300 ms: the whole cycle passes without a take.
    g.run(900);
    EXPECT_FALSE(b.timerRunning);
    EXPECT_EQ(b.stock, 1);
    EXPECT_EQ(decays.size(), 1u);
    EXPECT_EQ(g.onTray(), 0u);
    // The start's claim went with the spoiled product: a helper can start the oven now.
    EXPECT_EQ(b.holder(), nullptr);
    host::Character* helper = g.character("helper");
    g.op(b, "addWorkTaskFor", {helper, false});
    g.tick(10, 2);
    EXPECT_TRUE(b.timerRunning);
    EXPECT_EQ(b.holder(), helper);
    // The last unit spoils too; then there is nothing left to start.
    g.run(900);
    EXPECT_EQ(b.stock, 0);
    EXPECT_FALSE(g.op(b, "allowWork", {g.hero}).truthy());

    // The same course without usesStock: the product spoils and eventDecay is called, but stock
    // stays at 0 and is not counted below it. decays is shared with the first oven, so the
    // expected 3 is its two plus this one.
    TimedIngredientButton& endless = g.oven({{"name", "endless"}});
    g.record(endless, "eventDecay", decays);
    endless.startTimer();
    g.run(900);
    EXPECT_EQ(decays.size(), 3u);
    EXPECT_EQ(endless.stock, 0);
}

// What a worker may do depends on the step: start while the timer is stopped, nothing while
// waiting, take once available. The timer is started directly here, so no worker holds the button.
TEST(TimedIngredientButton, WorkRulesByStep) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven();
    const Value hero(g.hero);
    EXPECT_TRUE(g.op(b, "allowWork", {hero}).truthy());
    b.startTimer();
    g.run(100);
    EXPECT_FALSE(g.op(b, "hasWorkAvailableFor", {hero}).truthy());
    EXPECT_FALSE(g.op(b, "allowWork", {hero}).truthy());
    // A worker arriving while the product is not ready is refused without a take.
    EXPECT_FALSE(g.op(b, "onWorkStart", {g.task(g.hero)}).truthy());
    g.run(300);
    EXPECT_TRUE(g.op(b, "allowWork", {hero}).truthy());
    // A second start queued before the timer ran is a take once it runs.
    const Value late = g.task(g.hero, {{"startTimer", true}});
    // Two workers may both have been sent to start the oven. The later one finds the product
    // ready, so onWorkStart accepts the task and clears its startTimer flag, which turns the start
    // into a take.
    EXPECT_TRUE(g.op(b, "onWorkStart", {late}).truthy());
    EXPECT_FALSE(late.asTable()->get(Str("startTimer")).truthy());
}

// Starting alone does not move the step, which stays 0 until a frame passes. The first 10 ms then
// already lie beyond a wait of 0, so step 1 is skipped.
TEST(TimedIngredientButton, WaitTimeZeroIsAvailableAtTheFirstTick) {
    OvenLevel g;
    TimedIngredientButton& b = g.oven({{"waitTime", 0}});
    b.startTimer();
    EXPECT_EQ(b.currentStep, Value(0));
    g.tick(10);
    EXPECT_EQ(b.currentStep, Value(2));
    EXPECT_TRUE(b.timerReady);
}

// The same commit notice reaches both buttons; only the one created with startTimerOnCommit
// reacts.
TEST(TimedIngredientButton, StartOnCommitOnlyWhenAsked) {
    OvenLevel g;
    TimedIngredientButton& plain = g.oven();
    TimedIngredientButton& fed = g.oven({{"name", "fed"}, {"startTimerOnCommit", true}});
    g.op(plain, "onReceiveNotifyCommit");
    g.op(fed, "onReceiveNotifyCommit");
    EXPECT_FALSE(plain.timerRunning);
    EXPECT_TRUE(fed.timerRunning);
}

// The disk is hidden until a timer that names it starts, and that start also gives it the button
// as target. From then on its dial mirrors the button: green when the product is ready, enabled
// when the button can be clicked.
TEST(TimerDisk, FollowsTheTimerAndPassesClicks) {
    OvenLevel g;
    auto& disk = dynamic_cast<TimerDisk&>(g.display("disk", "TimerDisk"));
    auto* dial = disk.timer.as<CoffeeTimer>();
    ASSERT_NE(dial, nullptr);
    EXPECT_FALSE(disk.visible());
    TimedIngredientButton& b = g.oven({{"timeVisualisationNames", L({"disk"})}});
    EXPECT_EQ(g.op(disk, "onClick"), Value(false));  // no target yet

    b.startTimer();
    EXPECT_TRUE(disk.visible());
    EXPECT_EQ(disk.target, Value(&b));
    g.run(150);
    // The dial shows the share of the whole cycle, not of the current step: 150 / 900 = 1/6, where
    // the step's own progress would be 0.5.
    EXPECT_NEAR(dial->fraction(), 1.0 / 6, 1e-9);
    EXPECT_FALSE(dial->isGreen());
    EXPECT_FALSE(dial->enabled());  // the button takes no click while waiting
    g.run(250);
    EXPECT_TRUE(dial->isGreen());
    EXPECT_TRUE(dial->enabled());

    // A click on the dial sends the heroine to take the product.
    g.op(*dial, "onClick");
    EXPECT_TRUE(b.timerPaused);
    // No walk is set up here, so 200 ms is enough for the 100 ms of work.
    g.run(200);
    EXPECT_EQ(g.onTray(), 1u);
    EXPECT_FALSE(disk.visible());
    EXPECT_EQ(disk.target, Value(&b));  // hiding keeps the target
}

// Each running step has its own particle, and a change of step stops the old one and plays the new
// one. Stopping the timer is no such change for this display, so the smoke lasts until the next
// start.
TEST(TimerParticleVisualisation, ParticlesTakeTurnsByStep) {
    OvenLevel g;
    std::vector<host::GameNode*> holders;
    for (const char* id : {"steam", "glow", "smoke"}) {
        // Created with start = false, so that they are silent until the display plays them.
        holders.push_back(&g.display(id, "ParticleObject", {{"emitter", id}, {"start", false}}));
    }
    auto& show = dynamic_cast<TimerParticleVisualisation&>(g.display(
        "particles", "TimerParticleVisualisation",
        {{"waitID", "steam"}, {"availableID", "glow"}, {"cooldownID", "smoke"}}));
    g.op(show, "onLevelInitialized");
    TimedIngredientButton& b = g.oven({{"timeVisualisationNames", L({"particles"})}});
    // Gives one digit per particle in the order steam, glow, smoke: "010" means that only the glow
    // plays.
    auto playing = [&] {
        std::string on;
        for (host::GameNode* h : holders) on += h->get(Str("particle")).as<host::ParticleEffect>()->playing() ? "1" : "0";
        return on;
    };
    EXPECT_EQ(playing(), "000");
    b.startTimer();
    g.run(100);
    EXPECT_EQ(playing(), "100");
    g.run(300);
    EXPECT_EQ(playing(), "010");
    g.run(300);
    EXPECT_EQ(playing(), "001");
    g.run(300);  // spoiled: the cooldown particle plays on until the next step change
    EXPECT_FALSE(b.timerRunning);
    EXPECT_EQ(playing(), "001");
    b.startTimer();
    g.run(10);
    EXPECT_EQ(playing(), "100");
}

// The timer never starts here, so the fade does not depend on a running product. Before the shift
// closes, the display keeps alpha 1; afterwards it takes over the level's storyFadeAlpha at the
// next frame.
TEST(TimerVisualisation, DisplaysFadeWithTheStoryWhileTheShiftCloses) {
    OvenLevel g;
    host::GameNode& disk = g.display("disk", "TimerDisk");
    g.oven({{"timeVisualisationNames", L({"disk"})}});
    g.tick(10);
    EXPECT_EQ(disk.alpha(), 1);
    g.level->finishShift();
    g.level->set(Str("storyFadeAlpha"), 0.25);
    g.tick(10);
    EXPECT_EQ(disk.alpha(), 0.25);
}

}  // namespace
}  // namespace atelier::game
