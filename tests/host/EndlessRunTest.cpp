#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/level/EndlessRun.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {
using core::Table;
using core::TablePtr;
using core::Value;
using testing::L;
using testing::T;

// A wave of entries named by their marks, with these waits.
TablePtr wave(const std::string& mark, std::initializer_list<double> delays) {
    TablePtr list = Table::make();
    int i = 0;
    for (double d : delays) list->append(T({{"trigger", "spawn"}, {"delay", d}, {"mark", mark + std::to_string(++i)}}));
    return list;
}

struct Played {
    EndlessRun run;
    std::vector<std::string> fired;
    std::vector<double> at;
    double now = 0;

    Played(TablePtr order, double clock, double speedUp) : run(std::move(order), clock, speedUp) {}
    // Ticks of 100 ms; `empty` says whether the shop is empty at each.
    bool tick(int times, bool empty) {
        bool began = false;
        for (int i = 0; i < times; ++i) {
            now += 100;
            began = run.advance(100, empty, [this](const TablePtr& e, double) {
                fired.push_back(e->get("mark").asString());
                at.push_back(now);
            }) || began;
        }
        return began;
    }
};

TEST(EndlessRun, WavesPlayInOrderEachFasterAndTheOrderStartsOver) {
    const TablePtr a = wave("a", {500, 1500});
    const TablePtr b = wave("b", {1000});
    Played r(L({a, b, a}), 10000, 0.5);
    EXPECT_EQ(r.run.wave(), 1);
    EXPECT_DOUBLE_EQ(r.run.pace(), 1);
    r.tick(20, false);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(r.at, (std::vector<double>{500, 2000}));
    // the wave's groups are still in the shop: no next wave, the clock runs
    EXPECT_EQ(r.run.wave(), 1);
    EXPECT_DOUBLE_EQ(r.run.clockUsed(), 0);  // ran from the tick after the last arrival
    EXPECT_TRUE(r.run.arrivalsDone());
    EXPECT_TRUE(r.tick(1, true));
    EXPECT_EQ(r.run.wave(), 2);
    EXPECT_DOUBLE_EQ(r.run.pace(), 1.5);
    EXPECT_DOUBLE_EQ(r.run.clockUsed(), 0);
    // 1000 ms of wave time pass in 700 ms at pace 1.5
    r.tick(6, false);
    EXPECT_EQ(r.fired.size(), 2u);
    r.tick(1, false);
    EXPECT_EQ(r.fired.back(), "b1");
    r.tick(1, true);
    EXPECT_EQ(r.run.wave(), 3);
    EXPECT_DOUBLE_EQ(r.run.pace(), 2);
    r.tick(20, false);
    r.tick(1, true);
    // after the third wave the order starts again with its first, faster still
    EXPECT_EQ(r.run.wave(), 4);
    EXPECT_DOUBLE_EQ(r.run.pace(), 2.5);
    r.tick(20, false);
    EXPECT_EQ(r.fired, (std::vector<std::string>{"a1", "a2", "b1", "a1", "a2", "a1", "a2"}));
}

TEST(EndlessRun, TheClockRunsAtTheWavesPaceAfterItsLastArrivalAndRunsOut) {
    Played r(L({wave("a", {0})}), 1000, 1);
    r.tick(1, false);  // the wave's one entry fires
    EXPECT_TRUE(r.run.arrivalsDone());
    r.tick(5, false);
    EXPECT_DOUBLE_EQ(r.run.clockUsed(), 500);
    EXPECT_FALSE(r.run.clockOut());
    r.tick(5, false);
    EXPECT_TRUE(r.run.clockOut());
    EXPECT_DOUBLE_EQ(r.run.clockUsed(), 1000);  // it stops when it runs out

    Played fast(L({wave("a", {0})}), 1000, 1);
    fast.tick(1, false);
    fast.tick(1, true);  // wave 2, at pace 2
    fast.tick(1, false);
    fast.tick(5, false);
    EXPECT_TRUE(fast.run.clockOut());
}

}  // namespace
}  // namespace atelier::host
