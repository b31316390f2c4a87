/*
 * Times one shift from a new engine to its result, so the figure covers starting the engine and
 * loading the game, catalogue and level as well as the play. It also reports simulated seconds per
 * measured second and the process's peak memory.
 */
#include <benchmark/benchmark.h>

#include <sys/resource.h>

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

// Chapter 1's fourth level from the content, played to its result by the automatic player.
void BM_WholeShiftWithTheAutomaticPlayer(benchmark::State& state) {
    double simulatedMs = 0;
    for (auto _ : state) {
        host::Engine engine{static_cast<std::uint64_t>(state.iterations() + 1)};
        core::Runtime& rt = engine.runtime();
        game::loadGame(engine);
        engine.content().loadLevelCatalogue();
        game::declarePlaceholderClasses(rt);
        host::LevelRequest request;
        request.info = host::LevelInfo{2, 1, 4, 0};
        host::Level& level = rt.service<host::LevelHost>().load(request, engine.content().modules());
        host::AutoPlayer player(rt);
        // Stops at 900000 ms, 15 simulated minutes, if the shift has not ended by itself; the
        // check below then reports an error.
        simulatedMs += player.play(100, 900000);
        if (!level.result()) state.SkipWithError("the shift did not end");
        benchmark::DoNotOptimize(level.score());
    }
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulatedMs / 1000, benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, hence the 1024. It is a high-water mark for the whole process,
    // so benchmarks run earlier in it count too.
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_WholeShiftWithTheAutomaticPlayer)->Unit(benchmark::kMillisecond);

}  // namespace
