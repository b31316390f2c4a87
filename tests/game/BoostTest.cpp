#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogueTestSupport.hpp"
#include "host/Log.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Label.hpp"
#include "host/profile/AchievementManager.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Table;
using core::Value;
using testing::CatalogueGame;
using testing::offer;

const host::LevelInfo kLevel8{2, 1, 8, 0};
const host::LevelInfo kLevel7{2, 1, 7, 0};
const host::LevelInfo kLevel10{2, 1, 10, 0};

char stateLetter(const Boost& b) { return "RACU"[b.currentState]; }

TEST(Boosts, TheTenAreFiledByTypeAndStoreIndexWithTheirRemoteTimes) {
    testing::Game game;
    const core::TablePtr boosts = game.rt.global(core::Str("boosts")).asTable();
    ASSERT_TRUE(boosts);
    const char* order[] = {"WalkSpeedBoost", "FastCleanBoost",    "ScoreMultiplierBoost", "FullRestockBoost", "TraySizeBoost",
                           "CustomerMoodBoost", "InstantCleanBoost", "QuickPickupBoost",    "TimeStopBoost",    "StationMoodDropBoost"};
    for (int i = 1; i <= 10; ++i) {
        auto* b = boosts->get(i).as<Boost>();
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(b->boostType.str(), order[i - 1]);
        EXPECT_EQ(boosts->get(Value(order[i - 1])).asObject(), b);
        EXPECT_EQ(b->className().str(), "Boost");
    }
    EXPECT_EQ(boosts->length(), 10u);
    // The content's remote configuration, under the short names as they stand.
    auto* tray = boosts->get(Value("TraySizeBoost")).as<Boost>();
    EXPECT_EQ(tray->duration, 20000);
    EXPECT_EQ(tray->cooldown, 25000);
    EXPECT_EQ(tray->iconPath.str(), "images/gui/level_boosters/boost_extratray");
    EXPECT_EQ(tray->getNameTextID(), "BOOST_NAME_TraySizeBoost");
    EXPECT_EQ(tray->getDescriptionTextID(), "BOOST_DESC_TraySizeBoost");
    auto* mood = boosts->get(Value("CustomerMoodBoost")).as<Boost>();
    EXPECT_EQ(mood->duration, 1000);
    EXPECT_EQ(mood->cooldown, 25000);
    // Data reads them as the store does, and sees the prototype's defaults through `Boost`.
    core::Object* third = boosts->get(3).asObject();
    EXPECT_EQ(third->get(core::Str("price")).asNumber(), 5);
    EXPECT_EQ(third->get(core::Str("maxAmount")).asNumber(), 99);
    EXPECT_EQ(game.rt.path("Boost.duration").asNumber(), 10000);
    EXPECT_EQ(game.rt.path("Boost.stateCooldown").asNumber(), 2);
    EXPECT_EQ(boosts->get(9).asObject()->get(core::Str("boostValue")).asNumber(), 0);
}

// The shared cooldown as three boosters of a level play it: 10 s active, 5 s of cooldown, and
// half of it pushed on every other booster when one is fired.
TEST(Boosts, FiringPushesEveryOtherBoosterIntoTheSharedCooldown) {
    CatalogueGame game;
    for (const char* t : {"WalkSpeedBoost", "ScoreMultiplierBoost", "CustomerMoodBoost"}) game.player().setBoostAmount(Value(t), 3);
    game.load(kLevel8, Value(Table::list({offer("WalkSpeedBoost", 10000, 5000), offer("ScoreMultiplierBoost", 10000, 5000),
                                          offer("CustomerMoodBoost", 10000, 5000)})));
    Boost* b[] = {&game.boost("WalkSpeedBoost"), &game.boost("ScoreMultiplierBoost"), &game.boost("CustomerMoodBoost")};
    struct Row {
        double at;  // ms after the first click
        int click;  // the booster clicked then, or -1
        const char* states;
        int watch = -1;  // a booster whose cooldown is checked
        double progress = 0, cooldown = 0;
    };
    const Row rows[] = {
        {0, -1, "RRR"},
        {0, 0, "ACC", 1, 2500, 5000},
        {2400, -1, "ACC"},
        {2500, -1, "ARR"},
        {3000, 1, "AAC", 2, 2500, 5000},
        {5400, -1, "AAC"},
        {5500, -1, "AAR"},
        {9900, -1, "AAR"},
        {10000, -1, "CAR", 0, 0, 5000},
        {11000, 0, "CAR", 0, 1000, 5000},  // a cooling booster's button does nothing
        {12000, 2, "CAA", 0, 500, 5000},   // 3000 ms left becomes 4500; B, active, untouched
        {13000, -1, "CCA", 1, 0, 5000},
        {16400, -1, "CCA"},
        {16500, -1, "RCA"},
        {18000, -1, "RRA"},
        {22000, -1, "RRC"},
    };
    const double start = game.frame.now();
    for (const Row& r : rows) {
        game.runTo(start + r.at);
        if (r.click >= 0) game.click(*b[r.click]);
        const std::string seen{stateLetter(*b[0]), stateLetter(*b[1]), stateLetter(*b[2])};
        EXPECT_EQ(seen, r.states) << "at " << r.at;
        if (r.watch >= 0) {
            EXPECT_EQ(b[r.watch]->progress, r.progress) << "at " << r.at;
            EXPECT_EQ(b[r.watch]->currentCooldown, r.cooldown) << "at " << r.at;
        }
    }
    EXPECT_EQ(game.player().getBoostAmount(Value("WalkSpeedBoost")), 2);  // the refused click cost nothing
    EXPECT_EQ(game.player().getBoostAmount(Value("CustomerMoodBoost")), 2);
    EXPECT_EQ(game.player().achievementManager().progress("UseBoosters").currentProgress, 3);
}

// A cooling booster near the start of its cooldown grows its cooldown; the displayed share
// moves back only as far as the time run allows.
TEST(Boosts, ALengthenedCooldownKeepsHalfAgainOfWhatWasLeft) {
    testing::Game game;
    game.rt.setGlobal(core::Str("isInfiniteBoosts"), true);
    Boost& b = game.rt.service<BoostRegistry>().make<Boost>();
    struct Case {
        double progress, expectProgress, expectCooldown;
    };
    for (const Case& c : {Case{3000, 2000, 5000}, Case{500, 0, 6750}}) {
        b.currentState = Boost::stateCooldown;
        b.currentCooldown = 5000;
        b.progress = c.progress;
        b.takeSharedCooldown();
        EXPECT_EQ(b.progress, c.expectProgress) << c.progress;
        EXPECT_EQ(b.currentCooldown, c.expectCooldown) << c.progress;
        EXPECT_EQ(b.currentCooldown - b.progress, (5000 - c.progress) * 1.5) << c.progress;
    }
}

TEST(Boosts, TheLastOneInStockEndsUsedUpWithoutACooldown) {
    CatalogueGame game;
    game.player().setBoostAmount(Value("ScoreMultiplierBoost"), 1);
    game.load(kLevel8);
    Boost& b = game.boost("ScoreMultiplierBoost");
    ASSERT_TRUE(game.button(b));
    game.click(b);
    EXPECT_EQ(b.currentState, Boost::stateActive);
    EXPECT_EQ(game.player().getBoostAmount(Value("ScoreMultiplierBoost")), 0);
    EXPECT_EQ(dynamic_cast<host::Label*>(game.button(b)->getChild(core::Str("amount_label")))->text(), "0");
    EXPECT_EQ(dynamic_cast<host::Sprite*>(game.button(b))->image().str(), "images/gui/level_boosters/boost_bg_gold");
    game.runTo(game.frame.now() + b.duration);
    EXPECT_EQ(b.currentState, Boost::stateUsedUp);
    EXPECT_EQ(b.currentCooldown, 0);
    EXPECT_EQ(b.getProgressFraction(), 0);
    EXPECT_EQ(dynamic_cast<host::Sprite*>(game.button(b))->image().str(), "images/gui/level_boosters/boost_bg_green");
}

// The stock is the profile's: it carries from one level to the next, a level's own amount
// never lowers what the player has, and a booster left cooling starts the next level ready.
TEST(Boosts, StockAndStateCarryAcrossTwoLevels) {
    CatalogueGame game;
    host::Player& p = game.player();
    p.setBoostAmount(Value("WalkSpeedBoost"), 2);
    game.load(kLevel7);
    Boost& walk = game.boost("WalkSpeedBoost");
    Boost& clean = game.boost("FastCleanBoost");
    EXPECT_EQ(walk.currentState, Boost::stateReady);
    EXPECT_EQ(clean.currentState, Boost::stateUsedUp);  // none held
    game.click(walk);
    game.runTo(game.frame.now() + walk.duration + 1000);
    ASSERT_EQ(walk.currentState, Boost::stateCooldown);
    EXPECT_EQ(clean.currentState, Boost::stateUsedUp);  // the shared cooldown leaves it used up
    EXPECT_EQ(p.getBoostAmount(Value("WalkSpeedBoost")), 1);

    // The next level offers the walk booster with an amount of its own, below what is held.
    core::TablePtr entry = offer("WalkSpeedBoost").asTable();
    entry->set("amount", 0);
    p.setBoostAmount(Value("ScoreMultiplierBoost"), 0);
    core::TablePtr score = offer("ScoreMultiplierBoost").asTable();
    score->set("amount", 2);
    game.load(kLevel10, Value(Table::list({Value(entry), Value(score)})));
    EXPECT_EQ(walk.currentState, Boost::stateReady);
    EXPECT_EQ(walk.progress, 0);
    EXPECT_EQ(walk.currentCooldown, 0);
    EXPECT_EQ(p.getBoostAmount(Value("WalkSpeedBoost")), 1);
    EXPECT_EQ(p.getBoostAmount(Value("ScoreMultiplierBoost")), 2);
    EXPECT_EQ(game.boost("ScoreMultiplierBoost").currentState, Boost::stateReady);
    // The first level's buttons go with it: the walk booster points at the new one.
    game.frame.tick(0);
    ASSERT_TRUE(game.button(walk));
    EXPECT_EQ(game.button(walk)->y(), 0);
    EXPECT_EQ(game.button(game.boost("ScoreMultiplierBoost"))->y(), 160);
    EXPECT_FALSE(game.button(clean));
}

TEST(Boosts, ALevelThatOffersNoneShowsNoButtons) {
    for (const std::optional<Value>& offered : {std::optional<Value>(Value()), std::optional<Value>(Value(Table::make()))}) {
        CatalogueGame game;
        game.player().setBoostAmount(Value("ScoreMultiplierBoost"), 4);
        game.load(kLevel8, offered);
        BoostButtonsDialog* column = game.column();
        ASSERT_TRUE(column);
        EXPECT_TRUE(column->children().empty());
        EXPECT_TRUE(column->boosters().empty());
        const double progress = game.boost("ScoreMultiplierBoost").progress;
        game.runTo(game.frame.now() + 1000);
        EXPECT_EQ(game.boost("ScoreMultiplierBoost").progress, progress);
    }
}

TEST(Boosts, InfiniteBoostersNeedNoStockAndAlwaysCoolDown) {
    CatalogueGame game;
    game.rt.setGlobal(core::Str("isInfiniteBoosts"), true);
    game.load(kLevel8);
    Boost& b = game.boost("ScoreMultiplierBoost");
    EXPECT_EQ(b.currentState, Boost::stateReady);
    EXPECT_FALSE(game.button(b)->getChild(core::Str("amount_label"))->visible());
    EXPECT_FALSE(game.button(b)->getChild(core::Str("amount_bg"))->visible());
    game.click(b);
    EXPECT_EQ(b.currentState, Boost::stateActive);
    game.runTo(game.frame.now() + b.duration);
    EXPECT_EQ(b.currentState, Boost::stateCooldown);
    EXPECT_EQ(game.player().getBoostAmount(Value("ScoreMultiplierBoost")), 0);
    EXPECT_EQ(game.player().achievementManager().progress("UseBoosters").currentProgress, 0);
}

// The fan's dark share starts straight up from its centre and runs clockwise.
TEST(Boosts, TheFanShowsTheActiveTimeAndTheCooldown) {
    CatalogueGame game;
    game.player().setBoostAmount(Value("ScoreMultiplierBoost"), 2);
    game.load(kLevel8);
    Boost& b = game.boost("ScoreMultiplierBoost");
    auto* fan = dynamic_cast<host::ClipFanSprite*>(game.button(b)->getChild(core::Str("cooldown_fill")));
    ASSERT_TRUE(fan);
    EXPECT_EQ(fan->color().r + fan->color().g + fan->color().b, 0);
    const auto at = [&](std::size_t i) { return fan->clipFanPointLocation(i); };
    // Ready: nothing dark, every point straight up.
    EXPECT_NEAR(at(1).y, -80, 1e-9);
    EXPECT_NEAR(at(14).y, -80, 1e-9);
    game.click(b);
    game.runTo(game.frame.now() + b.duration / 2);
    EXPECT_NEAR(at(1).x, 0, 1e-9);
    EXPECT_NEAR(at(1).y, -80, 1e-9);
    EXPECT_NEAR(at(14).x, 0, 1e-9);
    EXPECT_NEAR(at(14).y, 80, 1e-9);  // half a turn: the bottom
    for (std::size_t i = 2; i < 14; ++i) EXPECT_GT(at(i).x, 0) << i;  // on the right side
    EXPECT_NEAR(std::hypot(at(7).x, at(7).y), 80, 1e-9);
    // Used up: the whole disc.
    game.player().setBoostAmount(Value("ScoreMultiplierBoost"), 0);
    game.runTo(game.frame.now() + b.duration / 2);
    ASSERT_EQ(b.currentState, Boost::stateUsedUp);
    EXPECT_NEAR(at(14).x, 0, 1e-9);
    EXPECT_NEAR(at(14).y, -80, 1e-9);
    EXPECT_LT(at(10).x, 0);  // past the bottom, on the left
}

TEST(Boosts, TheColumnSlidesWithTheHudAndRefusesAShowWhileSliding) {
    CatalogueGame game;
    game.player().setBoostAmount(Value("WalkSpeedBoost"), 1);
    game.load(kLevel7);
    BoostButtonsDialog& column = *game.column();
    const std::vector<host::GameNode*> buttons = column.buttons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->x(), BoostButtonsDialog::kHiddenX);  // the HUD starts hidden
    column.onShowHideHUD(true, true);
    EXPECT_TRUE(column.isAnimating);
    column.onShowHideHUD(false, true);  // refused while sliding
    EXPECT_TRUE(column.isShowingHUD);
    const double start = game.frame.now();
    game.runTo(start + 1700);
    EXPECT_EQ(buttons[0]->x(), 0);  // 1200 ms of wait, then 500 of slide
    EXPECT_GT(buttons[1]->x(), 0);
    game.runTo(start + 1900);
    EXPECT_EQ(buttons[1]->x(), 0);
    EXPECT_FALSE(column.isAnimating);  // 1000 + 200 x 2 ms
    column.activateBooster(false);
    EXPECT_FALSE(buttons[0]->clickable());
    EXPECT_FALSE(buttons[1]->enabled());
}

}  // namespace
}  // namespace atelier::game
