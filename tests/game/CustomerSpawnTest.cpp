/*
 * Checks how a customer group spec becomes a table and then live customers, and how those
 * customers walk, lose patience, take clicks and start minigames. SpawnLevel fills a level with
 * the data the spawning code reads; its setup() stops at the built table, while spawn() goes on to
 * real objects that ticks can move. MinigameCustomer adds two registered minigames and one ready
 * customer on top of that. Tests that let time run hold references to the objects, because
 * customers and groups are removed while the level ticks.
 */
#include <gtest/gtest.h>

#include "core/random.hpp"
#include "core/serialize.hpp"
#include "core/tableHelpers.hpp"
#include "game/customers/Customer.hpp"
#include "game/customers/customerSpawning.hpp"
#include "game/minigames/MiniGame.hpp"
#include "miniGameSupport.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::lit;
using testing::point;
using testing::sameValue;
using testing::T;
using testing::WorkLevel;

// Type "b" has its own thinkTime, while the others fall back to the default 3000. "cman" is there
// as the male variant of "c"; "a" has no such partner, so a second member of type "a" stays "a".
// The default look of "m" uses the digit 0, which none of its alternates has, so a default part
// can't be mistaken for a drawn one.
constexpr const char* kTypes = R"({
    default = { thinkTime = 3000 },
    a = { cat = "a" },
    b = { cat = "b", thinkTime = 1000 },
    c = { cat = "c" },
    cman = { cat = "cman" },
    m = { cat = "m", isModel = true,
          alternateAppearance = { "p1", "p2", "p3" }, alternateDress = { "d1", "d2" },
          alternateShoes = { "s1", "s2" }, alternateHair = { "h1", "h2" },
          defaultAppearances = { appearance = "p0", dress = "d0", shoes = "s0", hair = "h0" } },
})";

// A game level with customer types, the level value "startMood" and, for walking groups, an
// entrance, a counter and an exit as chapter 1's location has them.
struct SpawnLevel : WorkLevel {
    // The data has to be in place before any group is built. The startMood of 2 turns up in each
    // expected group whose spec names no mood of its own.
    SpawnLevel() {
        level->set(Str("characterTypes"), lit(kTypes));
        level->set(Str("values"), lit("{ startMood = 2, moodDropTime = 1000 }"));
        // Positions in these lists matter: the exit is entry 2 of "walk", so a behaviour index of
        // 2 means that a customer is done with the entrance.
        level->set(Str("customerBehaviours"), lit(R"({
            walk = { { station = "entrance" }, { station = "exit" } },
            order = { { station = "entrance" }, { station = "counter", mandatory = true }, { station = "exit" } },
        })"));
    }
    // Builds the table only and creates no customers, but still uses up a group number.
    TablePtr setup(const char* spec) { return customerGroupSetup(*level, lit(spec).asTable()); }
    // Kept apart from the constructor so that tests in which nobody walks do without stations. The
    // spawn positions lie 80 apart in y, and the angry way out has a point of its own, so a
    // customer's coordinates tell which position or route was taken.
    void buildStations() {
        object(lit(R"({ class = "EntranceStation", name = "entrance", x = 1950, y = 760, spawnDelay = 500,
            spawnPositions = { { x = 2200, y = 720 }, { x = 2200, y = 800 }, { x = 2200, y = 880 } } })").asTable());
        object(lit(R"({ class = "Station", name = "counter", x = 1000, y = 760, offeredProducts = { "#a1" },
            customerPositions = { { x = 1000, y = 840 } } })").asTable());
        object(lit(R"({ class = "ExitStation", name = "exit", x = 1950, y = 660,
            defaultEntrancePosition = { x = 2200, y = 660 }, angryLeavePosition = { x = 2246, y = 369 } })").asTable());
    }
    // Returns null when the spec was refused. A group that was made is initialised here, so
    // callers must not do it again.
    host::CustomerGroup* spawn(const char* spec) {
        auto* group = core::first(level->call(Str("spawnCustomerGroup"), {lit(spec)})).as<host::CustomerGroup>();
        if (group) group->onInitialized();
        return group;
    }
};

// One spec with the whole table it must give; a missing or an extra key fails the case just as a
// wrong value does.
struct SetupCase {
    const char* what;
    const char* spec;
    const char* expected;
};

TEST(CustomerSpawn, GroupSetupsAreBuiltFromTheSpec) {
    // In the first case member i takes entry i % 2 + 1 of the two traits: member 1 takes entry 2
    // ("b"), member 2 entry 1 ("a") and member 3 entry 2 again. The keys trigger, delay and params
    // are absent from the result, while reorder is kept. In the second case "Vip" keeps its own
    // orderSize of 2 and the other member inherits 1, yet both get thinkTime 500, even "b" with
    // its own 1000.
    const SetupCase cases[] = {
        {"a traits list is used rotated by one; bookkeeping keys stay behind, others land on the group",
         R"({ trigger = "spawn", delay = 500, params = "{}", behaviourID = "walk", groupSize = 3, traits = { "a", "b" }, reorder = true })",
         R"({ class = "CustomerGroup", name = "CustomerGroup 1", quickBonus = true, startMood = 2, size = 3,
              behaviourID = "walk", groupSize = 3, traits = { "a", "b" }, reorder = true, customers = {
              { traits = "b", class = "Customer", name = "Group 1, Customer #1", behaviourID = "walk", cat = "b", thinkTime = 1000, __used = true },
              { traits = "a", class = "Customer", name = "Group 1, Customer #2", behaviourID = "walk", cat = "a", thinkTime = 3000, __used = true },
              { traits = "b", class = "Customer", name = "Group 1, Customer #3", behaviourID = "walk", cat = "b", thinkTime = 1000, __used = true } } })"},
        {"listed members keep their own keys; defaultValues overwrite; spec keys override the group's own",
         R"({ customers = { "a", { traits = "b", orderSize = 2, name = "Vip" } }, orderSize = 1, behaviourID = "walk",
              startMood = 4, quickBonus = false, name = "Visitors", defaultValues = { thinkTime = 500 } })",
         R"({ class = "CustomerGroup", name = "Visitors", quickBonus = false, startMood = 4, size = 2, behaviourID = "walk", orderSize = 1, customers = {
              { traits = "a", class = "Customer", name = "Group 1, Customer #1", behaviourID = "walk", orderSize = 1, thinkTime = 500, cat = "a", __used = true },
              { traits = "b", class = "Customer", name = "Vip", behaviourID = "walk", orderSize = 2, thinkTime = 500, cat = "b", __used = true } } })"},
        {"the second member of a group takes the male variant, the first never",
         R"({ behaviourID = "walk", groupSize = 2, traits = "c" })",
         R"({ class = "CustomerGroup", name = "CustomerGroup 1", quickBonus = true, startMood = 2, size = 2, behaviourID = "walk", groupSize = 2, traits = "c", customers = {
              { traits = "c", class = "Customer", name = "Group 1, Customer #1", behaviourID = "walk", cat = "c", thinkTime = 3000, __used = true },
              { traits = "c", class = "Customer", name = "Group 1, Customer #2", behaviourID = "walk", cat = "cman", thinkTime = 3000, __used = true } } })"},
        {"mixedGenders false keeps every member on the type",
         R"({ behaviourID = "walk", groupSize = 2, traits = "c", mixedGenders = false })",
         R"({ class = "CustomerGroup", name = "CustomerGroup 1", quickBonus = true, startMood = 2, size = 2, behaviourID = "walk", groupSize = 2, traits = "c", mixedGenders = false, customers = {
              { traits = "c", class = "Customer", name = "Group 1, Customer #1", behaviourID = "walk", cat = "c", thinkTime = 3000, __used = true },
              { traits = "c", class = "Customer", name = "Group 1, Customer #2", behaviourID = "walk", cat = "c", thinkTime = 3000, __used = true } } })"},
    };
    for (const SetupCase& c : cases) {
        // A fresh level for each case starts the group count again, which is why the expected
        // names all say group 1.
        SpawnLevel g;
        const TablePtr got = g.setup(c.spec);
        ASSERT_TRUE(got) << c.what;
        // The table is printed on failure, since the comparison itself only answers yes or no.
        EXPECT_TRUE(sameValue(Value(got), Value(lit(c.expected)))) << c.what << "\n" << core::serialize(g.rt, "got", Value(got), 2);
        EXPECT_TRUE(g.rt.assertions().empty()) << c.what;
    }
}

// Covers the rule for groups larger than two: member 1 keeps the type, member 2 takes the variant,
// and from member 3 on it is left to chance.
TEST(CustomerSpawn, LaterMembersTakeTheMaleVariantOnAnEvenDraw) {
    SpawnLevel g;
    // Slot 0 stays unused, so that the index is the member number, which counts from 1.
    int variants[5] = {};
    for (int i = 0; i < 40; ++i) {
        const TablePtr setup = g.setup(R"({ behaviourID = "walk", groupSize = 4, traits = "c" })");
        const TablePtr members = setup->get(Str("customers")).asTable();
        for (int m = 1; m <= 4; ++m) variants[m] += members->get(m).asTable()->get(Str("cat")) == Value("cman") ? 1 : 0;
    }
    EXPECT_EQ(variants[1], 0);
    EXPECT_EQ(variants[2], 40);
    // Only the extremes are ruled out, so the test doesn't depend on the seed: with a fair draw,
    // 40 equal results in a row for one member have odds of about 1 in 2^39.
    for (int m : {3, 4}) EXPECT_TRUE(variants[m] > 0 && variants[m] < 40) << m;
    // Each setup raises the level's group number by one, so 40 setups end at 40.
    EXPECT_EQ(g.level->get(Str("customerGroupId")), Value(40));
}

TEST(CustomerSpawn, BadSpecsStopAtTheirAssertion) {
    // The last spec has no behaviour either, yet reports the duplicate, so that check comes first.
    // Its __used key is the mark that a setup leaves on the members it has handled, as the
    // expected tables above show; a member that arrives with the mark counts as listed before.
    const struct {
        const char* spec;
        std::string message;
    } cases[] = {
        {R"({ traits = "a" })", "Please set a behaviour for this customer group"},
        {R"({ behaviourID = "walk", traits = "zzz" })", "Customer type not found: 'zzz'"},
        {R"({ behaviourID = "walk", groupSize = 2, traits = { "zzz", "a" } })", "Could not find character traits type: 'zzz'"},
        {R"({ behaviourID = "walk" })", "Could not create the customers with this data: meta = {\n\tbehaviourID = \"walk\",\n}"},
        {R"({ customers = { { traits = "a", __used = true } } })", "Customer #1 ('a') is listed twice in its group"},
    };
    for (const auto& c : cases) {
        SpawnLevel g;
        EXPECT_EQ(g.spawn(c.spec), nullptr) << c.spec;
        // Exactly one assertion means that setup stopped there and did not run on into follow-up
        // errors. The size must be checked before the first entry is read.
        ASSERT_EQ(g.rt.assertions().size(), 1u) << c.spec;
        EXPECT_EQ(g.rt.assertions()[0], c.message);
    }
}

TEST(CustomerSpawn, ModelCustomersWearTheLookDrawnForThePreviousOneAndTheTypeStaysAsLoaded) {
    SpawnLevel g;
    // A deep copy is needed: holding the same table would compare it with itself and hide any
    // change.
    const Value loaded = core::deepcopy(g.level->get(Str("characterTypes")));
    // Joins the four parts of the first member's look in a fixed order, each followed by a space,
    // to match the format of expectedDraw.
    auto lookOf = [&](const TablePtr& setup) {
        const TablePtr look = setup->get(Str("customers")).asTable()->get(1).asTable()->get(Str("defaultAppearances")).asTable();
        std::string out;
        for (const char* k : {"appearance", "dress", "shoes", "hair"}) out += look->get(Str(k)).asString() + " ";
        return out;
    };
    // The draws of one model customer, in their order, from the seeded source.
    auto expectedDraw = [&] {
        // Must make the same draws in the same order as the setup does: one from 1 to 3, then
        // three from 1 to 2. One draw more or less would shift all that follow. The draws count
        // from 1, hence the - 1 for the array index.
        const char* appearances[] = {"p1", "p2", "p3"};
        const char* two[][2] = {{"d1", "d2"}, {"s1", "s2"}, {"h1", "h2"}};
        std::string out = std::string(appearances[static_cast<int>(core::random(g.rt, 1, 3)) - 1]) + " ";
        for (auto& pair : two) out += std::string(pair[static_cast<int>(core::random(g.rt, 1, 2)) - 1]) + " ";
        return out;
    };
    const char* spec = R"({ behaviourID = "walk", traits = "m" })";
    g.rt.random().seed(7);
    const std::string first = lookOf(g.setup(spec));
    const std::string second = lookOf(g.setup(spec));
    const std::string third = lookOf(g.setup(spec));
    // Seeding again replays the draws from the start. The first setup showed the default look and
    // drew the look of the second, so the first replayed draw belongs to the second customer and
    // the next one to the third.
    g.rt.random().seed(7);
    EXPECT_EQ(first, "p0 d0 s0 h0 ");
    EXPECT_EQ(second, expectedDraw());
    EXPECT_EQ(third, expectedDraw());
    EXPECT_TRUE(sameValue(g.level->get(Str("characterTypes")), loaded)) << "the level's customer types are never rewritten";
}

TEST(CustomerSpawn, AGroupWalksInWithStaggeredStartsAndLeavesThroughTheExit) {
    SpawnLevel g;
    g.buildStations();
    host::CustomerGroup* group = g.spawn(R"({ behaviourID = "walk", groupSize = 3, traits = "a" })");
    ASSERT_NE(group, nullptr);
    const std::vector<host::Customer*> members = group->members();
    ASSERT_EQ(members.size(), 3u);
    std::vector<core::ObjectRef> refs;
    // The customers go away during the later ticks; a reference then gives null, where a raw
    // pointer would dangle.
    for (host::Customer* c : members) refs.push_back(c->ref());
    g.tick(100, 2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(members[i]->x(), 2200) << i;
        EXPECT_EQ(members[i]->y(), 720 + 80 * static_cast<double>(i)) << "each appears at the next spawn position";
    }
    // When each leaves the entrance: 500 ms apart, the entrance's delay alone.
    double leftAt[3] = {-1, -1, -1};
    // Starts at 200 because two ticks of 100 have already run. A customer that has not left stays
    // at -1, so if nobody leaves in time the differences are 0 and the checks below fail. Times
    // are taken in whole steps of 100, which allows an exact comparison with 500.
    for (double t = 200; t < 20000 && (leftAt[2] < 0); t += 100) {
        for (std::size_t i = 0; i < 3; ++i) {
            auto* c = refs[i].as<host::Customer>();
            if (leftAt[i] < 0 && c && c->currentBehaviourIndex >= 2) leftAt[i] = t;
        }
        g.tick(100);
    }
    EXPECT_EQ(leftAt[1] - leftAt[0], 500);
    EXPECT_EQ(leftAt[2] - leftAt[1], 500);
    // Taken while the group still exists; it is the only way to ask about the group once the ticks
    // may have removed it.
    const core::ObjectRef groupRef = group->ref();
    for (double t = 0; t < 20000 && groupRef.get(); t += 100) g.tick(100);
    for (const core::ObjectRef& r : refs) EXPECT_EQ(r.get(), nullptr) << "out of the door and removed";
    EXPECT_EQ(groupRef.get(), nullptr);
}

TEST(CustomerSpawn, ACustomerWhoseMoodRunsOutLeavesByTheAngryWay) {
    SpawnLevel g;
    g.buildStations();
    // A start mood of 1 and a short thinkTime make the patience run out well within the time
    // limit. The counter is a mandatory stop, and nobody serves the customer there.
    host::CustomerGroup* group = g.spawn(R"({ behaviourID = "order", traits = "a", startMood = 1, defaultValues = { thinkTime = 100 } })");
    ASSERT_NE(group, nullptr);
    host::Customer* c = group->main();
    const core::ObjectRef ref = c->ref();
    bool angryWay = false;
    // The loop condition tests the reference first, so the raw pointer is read only while the
    // customer exists.
    for (double t = 0; t < 30000 && ref.get(); t += 100) {
        // Remembers a single moment at the angry leave position, as the customer may be elsewhere
        // or gone by the next look.
        angryWay = angryWay || (c->x() == 2246 && c->y() == 369);
        g.tick(100);
    }
    EXPECT_TRUE(angryWay);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(g.level->get(Str("customersLost")), Value(1));
}

TEST(CustomerSpawn, AClickGoesToTheMainCustomerAndToTheStationsHelper) {
    SpawnLevel g;
    host::CustomerGroup* group = g.spawn(R"({ behaviourID = "walk", groupSize = 2, traits = "a" })");
    ASSERT_NE(group, nullptr);
    host::Customer* main = group->members()[0];
    host::Customer* other = group->members()[1];
    std::vector<Values> mainClicks;
    // Replaces the main customer's click handler with a recorder. The other member passes its
    // click on but does not hand back the "taken" answer, hence the nil below.
    g.record(*main, "onClick", mainClicks, Value("taken"));
    EXPECT_TRUE(g.op(*other, "onClick").isNil());
    EXPECT_EQ(mainClicks.size(), 1u);
    // Removes the recorder, so the next click on the main customer reaches its own handler again.
    main->set(Str("onClick"), Value());

    host::Character* helper = g.character("helper");
    helper->set(Str("helpCustomers"), true);
    host::LevelObject& table = g.object(T({{"class", "Station"}, {"workCharacter", helper}}));
    // The helper is found through the customer's station, so no work character is set on the
    // customer itself.
    main->set(Str("station"), &table);
    std::vector<Values> work;
    g.record(*main, "addWorkTaskFor", work);
    g.op(*main, "onClick");
    ASSERT_EQ(work.size(), 1u);
    EXPECT_EQ(core::arg(work[0], 1), Value(helper)) << "the helper serves the customer";

    table.set(Str("workCharacter"), Value());
    g.op(*main, "onClick");
    ASSERT_EQ(work.size(), 2u);
    EXPECT_EQ(core::arg(work[1], 1), Value(g.hero)) << "with the helper gone the engine's choice is back";
    // The helper must not stay behind on the customer, or later clicks would go on choosing that
    // character.
    EXPECT_TRUE(main->get(Str("workCharacter")).isNil());
}

// The customer stays null if the spawn fails or the main member is not a game Customer, so tests
// must check it before use.
struct MinigameCustomer : SpawnLevel {
    Customer* customer = nullptr;
    MinigameCustomer() {
        testing::setMiniGames(rt, {{"sew", testing::oneButtonMiniGame()}, {"cut", testing::oneButtonMiniGame()}});
        host::CustomerGroup* group = spawn(R"({ behaviourID = "walk", traits = "a" })");
        customer = group ? dynamic_cast<Customer*>(group->main()) : nullptr;
    }
    MiniGame* active() const { return level->get(Str("activeMiniGame")).as<MiniGame>(); }
};

TEST(CustomerSpawn, WorkMinigamesOfADeliveryAreQueued) {
    MinigameCustomer g;
    ASSERT_NE(g.customer, nullptr);
    EXPECT_EQ(g.op(*g.customer, "createWorkMiniGame"), Value(false));
    // Two names make two minigames at once: "sew" becomes the level's active one and "cut" waits,
    // which is why the queue length is 1 and not 2.
    g.customer->set(Str("minigamesThisDelivery"), testing::L({"sew", "cut"}));
    g.customer->set(Str("traitsCustomer"), "p1_d1");
    EXPECT_EQ(g.op(*g.customer, "createWorkMiniGame"), Value(true));
    MiniGame* first = g.active();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->minigameTraits, Value("p1_d1"));
    EXPECT_EQ(g.level->get(Str("miniGameQueue")).asTable()->length(), 1u);
    EXPECT_NE(g.customer->get(Str("activeMiniGame")), Value(first)) << "the last one created is kept";

    // For a model the trait is built from the look, "p2" and "d2" giving "p2_d2"; otherwise the
    // traits value is taken as it is.
    for (const auto& [desc, traits, expected] : {std::tuple{R"({ isModel = true, appearances = { appearance = "p2", dress = "d2" } })", "a", "p2_d2"},
                                                 std::tuple{R"({ isModel = false })", "a", "a"}}) {
        g.customer->setCustomerTraitForMinigame(Value(lit(desc)), Value(traits));
        EXPECT_EQ(g.customer->traitsCustomer, Value(expected));
    }
}

TEST(CustomerSpawn, DeliveryMinigamesHoldTheHeroineUntilTheLastEnds) {
    // Only the first minigame is lost or won by this flag; the second is won both times. A single
    // loss must therefore decide the outcome of the whole delivery.
    for (bool lose : {false, true}) {
        MinigameCustomer g;
        ASSERT_NE(g.customer, nullptr);
        const TablePtr record = T({{"isMiniGameOnDeliveryRunning", true}});
        // With no minigames set for the delivery the call answers false and starts nothing.
        EXPECT_EQ(g.op(*g.customer, "createMiniGameOnDelivery", {record}), Value(false));
        g.customer->minigamesOnThisDelivery = Value(testing::L({"sew", "cut"}));
        EXPECT_TRUE(g.op(*g.customer, "createMiniGameOnDelivery", {record, point(5, 6)}).isNil());
        auto* hold = g.customer->minigameBlockingTask.as<host::Task>();
        ASSERT_NE(hold, nullptr);
        EXPECT_EQ(hold->actor(), g.hero);
        // The task is removed when the last minigame ends, so its end is seen through a reference.
        const core::ObjectRef holdRef = hold->ref();
        MiniGame* first = g.active();
        ASSERT_NE(first, nullptr);
        if (lose) {
            testing::runOutOfTime(*first);
        } else {
            testing::finishAllSteps(*first);
        }
        // Ticks just past the delay after a finished minigame, so that the next one in the queue
        // can become active.
        g.tick(MiniGame::kWinDelay + 50);
        EXPECT_NE(holdRef.get(), nullptr) << "the second minigame is still to come";
        ASSERT_NE(g.active(), nullptr);
        testing::finishAllSteps(*g.active());
        g.tick(MiniGame::kWinDelay + 50);
        EXPECT_EQ(holdRef.get(), nullptr) << "the heroine goes on";
        // The running flag is cleared only if nothing was lost; after a loss it stays true and the
        // heroine shakes her head. The level's own failure flag is false in both cases.
        EXPECT_EQ(record->get(Str("isMiniGameOnDeliveryRunning")), Value(lose));
        EXPECT_EQ(g.hero->currentAnimation() == Value("shakeno"), lose);
        EXPECT_EQ(g.level->get(Str("miniGameFailed")), Value(false));
    }
}

TEST(CustomerSpawn, DeliveryWithoutAMinigameMadeDoesNotHoldTheHeroine) {
    MinigameCustomer g;
    ASSERT_NE(g.customer, nullptr);
    // No minigame is registered under this name, so none would ever end and release a hold on the
    // heroine.
    g.customer->minigamesOnThisDelivery = Value(testing::L({"unknown"}));
    EXPECT_TRUE(g.op(*g.customer, "createMiniGameOnDelivery", {T({}), point(5, 6)}).isNil());
    EXPECT_TRUE(g.customer->minigameBlockingTask.isNil());
    EXPECT_EQ(host::TaskSystem::of(g.rt)->hasTaskFor(Value(g.hero)), false);
}

}  // namespace
}  // namespace atelier::game
