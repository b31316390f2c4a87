/*
 * Runs the level effects as script expressions against a loaded level and checks what they change:
 * level values, product settings, customer behaviours and objects in the level. The table test
 * pairs a call with a check and gives each pair a new level, because effects alter the shared
 * level description. The last two tests look at the mouse and helper objects, and at the general
 * operations that spread one change over lists of targets and keys. Missing targets and keys are
 * part of the cases, since effects must pass over them without an assertion.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogueTestSupport.hpp"
#include "core/expr/Expression.hpp"
#include "core/valueHelpers.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using testing::CatalogueGame;

// Chapter 1's location, with product settings and a behaviour step the cases can see change.
struct EffectLevel : CatalogueGame {
    // Declared before desc because members are initialised in this order: the level has to be
    // loaded by the time the constructor reads levelDesc from the runtime.
    host::Level& level;
    TablePtr desc;
    EffectLevel() : level(load({2, 1, 8, 0})), desc(rt.global(Str("levelDesc")).asTable()) {
        // The three products differ on purpose: #p1 has points and time, #p2 has no time, and #p3
        // has neither. That lets the cases tell an effect that changes existing keys from one that
        // also adds new ones.
        const TablePtr settings = Table::make();
        settings->set("#p1", Value(Table::of({{"points", 10}, {"time", 100}})));
        settings->set("#p2", Value(Table::of({{"points", 20}})));
        settings->set("#p3", Value(Table::of({{"other", 1}})));
        desc->set("productSettings", Value(settings));
    }
    // Compiles the text and evaluates it in this game's runtime, so a case takes the same way
    // through names and calls as an expression in the game data.
    Value run(const std::string& call) { return core::expr::Expression::compile(call).evaluate(rt); }
    // A path such as levelDesc.values.startMood is itself an expression, so reading a value back
    // needs nothing more than run.
    Value at(const std::string& path) { return run(path); }
    core::Object* object(const char* name) { return level.findChild(name); }
};

TEST(Effects, EachEffectMakesItsChange) {
    struct Case {
        const char* call;
        // Receives the call's result next to the level, because some effects report a missing
        // object through their return value.
        std::function<void(EffectLevel&, const Value& result)> check;
    };
    const Case cases[] = {
        {"effects.ValueModify:activate(\"startMood\", 2)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.at("levelDesc.values.startMood").asNumber(), 2);
             EXPECT_EQ(g.level.calcValue(Str("startMood"), Value()).asNumber(), 2);  // what the next group starts with
         }},
        {"effects.MoodIncrease:activate()", [](EffectLevel& g, const Value&) { EXPECT_EQ(g.at("levelDesc.values.startMood").asNumber(), 4); }},
        {"effects.AllProductSettingAdd:activate({\"points\", \"time\"}, 5)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p1\"].points").asNumber(), 15);
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p1\"].time").asNumber(), 105);
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p2\"].points").asNumber(), 25);
             // Adding needs a number to add to, so a product without the key is passed over and
             // the key is not created.
             EXPECT_TRUE(g.at("levelDesc.productSettings[\"#p3\"].points").isNil());
         }},
        // Two products and two keys: four changes, each only where the key is.
        {"effects.ProductSettingAdd:activate({\"#p1\", \"#p2\"}, {\"points\", \"time\"}, 5)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p1\"].points").asNumber(), 15);
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p1\"].time").asNumber(), 105);
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p2\"].points").asNumber(), 25);
             EXPECT_TRUE(g.at("levelDesc.productSettings[\"#p2\"].time").isNil());
         }},
        {"effects.ProductSettingModify:activate({\"#p3\", \"#none\"}, \"points\", 9)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p3\"].points").asNumber(), 9);  // added
             // Setting a value may add a key to a product that exists, as with #p3, but must not
             // create a product that does not.
             EXPECT_TRUE(g.at("levelDesc.productSettings[\"#none\"]").isNil());
         }},
        {"effects.ProductSettingMultiply:activate(\"#p1\", {\"points\", \"missing\"}, 3)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.at("levelDesc.productSettings[\"#p1\"].points").asNumber(), 30);
             EXPECT_TRUE(g.at("levelDesc.productSettings[\"#p1\"].missing").isNil());
         }},
        {"effects.BehaviorValueModify:activate({\"counter\", \"nowhere\"}, 1, \"mandatory\", false)",
         [](EffectLevel& g, const Value&) {
             // The value 1 picks the step within the behaviour counter. The unknown behaviour in
             // the same list is skipped and does not appear afterwards.
             EXPECT_TRUE(g.at("levelDesc.customerBehaviours.counter[1].mandatory").isFalse());
             EXPECT_TRUE(g.at("levelDesc.customerBehaviours.nowhere").isNil());
         }},
        {"effects.ObjectValueAdd:activate(\"s1\", {\"workDuration\", \"notHeld\"}, 100)",
         [](EffectLevel& g, const Value& r) {
             // The duration was 500 before, so adding 100 gives 600; the multiplying case further
             // down halves the same 500 to 250.
             EXPECT_EQ(g.object("s1")->get(Str("workDuration")).asNumber(), 600);
             EXPECT_TRUE(g.object("s1")->get(Str("notHeld")).isNil());
             EXPECT_TRUE(r.isNil());
         }},
        {"effects.ObjectValueModify:activate(\"s2\", {\"workDuration\", \"fresh\"}, 5)",
         [](EffectLevel& g, const Value&) {
             EXPECT_EQ(g.object("s2")->get(Str("workDuration")).asNumber(), 5);
             // Unlike adding, setting does not need the object to hold the key already.
             EXPECT_EQ(g.object("s2")->get(Str("fresh")).asNumber(), 5);
         }},
        {"effects.ObjectValueModify:activate(\"nowhere\", \"workDuration\", 5)", [](EffectLevel&, const Value& r) { EXPECT_TRUE(r.isFalse()); }},
        {"effects.ObjectValueMultiply:activate({\"s1\", \"nowhere\", \"s3\"}, \"workDuration\", 0.5)",
         [](EffectLevel& g, const Value& r) {
             EXPECT_EQ(g.object("s1")->get(Str("workDuration")).asNumber(), 250);
             // s3 stands after the missing object in the list, so its changed value shows that one
             // unknown name does not stop the rest.
             EXPECT_EQ(g.object("s3")->get(Str("workDuration")).asNumber(), 250);
             EXPECT_TRUE(r.isNil());  // a list gives nothing
         }},
        {"effects.MouseShowMultiply:activate(2)",
         [](EffectLevel& g, const Value&) { EXPECT_EQ(core::fieldOf(g.level.get(Str("mouse")), Str("mouseShowTime")).asNumber(), 10000); }},
        {"effects.HelperEnable:activate(\"nobody\")", [](EffectLevel&, const Value&) {}},
    };
    for (const Case& c : cases) {
        EffectLevel game;
        const Value result = game.run(c.call);
        c.check(game, result);
        // Cuts the effect's name out of the call: it starts after the 8 characters of "effects."
        // and ends before the colon, which sits at 19 for ValueModify and leaves 11 characters.
        // Each activation must be logged once under that name, even when its target does not
        // exist.
        EXPECT_EQ(host::testing::logged(game.rt, "effect", std::string(c.call).substr(8, std::string(c.call).find(':') - 8)), 1u) << c.call;
        EXPECT_TRUE(game.rt.assertions().empty()) << c.call;
    }
}

TEST(Effects, TheMouseAndHelperEffectsReachTheLevelsObjects) {
    EffectLevel game;
    host::GameNode& mouse = game.level.gameLayer().newChild(Table::of({{"class", "Sprite"}, {"name", "aMouse"}, {"mouseShowTime", 3000}}));
    // The effect finds the mouse through the level's mouse field, not by name, so a sprite with
    // another name can stand in for it. Its 3000 times 1.5 gives 4500.
    game.level.set(Str("mouse"), Value(&mouse));
    game.run("effects.MouseShowMultiply:activate(1.5)");
    EXPECT_EQ(mouse.get(Str("mouseShowTime")).asNumber(), 4500);

    core::Object* helper = game.object("helper_cleaner");
    ASSERT_TRUE(helper);
    // Switched off first, so that the true value below can come from nothing but the effect.
    helper->set(Str("stationaryActive"), false);
    game.run("effects.HelperEnable:activate(\"helper_cleaner\")");
    EXPECT_TRUE(helper->get(Str("stationaryActive")).truthy());
}

// The fan-out operations apply one change to every target and key in order, and a replaced
// operation is the one the effects use.
TEST(Effects, TheFanOutOperationsTakeListsInOrderUpToTheFirstGap) {
    EffectLevel game;
    const TablePtr seen = Table::make();
    game.rt.setGlobal(Str("seen"), Value(seen));
    // Registers a script function that changes nothing and writes down each target and key it is
    // called with. The function holds the same table as the test, so the calls can be read from
    // seen afterwards.
    game.rt.setGlobal(Str("note"), Value(core::makeFunction(Str("note"), [seen](const core::Values& a) -> core::Values {
                          seen->append(core::arg(a, 0).describe() + "." + core::arg(a, 1).describe());
                          return {};
                      })));
    // The gap ends the list of targets, so c is not reached: two targets times two keys make four
    // calls. The keys run inside the targets, giving a.x, a.y, b.x, b.y.
    game.run("effects.modify(note, {\"a\", \"b\", nil, \"c\"}, {\"x\", \"y\"}, 1)");
    ASSERT_EQ(seen->length(), 4u);
    EXPECT_EQ(seen->get(1).asString(), "a.x");
    EXPECT_EQ(seen->get(2).asString(), "a.y");
    EXPECT_EQ(seen->get(4).asString(), "b.y");
    // For a single name a missing object answers false, and note is not called for it. The list
    // form answers nil either way, so a caller cannot learn from it what was found.
    EXPECT_TRUE(game.run("effects.modifyLevelObject(note, \"nowhere\", \"x\", 1)").isFalse());
    EXPECT_TRUE(game.run("effects.modifyLevelObjects(note, \"s1\", \"x\", 1)").isNil());
    // Four calls from before plus one for s1; the missing object added none.
    EXPECT_EQ(seen->length(), 5u);
}

}  // namespace
}  // namespace atelier::game
