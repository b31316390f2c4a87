/*
 * Tests a level from its setup to the end of a shift: shuffling triggers, completing product
 * settings, working out difficulty values, and passing on triggers, clicks, deliveries and tray
 * removals. Most tests build a LevelGame, put tables or recorder functions where the level looks
 * things up by name, call a level method by name, then read its answer, the changed tables or the
 * recorded arguments. Where an event is present it gets its say first, and its answer decides
 * whether the level's or the source's counts. Failed checks inside the level are read from the
 * runtime's list of assertions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/level/levelLifecycle.hpp"
#include "levelRuntimeSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::L;
using testing::LevelGame;
using testing::T;

TablePtr entry(const char* id, double delay, Value group = {}) {
    TablePtr e = T({{"id", id}, {"delay", delay}});
    if (!group.isNil()) e->set("shuffleGroup", group);
    return e;
}

// Only the three entries of group g change places; ungrouped entries and the one-member groups
// stay put. Ids move while positions keep their delays: slots 2, 5 and 7 start as A, B, C and end
// as C, A, B, still at 500, 1000 and 2000.
TEST(LevelLifecycle, ShuffleDrawsInOrderAndKeepsDelaysInPlace) {
    LevelGame g;
    std::vector<double> asked;
    std::vector<double> script = {1, 2, 1};  // swap 7<->2, keep, then swap 5<->7
    // Records the range asked for and answers from the script, which fixes the outcome. A fourth
    // draw would make script.at throw.
    g.rt.defineFunction("math.Random", [&](const Values& a) -> Values {
        asked.push_back(core::arg(a, 0).asNumber());
        const double next = script.at(asked.size() - 1);
        return {next};
    });
    TablePtr triggers = L({entry("p1", 0), entry("A", 500, "g"), entry("p3", 300, "solo"),
                           entry("p4", 400), entry("B", 1000, "g"), entry("p6", 600),
                           entry("C", 2000, "g"), entry("p8", 800, "other")});
    g.level->set(Str("triggers"), triggers);
    g.level->call(Str("preInitializeLevel"));

    // Drawing 1 of 3 puts C in slot 2 and A in slot 7, 2 of 2 changes nothing, and 1 of 2 swaps B
    // in slot 5 with A in slot 7.
    EXPECT_EQ(asked, (std::vector<double>{3, 2, 2}));
    const char* ids[] = {"p1", "C", "p3", "p4", "A", "p6", "B", "p8"};
    const double delays[] = {0, 500, 300, 400, 1000, 600, 2000, 800};
    for (int i = 1; i <= 8; ++i) {
        const TablePtr e = triggers->get(i).asTable();
        EXPECT_EQ(e->get("id"), Value(ids[i - 1])) << i;
        EXPECT_EQ(e->get("delay"), Value(delays[i - 1])) << i;
    }
}

// Nested tables are merged key by key, so #s1r, which starts with only b = 2, gains a = 1 beside
// it. Points a product already has are kept, as with the 7 of #s2.
TEST(LevelLifecycle, ProductSettingsAreCompleted) {
    TablePtr defaults = T({{"nested", T({{"a", 1}})}, {"speed", 2}});
    TablePtr settings = T({{"#s1r", T({{"nested", T({{"b", 2}})}})}, {"#s2", T({{"points", 7}})}});
    int asked = 0;
    completeProductSettings(settings, defaults, L({"#s1r", "#s9"}), [&] {
        ++asked;
        return Value(30);
    });
    const TablePtr s1 = settings->get("#s1r").asTable();
    EXPECT_EQ(s1->get("points"), Value(30));
    EXPECT_EQ(s1->get("speed"), Value(2));
    EXPECT_EQ(s1->get("nested").asTable()->get("a"), Value(1));
    EXPECT_EQ(s1->get("nested").asTable()->get("b"), Value(2));
    EXPECT_TRUE(defaults->get("nested").asTable()->get("b").isNil()) << "the defaults were merged into";
    EXPECT_EQ(settings->get("#s2").asTable()->get("points"), Value(7));
    // A possible product not listed: the defaults, one level deep, without the points default.
    const TablePtr s9 = settings->get("#s9").asTable();
    ASSERT_TRUE(s9);
    EXPECT_TRUE(s9->get("points").isNil());
    EXPECT_EQ(s9->get("nested"), defaults->get("nested"));
    // Two calls match the two products listed at the start. #s2 had its own points, so a call does
    // not mean that its answer is used.
    EXPECT_EQ(asked, 2);
}

// The description gives no closeDelay and #x has no points, so both must be filled in, the points
// from the level's own defaultProductValue.
TEST(LevelLifecycle, InitializeLevelDefaultsTheCloseDelayAndPoints) {
    LevelGame g(T({{"values", T({{"defaultProductValue", 25}})}, {"productSettings", T({{"#x", Table::make()}})}}));
    g.level->call(Str("initializeLevel"));
    EXPECT_EQ(g.level->get(Str("closeDelay")), Value(4000));
    EXPECT_EQ(g.level->get(Str("productSettings")).asTable()->get("#x").asTable()->get("points"), Value(25));
}

// A difficulty value is kept between asks: each change below must still reach the answer.
TEST(LevelLifecycle, DifficultyValuesFollowTheirTablesThePlayerAndTheBinding) {
    // A difficultyFrac of 0 picks the first entry and 1 the last. If the pick is itself a table,
    // metaDifficultyFrac picks within it the same way: with both at 1, wait gives inner, and inner
    // gives 200.
    TablePtr inner = L({100, 200});
    TablePtr wait = L({10, 20, inner});
    TablePtr values = T({{"wait", wait}, {"bad", T({{"a", 1}})}});
    LevelGame g(T({{"values", values}}));
    TablePtr player = T({{"difficultyFrac", 0}, {"metaDifficultyFrac", 0}});
    g.rt.setGlobal(Str("player"), Value(player));
    const Value sevens(core::makeFunction(Str("sevens"), [](const Values&) -> Values { return {7}; }));
    struct Step {
        const char* what;
        std::function<void()> change;
        double expected;
    };
    // The steps build on one another, so their order matters. Both fractions stay at 1 once set,
    // and the replaced values stay in place, which is why giving the binding back yields 5 and not
    // an earlier number.
    const Step steps[] = {
        {"first ask", [] {}, 10},
        {"the table written", [&] { wait->set(1, 15); }, 15},
        {"the player's fraction", [&] { player->set("difficultyFrac", 1); }, 100},
        {"the player's second fraction", [&] { player->set("metaDifficultyFrac", 1); }, 200},
        {"a nested table written", [&] { inner->set(2, 250); }, 250},
        {"a nested table replaced", [&] { wait->set(3, L({300, 400})); }, 400},
        {"the values replaced", [&] { g.level->set(Str("values"), Value(T({{"wait", L({5})}}))); }, 5},
        {"the binding replaced by data", [&] { g.level->set(Str("getDifficultyValue"), sevens); }, 7},
        {"the binding given back", [&] { g.level->set(Str("getDifficultyValue"), Value()); }, 5},
    };
    // Two asks follow each change, because the second may be answered from the value kept by the
    // first.
    for (const Step& s : steps) {
        s.change();
        for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(g.level->calcValue(Str("wait"), Value()), Value(s.expected)) << s.what << ", ask " << ask;
    }
    // Bad data fails the assertion every time it is asked for.
    g.level->set(Str("values"), Value(values));
    // The table under "bad" has a named key but no list entries to pick from. Two more assertions
    // for two asks show that a failure is not kept as an answer.
    const std::size_t failed = g.rt.assertions().size();
    for (int ask = 0; ask < 2; ++ask) EXPECT_TRUE(g.level->calcValue(Str("bad"), Value()).isNil());
    EXPECT_EQ(g.rt.assertions().size(), failed + 2);
}

// A true answer from the event ends the chain; after a false one the level's handler runs and
// fireTrigger returns what that handler answers.
TEST(LevelLifecycle, TriggerChainShortCircuits) {
    LevelGame g;
    std::vector<Values> eventCalls;
    std::vector<Values> levelCalls;
    std::unique_ptr<core::Object> ev = g.rt.registry().build(Str("LuaObject"), Table::make());
    g.level->set(Str("event"), ev.get());
    g.level->set(Str("handleTrigger"), g.recorder(levelCalls, Value("level")));

    ev->set(Str("handleTrigger"), g.recorder(eventCalls, Value(true)));
    EXPECT_EQ(core::first(g.level->call(Str("fireTrigger"), {"x"})), Value(true));
    EXPECT_TRUE(levelCalls.empty());
    ASSERT_EQ(eventCalls.size(), 1u);
    ASSERT_TRUE(core::arg(eventCalls[0], 2).isTable()) << "only a name: the entry is an empty table";
    EXPECT_TRUE(core::arg(eventCalls[0], 2).asTable()->empty());

    ev->set(Str("handleTrigger"), g.recorder(eventCalls, Value(false)));
    EXPECT_EQ(core::first(g.level->call(Str("fireTrigger"), {"y", T({{"k", 1}})})), Value("level"));
    ASSERT_EQ(levelCalls.size(), 1u);
    EXPECT_EQ(core::arg(levelCalls[0], 1), Value("y"));
    // ev is declared after g and so destroyed before it; the level drops the event while both
    // still exist.
    g.level->set(Str("event"), Value());
}

// The parsed keys are written into the entry passed in, replacing what was there: groupSize goes
// from 1 to 3 and mood is added.
TEST(LevelLifecycle, SpawnEntriesTakeTheirParsedParams) {
    LevelGame g;
    std::vector<Values> spawned;
    g.level->set(Str("spawnCustomerGroup"), g.recorder(spawned));
    TablePtr e = T({{"trigger", "spawn"}, {"groupSize", 1}, {"params", "{groupSize = 3, mood = 2}"}});
    g.level->call(Str("handleTrigger"), {"spawn", e});
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(e->get("groupSize"), Value(3));
    EXPECT_EQ(e->get("mood"), Value(2));
    // Unparsable params keep the entry's keys; a clock entry spawns nothing.
    TablePtr bad = T({{"groupSize", 1}, {"params", "{groupSize = "}, {"clockSprite", "c"}});
    g.level->call(Str("handleTrigger"), {"spawn", bad});
    EXPECT_EQ(bad->get("groupSize"), Value(1));
    EXPECT_EQ(spawned.size(), 1u);
}

// An object trigger goes to the node the entry names. The door has no handleTrigger, so its call
// passes without effect and the one recorded call is the bell's.
TEST(LevelLifecycle, ObjectAndTrayTriggers) {
    LevelGame g;
    g.level->gameLayer().newChild(T({{"class", "SpriteExt"}, {"name", "door"}}));
    host::GameNode& handler = g.level->gameLayer().newChild(T({{"class", "SpriteExt"}, {"name", "bell"}}));
    std::vector<Values> got;
    handler.set(Str("handleTrigger"), g.recorder(got));
    g.level->call(Str("handleTrigger"), {"object", T({{"name", "door"}})});
    TablePtr e = T({{"name", "bell"}});
    g.level->call(Str("handleTrigger"), {"object", e});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(core::arg(got[0], 1), Value("object"));
    EXPECT_EQ(core::arg(got[0], 2), Value(e));
    // No heroine, no tray: the assertion names the actor.
    g.level->call(Str("handleTrigger"), {"hideTray", Table::make()});
    ASSERT_FALSE(g.rt.assertions().empty());
    EXPECT_EQ(g.rt.assertions().back(), "Actor 'nil' does not have a tray!");
}

struct PostShiftCase {
    bool skipAll, skipStory, gameplay, won, plays;
};

// The story plays when neither skip flag is set and the level either had no gameplay or was won. A
// loss therefore hides it only after gameplay.
TEST(LevelLifecycle, PostShiftDecision) {
    const PostShiftCase cases[] = {
        {false, false, true, true, true},   {false, false, true, false, false}, {false, false, false, false, true},
        {false, false, false, true, true},  {true, false, true, true, false},   {true, false, false, false, false},
        {false, true, true, true, false},   {false, true, false, true, false},  {true, true, true, true, false},
    };
    for (const PostShiftCase& c : cases) {
        EXPECT_EQ(postShiftStoryPlays({c.skipAll, c.skipStory, c.gameplay, c.won}), c.plays)
            << c.skipAll << c.skipStory << c.gameplay << c.won;
    }
}

// Recorders replace both possible endings before the animation is created, so the test can tell
// which one the skipped story leads to.
TEST(LevelLifecycle, SkippedStoryEndsInPendingFinishWhenTheAnimationRuns) {
    LevelGame g;
    g.rt.setGlobal(Str("player"), Value(T({{"skipAllStory", true}})));
    std::vector<Values> pending;
    std::vector<Values> ended;
    g.level->set(Str("shiftPendingFinish"), g.recorder(pending));
    g.level->set(Str("onShiftFinishEnd"), g.recorder(ended));
    const Value anim = core::first(g.level->call(Str("createPostShiftAnimation")));
    ASSERT_TRUE(anim.asObject());
    EXPECT_TRUE(pending.empty()) << "decided when the animation runs";
    g.tick(50, 4);
    EXPECT_EQ(pending.size(), 1u);
    EXPECT_TRUE(ended.empty());
    EXPECT_TRUE(g.rt.assertions().empty());
}

// A node without onClicked is not in the listener list after a click. For deliveries the event is
// the global one, not the level's field used by the trigger tests, and its false answer comes back
// as nil, just as with no event.
TEST(LevelLifecycle, ClickListenersAndDeliveries) {
    LevelGame g;
    std::vector<Values> clicks;
    host::GameNode& listener = g.level->gameLayer().newChild(T({{"class", "SpriteExt"}}));
    host::GameNode& deaf = g.level->gameLayer().newChild(T({{"class", "SpriteExt"}}));
    listener.set(Str("onClicked"), g.recorder(clicks));
    g.level->call(Str("addOnClickListener"), {&listener});
    g.level->call(Str("addOnClickListener"), {&deaf});
    g.level->call(Str("handleClick"), {"v", 10, 20});
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(core::arg(clicks[0], 3), Value(20));
    EXPECT_EQ(g.level->get(Str("onClickListeners")).asTable()->length(), 1u);

    EXPECT_TRUE(core::first(g.level->call(Str("onDeliver"), {1, 2, 3})).isNil());
    std::vector<Values> offers;
    g.rt.setGlobal(Str("event"), Value(T({{"onDeliver", g.recorder(offers, Value(false))}})));
    EXPECT_TRUE(core::first(g.level->call(Str("onDeliver"), {1, 2, 3})).isNil());
    EXPECT_EQ(offers.size(), 1u);
}

// The source and the event each return a pair: an answer and whether the product was taken. The
// event's nil and false leave "src" standing, while its "ev" and true replace the source's pair.
TEST(LevelLifecycle, TrayRemovalKeepsTheSourcesAnswerWhenTheEventDeclines) {
    LevelGame g;
    std::unique_ptr<core::Object> ev = g.rt.registry().build(Str("LuaObject"), Table::make());
    g.level->set(Str("event"), ev.get());
    auto answering = [&](Value answer, Value taken) {
        return Value(core::makeFunction(Str("f"), [answer, taken](const Values&) -> Values { return {answer, taken}; }));
    };
    TablePtr product = T({{"source", T({{"onRemoveProductFromTray", answering(Value("src"), Value(false))}})}});
    ev->set(Str("onRemoveProductFromTray"), answering(Value(), Value(false)));
    EXPECT_EQ(core::first(g.level->call(Str("onRemoveProductFromTray"), {Value(), product})), Value("src"));
    ev->set(Str("onRemoveProductFromTray"), answering(Value("ev"), Value(true)));
    EXPECT_EQ(g.level->call(Str("onRemoveProductFromTray"), {Value(), product}), (Values{"ev", true}));
    g.level->set(Str("event"), Value());
}

}  // namespace
}  // namespace atelier::game
