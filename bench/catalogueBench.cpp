#include <benchmark/benchmark.h>

#include "game/Game.hpp"
#include "host/content/Content.hpp"

namespace {
using namespace atelier;

// Starting the engine: the configuration and remote configuration modules.
void BM_EngineWithConfiguration(benchmark::State& state) {
    for (auto _ : state) {
        host::Engine engine;
        benchmark::DoNotOptimize(engine.runtime().global("LARK"));
    }
}
BENCHMARK(BM_EngineWithConfiguration)->Unit(benchmark::kMillisecond);

// Loading, checking and filing all 265 level specs into a started engine.
void BM_LoadLevelCatalogue(benchmark::State& state) {
    std::size_t filed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<host::Engine>();
        game::loadGame(*engine);
        state.ResumeTiming();
        filed = engine->content().loadLevelCatalogue();
        benchmark::DoNotOptimize(filed);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["specs"] = static_cast<double>(filed);
    state.counters["specs/s"] = benchmark::Counter(static_cast<double>(filed) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadLevelCatalogue)->Unit(benchmark::kMillisecond);

// The catalogue's answers, as the map asks them for every main level.
void BM_CatalogueQueries(benchmark::State& state) {
    host::Engine engine;
    game::loadGame(engine);
    engine.content().loadLevelCatalogue();
    host::GameInfo& info = engine.content().gameInfo();
    for (auto _ : state) {
        int n = 0;
        for (int c = 1; c <= 6; ++c) {
            for (int l = 1; l <= 40; ++l) {
                const host::LevelInfo li{2, c, l, 0};
                n += info.isValidLevel(li) + info.hasChallengeLevel(li) + info.isTailorLevel(li) + info.getLevelNumber(2, c, l);
            }
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CatalogueQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
