#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/Runtime.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/content/Content.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "game/level/placeholderClasses.hpp"
#include "host/nodes/NodeWorld.hpp"

using namespace atelier;

namespace {

// Chapter 1's location from the content, with a shift shaped like the chapter's fourth
// (ten customers over 92 s) from the test data.
struct ChapterOne {
    host::Engine engine;
    core::Runtime& rt = engine.runtime();
    host::LevelRequest request;

    ChapterOne() {
        game::declarePlaceholderClasses(rt);
        request.info = host::LevelInfo{2, 1, 4, 0};
        request.spec = core::first(engine.content().modules().run("chapters/season02/chapter01/level04/level")).asTable();
        request.descriptionFile = std::filesystem::path(ATELIER_CONTENT_DIR) / ".." / "tests" / "data" / "level" / "descriptions" / "chapter1Level4.tbl";
    }
    host::Level& load() {
        host::Level& level = rt.service<host::LevelHost>().load(request, engine.content().modules());
        rt.service<host::NodeWorld>().collect();  // the level before this one
        return level;
    }
};

void BM_BuildChapterOneLevel(benchmark::State& state) {
    ChapterOne world;
    for (auto _ : state) {
        host::Level& level = world.load();
        benchmark::DoNotOptimize(&level);
    }
}
BENCHMARK(BM_BuildChapterOneLevel)->Unit(benchmark::kMicrosecond);

// The whole shift at 60 frames a second, from the first tick to the level-done result.
void BM_ChapterOneShift(benchmark::State& state) {
    ChapterOne world;
    double simulatedMs = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        host::Level& level = world.load();
        state.ResumeTiming();
        host::Frame& frame = world.rt.service<host::Frame>();
        while (!level.result()) {
            frame.tick(16);
            simulatedMs += 16;
            ++frames;
        }
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["simulated_s_per_s"] = benchmark::Counter(simulatedMs / 1000, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ChapterOneShift)->Unit(benchmark::kMillisecond);

}  // namespace
