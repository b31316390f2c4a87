#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogueTestSupport.hpp"
#include "core/expr/Expression.hpp"
#include "game/boosts/TraySizeBoost.hpp"
#include "game/products/IngredientButton.hpp"
#include "game/stations/TableStation.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Character.hpp"
#include "host/level/Station.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using testing::CatalogueGame;
using testing::offer;

// Chapter 1's eighth shift with one booster offered and two held, a few seconds in, so that
// customers are in the shop; nobody plays, so the heroine stands idle.
struct TypeGame : CatalogueGame {
    host::Level* lv = nullptr;
    explicit TypeGame(const char* type, std::optional<double> value = std::nullopt) {
        player().setBoostAmount(Value(type), 2);
        core::TablePtr entry = offer(type).asTable();
        if (value) entry->set("boostValue", *value);
        lv = &load({2, 1, 8, 0}, Value(Table::list({Value(entry)})));
        runTo(frame.now() + 8000);
    }
    Boost& booster() { return *column()->boosters().front(); }
    void fire() { click(booster()); }
    // Past the active time, and a frame more for what the booster does on its next tick.
    void expire() {
        runTo(frame.now() + booster().duration + 200);
        ASSERT_NE(booster().currentState, Boost::stateActive);
    }
    host::Character& hero() { return *lv->hero(); }
    host::Tray& tray() { return *lv->getDefaultTray(); }
    std::vector<TableStation*> tables() {
        std::vector<TableStation*> out;
        const core::TablePtr stations = lv->getStations();
        for (const Value& v : stations->array()) {
            if (auto* t = v.as<TableStation>()) out.push_back(t);
        }
        return out;
    }
    std::vector<host::Customer*> customers() {
        std::vector<host::Customer*> out;
        const core::TablePtr characters = lv->getCharacters();
        for (const Value& v : characters->array()) {
            if (auto* c = v.as<host::Customer>(); c && !c->isLeaving) out.push_back(c);
        }
        return out;
    }
    IngredientButton& source(const char* name) { return *dynamic_cast<IngredientButton*>(lv->getObject(Str(name))); }
    double number(const char* key) { return lv->get(Str(key)).asNumber(); }
    Value run(const std::string& text) { return core::expr::Expression::compile(text).evaluate(rt); }
};

using Values = std::vector<double>;

// The ten types: what each changes while it is active, and what reads after its active time.
// The lasting ones read as before; the three that act at once keep what they did.
TEST(BoostTypes, EachTypeChangesItsValuesAndUndoesWhatLasts) {
    struct Case {
        const char* type;
        std::function<void(TypeGame&)> prepare;
        std::function<Values(TypeGame&)> read;
        std::function<void(TypeGame&, const Values& before, const Values& now)> during;
        bool lasting;  // what it changed reads as before once it has ended
    };
    const auto none = [](TypeGame&) {};
    const Case cases[] = {
        {"WalkSpeedBoost", none, [](TypeGame& g) { return Values{g.hero().walkSpeed}; },
         [](TypeGame&, const Values& b, const Values& n) { EXPECT_EQ(n[0], b[0] * 2); }, true},
        {"FastCleanBoost", none,
         [](TypeGame& g) {
             Values v;
             for (TableStation* t : g.tables()) v.push_back(t->cleanDuration);
             return v;
         },
         [](TypeGame&, const Values& b, const Values& n) {
             ASSERT_EQ(b.size(), 4u);
             for (std::size_t i = 0; i < b.size(); ++i) EXPECT_EQ(n[i], b[i] * 0.25);
         },
         true},
        {"ScoreMultiplierBoost", none, [](TypeGame& g) { return Values{g.number("scoreMultiplier")}; },
         [](TypeGame& g, const Values&, const Values& n) {
             EXPECT_EQ(n[0], 2);
             EXPECT_TRUE(g.lv->getChild(Str("ScoreMultiplierBoostPopup"))->visible());
         },
         true},
        {"FullRestockBoost", [](TypeGame& g) { g.source("s1").stock = 0; },
         [](TypeGame& g) { return Values{static_cast<double>(g.source("s1").stock)}; },
         [](TypeGame&, const Values& b, const Values& n) {
             EXPECT_EQ(b[0], 0);
             EXPECT_EQ(n[0], 4);
         },
         false},
        {"TraySizeBoost", none,
         [](TypeGame& g) { return Values{static_cast<double>(g.tray().maxSize), static_cast<double>(g.tray().hasExtraBoosterPlace)}; },
         [](TypeGame& g, const Values& b, const Values& n) {
             EXPECT_EQ(n[0], b[0] + 1);
             EXPECT_EQ(n[1], 1);
             EXPECT_TRUE(g.tray().getChild(Str("extra_tray"))->visible());
         },
         true},
        {"CustomerMoodBoost",
         [](TypeGame& g) {
             ASSERT_FALSE(g.customers().empty());
             host::Customer* c = g.customers().front();
             c->changeMood(1 - c->getMood());
         },
         [](TypeGame& g) { return Values{g.customers().front()->getMood()}; },
         [](TypeGame&, const Values& b, const Values& n) { EXPECT_EQ(n[0], b[0] + 2); }, false},
        {"InstantCleanBoost", [](TypeGame& g) { ops::setDirty(*g.tables().back(), true); },
         [](TypeGame& g) { return Values{static_cast<double>(g.tables().back()->isDirty)}; },
         [](TypeGame&, const Values& b, const Values& n) {
             EXPECT_EQ(b[0], 1);
             EXPECT_EQ(n[0], 0);
         },
         false},
        {"QuickPickupBoost", none,
         [](TypeGame& g) { return Values{static_cast<double>(g.source("d2").holds(Str("onClick")))}; },
         [](TypeGame& g, const Values&, const Values& n) {
             EXPECT_EQ(n[0], 1);
             EXPECT_EQ(g.tray().products().size(), 0u);
             g.rt.service<host::Input>().click(g.source("d2"));
             g.frame.tick(0);
             ASSERT_EQ(g.tray().products().size(), 1u);  // on the tray at once, nobody walking
             EXPECT_FALSE(host::TaskSystem::of(g.rt)->hasTaskFor(g.lv->heroValue()));
         },
         true},
        {"TimeStopBoost", none, [](TypeGame& g) { return Values{static_cast<double>(g.lv->get(Str("timerActive")).truthy())}; },
         [](TypeGame& g, const Values& b, const Values& n) {
             EXPECT_EQ(b[0], 1);
             EXPECT_EQ(n[0], 0);
             EXPECT_TRUE(g.lv->getChild(Str("clock_lock"))->visible());
         },
         true},
        {"StationMoodDropBoost", none,
         [](TypeGame& g) {
             Values v;
             const core::TablePtr stations = g.lv->getStations();
             for (const Value& s : stations->array()) v.push_back(s.as<host::Station>()->moodDropSpeed);
             return v;
         },
         [](TypeGame& g, const Values&, const Values& n) {
             for (double speed : n) EXPECT_EQ(speed, 0);
             for (host::Customer* c : g.customers()) EXPECT_TRUE(c->getChild(Str("mood_lock"))->visible());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TypeGame game(c.type);
        c.prepare(game);
        const Values before = c.read(game);
        game.fire();
        ASSERT_EQ(game.booster().currentState, Boost::stateActive);
        c.during(game, before, c.read(game));
        const Values changed = c.read(game);
        game.expire();
        EXPECT_EQ(c.read(game), c.lasting ? before : changed);
        EXPECT_TRUE(game.rt.assertions().empty());
    }
}

TEST(BoostTypes, WhatLastsIsHiddenAgainOnceItEnds) {
    struct Case {
        const char* type;
        const char* node;  // below the level
    };
    for (const Case& c : {Case{"ScoreMultiplierBoost", "ScoreMultiplierBoostPopup"}, Case{"TimeStopBoost", "clock_lock"},
                          Case{"TraySizeBoost", "extra_tray"}, Case{"StationMoodDropBoost", "mood_lock"}}) {
        TypeGame game(c.type);
        game.fire();
        ASSERT_TRUE(game.lv->getChild(Str(c.node))) << c.type;
        game.expire();
        EXPECT_FALSE(game.lv->getChild(Str(c.node))->visible()) << c.type;
    }
}

// A clock stopped before the booster was fired stays stopped after it.
TEST(BoostTypes, TimeStopLeavesAStoppedClockStopped) {
    TypeGame game("TimeStopBoost");
    game.lv->set(Str("timerActive"), false);
    game.fire();
    game.expire();
    EXPECT_FALSE(game.lv->get(Str("timerActive")).truthy());
    // And the clock really stands still while it is on.
    game.lv->set(Str("timerActive"), true);
    game.runTo(game.frame.now() + 40000);  // past the cooldown
    const double elapsed = game.number("elapsedTime");
    game.fire();
    game.runTo(game.frame.now() + 4000);
    EXPECT_EQ(game.number("elapsedTime"), elapsed);
}

// A multiplier of the score set by something else stays: the booster multiplies and divides.
TEST(BoostTypes, TheScoreMultiplierKeepsAnotherMultiplier) {
    TypeGame game("ScoreMultiplierBoost");
    game.lv->set(Str("scoreMultiplier"), 1.5);
    game.fire();
    EXPECT_EQ(game.number("scoreMultiplier"), 3);
    const double score = game.lv->score();
    game.lv->addScore(10, Value(), Value());
    EXPECT_EQ(game.lv->score(), score + 30);
    game.expire();
    EXPECT_EQ(game.number("scoreMultiplier"), 1.5);
}

// Another change of the same value while the booster is on survives it, whichever ends first.
TEST(BoostTypes, SharedValuesComeBackWhicheverChangeEndsFirst) {
    {
        TypeGame game("WalkSpeedBoost");
        const double base = game.hero().walkSpeed;
        game.run("effects.ObjectValueMultiply:activate(\"velissa\", \"walkSpeed\", 1.5)");
        game.fire();
        game.run("effects.ObjectValueMultiply:activate(\"velissa\", \"walkSpeed\", 0.5)");  // the first change ends
        EXPECT_EQ(game.hero().walkSpeed, base * 2 * 1.5 * 0.5);
        game.expire();
        EXPECT_EQ(game.hero().walkSpeed, base * 0.75);
        game.run("effects.ObjectValueMultiply:activate(\"velissa\", \"walkSpeed\", 4 / 3)");
        EXPECT_DOUBLE_EQ(game.hero().walkSpeed, base);
    }
    {
        TypeGame game("StationMoodDropBoost");
        game.run("effects.ObjectValueModify:activate(\"stationShoes1\", \"moodDropSpeed\", 2)");
        game.fire();
        EXPECT_EQ(dynamic_cast<host::Station*>(game.lv->getObject(Str("stationShoes1")))->moodDropSpeed, 0);
        game.run("effects.ObjectValueModify:activate(\"stationShoes1\", \"moodDropSpeed\", 1)");  // set back meanwhile
        game.expire();
        EXPECT_EQ(dynamic_cast<host::Station*>(game.lv->getObject(Str("stationShoes1")))->moodDropSpeed, 1);
        EXPECT_EQ(dynamic_cast<host::Station*>(game.lv->getObject(Str("stationShoes2")))->moodDropSpeed, 1);
    }
    {
        // A booster that only slows the drop: a change made meanwhile keeps its own factor.
        TypeGame game("StationMoodDropBoost", 0.5);
        auto* station = dynamic_cast<host::Station*>(game.lv->getObject(Str("stationShoes1")));
        game.fire();
        EXPECT_EQ(station->moodDropSpeed, 0.5);
        game.run("effects.ObjectValueMultiply:activate(\"stationShoes1\", \"moodDropSpeed\", 3)");
        game.expire();
        EXPECT_EQ(station->moodDropSpeed, 3);
    }
}

TEST(BoostTypes, CustomersArrivingWhileMoodDropIsFrozenGetALock) {
    TypeGame game("StationMoodDropBoost");
    const std::size_t before = game.customers().size();
    game.fire();
    // Long enough for the next group to come in.
    game.runTo(game.frame.now() + 9000);
    ASSERT_GT(game.customers().size(), before);
    for (host::Customer* c : game.customers()) {
        ASSERT_TRUE(c->getChild(Str("mood_lock")));
        EXPECT_TRUE(c->getChild(Str("mood_lock"))->visible());
    }
}

// The click handler goes back as the active time ends, not after the sparkle; a handler
// something else put on a button meanwhile stays.
TEST(BoostTypes, QuickPickupPutsTheClickBackAtOnceAndLeavesATakeOver) {
    TypeGame game("QuickPickupBoost");
    game.fire();
    IngredientButton& taken = game.source("d3");
    const Value other(core::makeFunction(Str("other"), [](const core::Values&) -> core::Values { return {true}; }));
    taken.rawset(Str("onClick"), other);
    game.runTo(game.frame.now() + game.booster().duration);
    ASSERT_NE(game.booster().currentState, Boost::stateActive);
    EXPECT_FALSE(game.source("d2").holds(Str("onClick")));
    EXPECT_EQ(taken.rawget(Str("onClick")), other);
    // A product without settings is a normal click: the heroine goes to fetch it.
    TypeGame plain("QuickPickupBoost");
    plain.lv->get(Str("productSettings")).asTable()->set("#d2", Value());
    plain.fire();
    plain.rt.service<host::Input>().click(plain.source("d2"));
    plain.frame.tick(0);
    EXPECT_EQ(plain.tray().products().size(), 0u);
    EXPECT_TRUE(host::TaskSystem::of(plain.rt)->hasTaskFor(plain.lv->heroValue()));
}

// The tray keeps its extra place while all its places are filled, and gives it back at the
// first tick it has room; only then can the booster be fired again.
TEST(BoostTypes, TheExtraTrayPlaceGoesOnlyWhenTheTrayHasRoom) {
    TypeGame game("TraySizeBoost");
    auto& booster = dynamic_cast<TraySizeBoost&>(game.booster());
    host::Tray& tray = game.tray();
    const Value hero = game.lv->heroValue();
    for (const char* p : {"#d1", "#d2", "#d3"}) tray.commitProduct(hero, Str(p), Value(), Value());
    game.fire();
    EXPECT_EQ(tray.maxSize, 4);
    tray.commitProduct(hero, Str("#d1"), Value(), Value());
    game.expire();
    EXPECT_EQ(tray.maxSize, 4);  // all four places filled
    EXPECT_FALSE(booster.isReady());
    tray.removeProduct(Value(tray.products().back()));
    game.frame.tick(100);
    EXPECT_EQ(tray.maxSize, 3);
    EXPECT_FALSE(tray.hasExtraBoosterPlace);
    EXPECT_FALSE(tray.getChild(Str("extra_tray"))->visible());
    EXPECT_GE(host::testing::logged(game.rt, "tray", "blink"), 1u);
    game.runTo(game.frame.now() + booster.cooldown);
    EXPECT_TRUE(booster.isReady());

    // The tray made smaller while the place is there: the default follows.
    game.fire();
    tray.maxSize -= 1;  // 3 with the extra place
    game.frame.tick(100);
    EXPECT_EQ(booster.defaultTrayMaxSize, 2);
    while (!tray.products().empty()) tray.removeProduct(Value(tray.products().back()));
    game.expire();
    EXPECT_EQ(tray.maxSize, 2);
}

// Full restock waits for a product button with room, though its button still takes the shared cooldown.
TEST(BoostTypes, FullRestockIsReadyOnlyWhenAButtonHasRoom) {
    CatalogueGame game;
    game.player().setBoostAmount(Value("FullRestockBoost"), 1);
    game.player().setBoostAmount(Value("WalkSpeedBoost"), 1);
    host::Level& level = game.load({2, 1, 8, 0}, Value(Table::list({offer("FullRestockBoost"), offer("WalkSpeedBoost")})));
    Boost& restock = game.boost("FullRestockBoost");
    EXPECT_EQ(restock.currentState, Boost::stateReady);
    EXPECT_FALSE(ops::isReady(restock));
    game.click(restock);
    EXPECT_EQ(restock.currentState, Boost::stateReady);  // the click does nothing
    dynamic_cast<IngredientButton*>(level.getObject(Str("s2")))->stock = 1;
    EXPECT_TRUE(ops::isReady(restock));
    dynamic_cast<IngredientButton*>(level.getObject(Str("s2")))->stock = 4;
    game.click(game.boost("WalkSpeedBoost"));
    EXPECT_EQ(restock.currentState, Boost::stateCooldown);
}

}  // namespace
}  // namespace atelier::game
