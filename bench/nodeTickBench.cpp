/*
 * Measures what one 16 ms frame costs for a tree of sprites, once with timers and animations
 * running and once with nothing moving. Scene builds an engine, loads the game and fills the
 * stage, and the benchmarks then only call tick on its frame. Both use 20 sprites a layer, so the
 * still tree and the larger animated one have the same shape and their difference is the cost of
 * the animation.
 */
#include <benchmark/benchmark.h>

#include "game/Game.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"

using namespace atelier;

namespace {

core::TablePtr T(std::initializer_list<std::pair<core::Value, core::Value>> entries) { return core::Table::of(entries); }

// A stage of `groups` layers with `perGroup` sprites each, every sprite pulsing on its own
// repeating timer, the way buttons and level objects pop and blink during a shift.
struct Scene {
    // Members initialise in declaration order, and `rt` and `frame` are taken from the engine, so
    // it has to stay first.
    host::Engine engine;
    core::Runtime& rt = engine.runtime();
    host::Frame& frame = rt.service<host::Frame>();
    std::size_t nodes = 0;

    Scene(int groups, int perGroup, bool animated) {
        game::loadGame(engine);
        host::GameNode& stage = rt.service<host::NodeWorld>().stage();
        for (int g = 0; g < groups; ++g) {
            host::GameNode& layer = stage.newChild(T({{"class", "GameNode"}, {"x", g * 10}}));
            ++nodes;
            for (int i = 0; i < perGroup; ++i) {
                // The cast relies on the class named in the table being Sprite; change the two
                // together.
                auto& sprite = static_cast<host::Sprite&>(layer.newChild(T({{"class", "Sprite"}, {"x", i * 5}, {"image", "icon"}})));
                // Layers and sprites are counted but not the stage: 5 layers of 20 give 105 nodes,
                // 20 layers give 420.
                ++nodes;
                if (!animated) continue;
                // The callback holds a ref, not the sprite itself, and checks what it yields
                // before animating, because a timer may fire later than the code that set it up.
                const core::ObjectRef ref = sprite.ref();
                auto pulse = core::Value(core::makeFunction("pulse", [ref](const core::Values&) -> core::Values {
                    if (auto* n = ref.as<host::GameNode>()) {
                        game::animate(*n, {core::Value(T({{"scale", 1}})),
                                           core::Value(T({{"duration", 150}, {"scale", 1.2}, {"ease", "easeInOvershoot"}})),
                                           core::Value(T({{"duration", 100}, {"alpha", 0.8}}))});
                    }
                    return {};
                }));
                // Periods run from 200 to 260 ms in steps of 10 and then repeat, so sprite 6 has
                // 260 and sprite 7 has 200 again. This spreads the pulses over different frames.
                game::doEvery(sprite, 200 + (i % 7) * 10, pulse);
            }
        }
        // One frame is run here so that the first tick after building stays out of the timed loop.
        frame.tick(16);
    }
};

void TickAnimatedTree(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 20, true);
    for (auto _ : state) scene.frame.tick(16);
    state.counters["nodes"] = static_cast<double>(scene.nodes);
    // A snapshot taken after the last tick, not an average over the run.
    state.counters["animations"] = static_cast<double>(scene.rt.service<host::AnimationEngine>().runningCount());
    state.counters["ticks/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(TickAnimatedTree)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

void TickStillTree(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), 20, false);
    for (auto _ : state) scene.frame.tick(16);
    state.counters["nodes"] = static_cast<double>(scene.nodes);
}
BENCHMARK(TickStillTree)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
