/*
 * Checks where entrance and exit stations send customers and what they do to them. A fixture
 * builds stations from setup tables and customers with just the fields a station reads, then calls
 * the station's script functions directly and inspects their results. No time passes here: a
 * queued task is caught by a recorder and examined, not run.
 */
#include <gtest/gtest.h>

#include "host/tasks/taskHelpers.hpp"
#include "objectWorkSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;
using testing::point;
using testing::T;
using testing::WorkLevel;

// An unreadable point gives -1, which is not among the expected positions, so a missing position
// shows up as a failed comparison.
double xOf(const Value& v) { return host::readPoint(v).value_or(host::Point{-1, -1}).x; }

struct StationLevel : WorkLevel {
    // The class is written into the table passed in, so use a new table for each station.
    host::LevelObject& station(const char* cls, TablePtr setup) {
        setup->set("class", cls);
        return object(setup);
    }
    // A stand-in customer: a character with the fields the stations read.
    host::Character* customer(double index, bool moodDrop = false, double mood = 1) {
        host::Character* c = character("customer");
        c->set(Str("customerIndex"), index);
        c->set(Str("moodDropEnabled"), moodDrop);
        c->set(Str("getMood"), core::makeFunction(Str("getMood"), [mood](const Values&) -> Values { return {mood}; }));
        return c;
    }
    Values entranceFor(host::LevelObject& st, host::Character* c) { return st.call(Str("getEntranceOverride"), {c}); }
};

TEST(Station, EntranceUsesItsSpawnPositionsInTurn) {
    StationLevel g;
    host::LevelObject& door = g.object(T({{"name", "door"}}));
    const TablePtr spots = T({});
    for (double x : {10.0, 20.0, 30.0}) spots->append(point(x, 0));
    host::LevelObject& in = g.station("EntranceStation", T({{"spawnPositions", spots}, {"objectToBeInvisible", "door"}}));
    // The setup gives no limit, so 100 is the station's own default.
    EXPECT_EQ(in.get(Str("maxOccupants")), Value(100));
    EXPECT_EQ(in.get(Str("isStation")), Value(true));
    std::vector<double> seen;
    // Five customers share three positions. The station remembers its turn between calls and
    // starts over after the last one, giving 10, 20, 30, 10, 20.
    for (int i = 0; i < 5; ++i) {
        const Values pair = g.entranceFor(in, g.customer(0));
        ASSERT_EQ(pair.size(), 2u);
        EXPECT_EQ(pair[1], Value(0));
        seen.push_back(xOf(pair[0]));
    }
    EXPECT_EQ(seen, (std::vector<double>{10, 20, 30, 10, 20}));
    // The station finds the object by its name in the level, so the door is created first.
    EXPECT_FALSE(door.visible());

    // No spawn positions: nothing and 0; a hidden object the level lacks is ignored.
    host::LevelObject& bare = g.station("EntranceStation", T({{"objectToBeInvisible", "nowhere"}}));
    const Values none = g.entranceFor(bare, g.customer(0));
    EXPECT_TRUE(none[0].isNil());
    EXPECT_EQ(none[1], Value(0));
}

TEST(Station, EntranceStaggersTheMembersOfAGroup) {
    StationLevel g;
    host::LevelObject& in = g.station("EntranceStation", T({{"spawnDelay", 500}}));
    // The delay is multiplied by the customer's index: 500 gives 0, 500 and 1000 ms. The first
    // customer also gets a task, with duration 0, so exactly one is queued each time.
    for (double index : {0.0, 1.0, 2.0}) {
        host::Character* c = g.customer(index);
        std::vector<Values> queued;
        // Collects the arguments of each addTask call, so the task description can be read
        // afterwards.
        g.record(*c, "addTask", queued);
        in.call(Str("behaviourOccupyTasks"), {c});
        ASSERT_EQ(queued.size(), 1u);
        const TablePtr desc = core::arg(queued[0], 1).asTable();
        EXPECT_EQ(desc->get(Str("class")), Value("Task"));
        EXPECT_EQ(desc->get(Str("duration")), Value(500 * index));
    }
}

TEST(Station, ExitSendsOnlyCustomersWhoseMoodRanOutByTheAngryWay) {
    StationLevel g;
    host::LevelObject& out = g.station("ExitStation", T({{"angryLeavePosition", point(900, 0)}, {"defaultEntrancePosition", point(100, 0)}}));
    host::LevelObject& plain = g.station("ExitStation", T({{"defaultEntrancePosition", point(100, 0)}}));
    struct Case {
        const char* what;
        host::LevelObject* station;
        bool moodDrop;
        double mood;
        double expectedX;
    };
    // The first row meets the three conditions of the angry way: a position for it, mood drop
    // enabled, and a mood of 0. Each other row breaks one of them and falls back to the default
    // entrance at 100.
    const Case cases[] = {
        {"mood ran out", &out, true, 0, 900},
        {"mood left", &out, true, 0.5, 100},
        {"mood drop disabled", &out, false, 0, 100},
        {"no angry way", &plain, true, 0, 100},
    };
    for (const Case& c : cases) {
        const Values pair = g.entranceFor(*c.station, g.customer(0, c.moodDrop, c.mood));
        EXPECT_EQ(xOf(pair[0]), c.expectedX) << c.what;
        EXPECT_EQ(pair[1], Value(0)) << c.what;
    }
}

TEST(Station, ExitRemovesTheLeavingCustomer) {
    StationLevel g;
    // The sign starts hidden, so finding it visible later shows that the leaving customer revealed
    // it.
    host::LevelObject& sign = g.object(T({{"name", "sign"}, {"visible", false}}));
    host::LevelObject& out = g.station("ExitStation", T({{"objectToBeVisible", "sign"}}));
    host::Character* c = g.customer(0);
    EXPECT_EQ(core::first(out.call(Str("behaviourLeaveTasks"), {c})), Value(true));
    // The customer is marked for removal and not destroyed at once, which is why it can still be
    // read here.
    EXPECT_TRUE(c->obsolete());
    EXPECT_TRUE(sign.visible());
}

}  // namespace
}  // namespace atelier::game
