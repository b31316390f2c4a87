/*
 * Measures one 16 ms tick of the task system under two loads: fifty actors with queues of waits
 * and walks, and one animation holding a pair of chained tasks for each actor. World owns the
 * engine and the actors and fills the queues. Both loops add work again as it runs out, so the
 * ticks do not end up measuring an idle system, and that refilling is included in the time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/tasks/TaskNode.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"

using namespace atelier;

namespace {

// An actor the walk tasks can move.
class Walker : public core::Object {
public:
    using Object::Object;
    // Bound below under the same names so that tasks can reach the position and speed through the
    // object.
    double x = 0;
    double y = 0;
    double walkSpeed = 200;
    static void bind(core::ClassBuilder<Walker>& b) {
        b.field<&Walker::x>("x");
        b.field<&Walker::y>("y");
        b.field<&Walker::walkSpeed>("walkSpeed");
    }
};

// Fifty actors, each with a queue of waits and walks that keeps refilling, ticking at 16 ms.
struct World {
    // `rt` and `ts` are drawn from the engine as the members initialise, so it has to be declared
    // first.
    host::Engine engine;
    core::Runtime& rt = engine.runtime();
    host::TaskSystem& ts = *host::TaskSystem::of(rt);
    // Owns the actors; the tasks are given plain pointers to them, so an actor has to live as long
    // as it has tasks to tick.
    std::vector<std::unique_ptr<core::Object>> actors;

    World(int actorCount, int tasksPerActor) {
        rt.registry().defineEngineClass<Walker>("BenchWalker", "LuaObject");
        for (int i = 0; i < actorCount; ++i) actors.push_back(rt.registry().build("BenchWalker", core::Table::make()));
        for (int round = 0; round < tasksPerActor; ++round) {
            for (const auto& actor : actors) queueOne(*actor, round);
        }
    }
    void queueOne(core::Object& actor, int round) {
        const core::Value who(&actor);
        if (round % 2 == 0) {
            // Waits vary with the round so that they do not all last equally long: round 0 gives
            // 100 ms, round 6 gives 160 and round 8 gives 110.
            ts.addTask(core::Table::of({{"actor", who}, {"duration", 100 + 10 * (round % 7)}}));
        } else {
            // Odd rounds alternate between the two ends, 300 for round 1, 0 for round 3 and 300
            // for round 5, so successive walks have a distance to cover.
            const double x = round % 4 == 1 ? 300 : 0;
            ts.addTask(core::Table::of({{"class", "WalkToTask"}, {"actor", who}, {"target", core::Value(core::Table::of({{"x", x}, {"y", 40}}))}}));
        }
    }
};

void TickQueuedTasks(benchmark::State& state) {
    const int perActor = static_cast<int>(state.range(0));
    World world(50, perActor);
    // Carries on after the rounds the constructor queued, 0 to perActor - 1, which keeps waits and
    // walks alternating.
    int round = perActor;
    std::size_t ticks = 0;
    for (auto _ : state) {
        world.ts.tick(16);
        ++ticks;
        // keep the load steady: top every queue up again as it empties
        if (world.ts.queuedTaskCount() < static_cast<std::size_t>(50 * perActor) / 2) {
            // Adds one task per actor. With 6 per actor, 300 are queued at first and a refill of
            // 50 comes when fewer than 150 remain.
            for (const auto& actor : world.actors) world.queueOne(*actor, round);
            ++round;
        }
    }
    state.counters["queued"] = static_cast<double>(world.ts.queuedTaskCount());
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(TickQueuedTasks)->Arg(6)->Arg(12);

void TickAnimationTree(benchmark::State& state) {
    // No queued tasks here, so the animation is the only load.
    World world(50, 0);
    auto fill = [&] {
        host::TasksAnimation* a = world.ts.newAnimation(core::Table::of({{"id", "bench"}}), nullptr);
        for (const auto& actor : world.actors) {
            // Each actor's 200 ms task is followed by one of 100 ms, so an animation lasts about
            // 300 ms, or some 19 ticks, before it is replaced.
            a->add(core::Table::of({{"actor", core::Value(actor.get())}, {"duration", 200}}))
                ->atEnd(core::Table::of({{"class", "LuaTask"}, {"duration", 100}}));
        }
    };
    fill();
    for (auto _ : state) {
        world.ts.tick(16);
        if (world.ts.animations().empty()) fill();
    }
}
BENCHMARK(TickAnimationTree);

}  // namespace
