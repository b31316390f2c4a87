/*
 * Drives characters that park at a wait position, and helpers that also take over work places.
 * CharacterLevel builds each one from a setup table; a test then fires the level's life-cycle
 * operations by hand through g.op, ticks the clock, and reads back position, look and task count.
 * The order matters: onLevelInitialized starts the walk and claims the work places that later
 * steps rely on.
 */
#include <gtest/gtest.h>

#include "host/level/StationaryCharacter.hpp"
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

// A value that readPoint cannot read as a point counts as a mismatch, so a nil position fails the
// expectation instead of being dereferenced. The comparison is exact.
bool samePoint(const Value& a, double x, double y) {
    const std::optional<host::Point> p = host::readPoint(a);
    return p && p->x == x && p->y == y;
}

struct CharacterLevel : WorkLevel {
    // Fills only the fields the setup leaves nil, writing into the caller's own table. The
    // defaults put the character at (100, 100), 300 units from its wait position (400, 100). The
    // result is nullptr if the object built is no StationaryCharacter.
    host::StationaryCharacter* stationary(const char* cls, TablePtr setup) {
        setup->set("class", cls);
        if (setup->get(Str("x")).isNil()) setup->set("x", 100);
        if (setup->get(Str("y")).isNil()) setup->set("y", 100);
        if (setup->get(Str("waitPosition")).isNil()) setup->set("waitPosition", point(400, 100));
        return dynamic_cast<host::StationaryCharacter*>(&level->add(setup));
    }
    static Value stationaryLook(host::Character* c) { return c->appearances()->get(Str("stationary")); }
    std::size_t queued() const { return host::TaskSystem::of(rt)->queuedTaskCount(); }
};

TEST(ObjectCharacters, StationaryParksAtItsWaitPositionAndWalksHomeAtTheEnd) {
    CharacterLevel g;
    host::StationaryCharacter* c = g.stationary("StationaryCharacter", T({}));
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(samePoint(c->get(Str("originalPosition")), 100, 100));
    std::vector<Values> arrived;
    g.record(*c, "arriveAtWaitPos", arrived);
    g.op(*c, "onLevelInitialized");
    EXPECT_TRUE(c->doWalkToLock);
    EXPECT_TRUE(samePoint(c->positionLock, 400, 100));
    const std::size_t walking = g.queued();
    g.op(*c, "backToWaitPosition");
    EXPECT_EQ(g.queued(), walking) << "a walk back under way queues nothing";
    // Twelve ticks of 100 ms cover the one second of walking with 200 ms to spare.
    g.tick(100, 12);  // 300 units at 300 per second
    EXPECT_EQ(c->x(), 400);
    EXPECT_EQ(CharacterLevel::stationaryLook(c), Value("stationary"));
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(core::arg(arrived[0], 2), Value(true));
    EXPECT_TRUE(c->get(Str("wp")).isNil());

    g.op(*c, "onLevelEnd");
    g.tick(100, 12);
    EXPECT_EQ(c->x(), 100);
    // Away from the wait position the look is cleared.
    g.op(*c, "evaluateAtStationaryPosition");
    EXPECT_TRUE(CharacterLevel::stationaryLook(c).isNil());
}

TEST(ObjectCharacters, AlreadyParkedGetsTheLookWithoutWalking) {
    CharacterLevel g;
    // With y and the wait position defaulted, it already stands at (400, 100).
    host::StationaryCharacter* c = g.stationary("StationaryCharacter", T({{"x", 400}}));
    const std::size_t before = g.queued();
    g.op(*c, "backToWaitPosition");
    EXPECT_EQ(g.queued(), before);
    EXPECT_EQ(CharacterLevel::stationaryLook(c), Value("stationary"));
}

TEST(ObjectCharacters, HelperTakesOverItsWorkPlacesOnlyWhileActive) {
    CharacterLevel g;
    host::LevelObject& table = g.object(T({{"name", "table1"}}));
    const TablePtr ids = T({});
    // The unmatched id comes first, to show that it does not keep table1 from being taken over.
    ids->append("nowhere");
    ids->append("table1");
    host::StationaryCharacter* idle = g.stationary("HelperCharacter", T({{"name", "cleaner", }, {"stationaryActive", false},
                                                                          {"workPlaceIds", ids}}));
    g.op(*idle, "onLevelInitialized");
    EXPECT_TRUE(table.get(Str("workCharacter")).isNil());
    EXPECT_TRUE(g.rt.global(Str("CurrentHelper")).isNil());
    EXPECT_FALSE(idle->doWalkToLock) << "an inactive helper does not park";

    idle->stationaryActive = true;  // as the helper-enabling effect does
    g.op(*idle, "onLevelInitialized");
    EXPECT_EQ(table.get(Str("workCharacter")), Value(idle));
    EXPECT_EQ(g.rt.global(Str("CurrentHelper")), Value(idle));
    EXPECT_EQ(g.op(table, "getWorkCharacter"), Value(idle));
    EXPECT_EQ(idle->get(Str("helpCustomers")), Value(false));

    // Out of work: the engine's choice works its place.
    idle->set(Str("workActive"), false);
    // With workActive false the fixed worker is passed over, and no entertainer is set here, so
    // the choice falls to the heroine.
    EXPECT_EQ(g.op(table, "getWorkCharacter"), Value(g.hero));
}

}  // namespace
}  // namespace atelier::game
