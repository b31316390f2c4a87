/*
 * Measures how fast the automatic player gets through a run of shifts that share one engine, so
 * whatever a shift leaves behind is carried into the next. An iteration builds an engine, loads
 * the game and then the catalogue, declares the placeholder classes, and only then loads and plays
 * the shifts in table order. Simulated and wall time add up across iterations and become counters
 * after the loop.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/Runtime.hpp"
#include "game/Game.hpp"
#include "host/Engine.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "game/level/placeholderClasses.hpp"

using namespace atelier;

namespace {

// Every shift of chapter 1 in play order: main level and bonus (0 for none).
constexpr int kShifts[][2] = {{1, 0},  {2, 0},  {2, 1},  {3, 0},  {4, 0},  {4, 1},  {6, 0},  {7, 0},  {7, 1},
                              {8, 0},  {9, 1},  {10, 0}, {11, 0}, {12, 1}, {13, 0}, {14, 0}, {14, 1}, {15, 0}};

// The whole chapter's shifts played back to back in one engine by the automatic player.
void BM_ChapterOneShiftsBackToBack(benchmark::State& state) {
    double simulatedMs = 0;
    double wallS = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        host::Engine engine{static_cast<std::uint64_t>(state.iterations() + 1)};
        core::Runtime& rt = engine.runtime();
        game::loadGame(engine);
        engine.content().loadLevelCatalogue();
        game::declarePlaceholderClasses(rt);
        for (const auto& shift : kShifts) {
            host::LevelRequest request;
            request.info = host::LevelInfo{2, 1, shift[0], shift[1]};
            host::Level& level = rt.service<host::LevelHost>().load(request, engine.content().modules());
            host::AutoPlayer player(rt);
            // The limit is the level's own duration plus 600000 ms, so 92000 becomes 692000; a
            // shift with no result by then is reported as an error.
            simulatedMs += player.play(100, level.get(core::Str("levelDuration")).asNumber(0) + 600000);
            if (!level.result()) state.SkipWithError("a shift did not end");
            benchmark::DoNotOptimize(level.score());
        }
        // Read before the engine goes out of scope, so wall_s leaves out its teardown, which the
        // benchmark's own time includes.
        wallS += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulatedMs / 1000, benchmark::Counter::kIsRate);
    // Divided by the iteration count, while the rate above is divided by measured time.
    state.counters["simulated_s"] = benchmark::Counter(simulatedMs / 1000, benchmark::Counter::kAvgIterations);
    state.counters["wall_s"] = benchmark::Counter(wallS, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ChapterOneShiftsBackToBack)->Unit(benchmark::kMillisecond);

}  // namespace
