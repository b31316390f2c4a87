#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <vector>

#include "core/Runtime.hpp"
#include "game/Game.hpp"
#include "game/level/placeholderClasses.hpp"
#include "host/Engine.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/content/Content.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"

using namespace atelier;

namespace {

// The heap in use now, in MiB.
double heapMiB() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

// Chapter 1 played through N times in one engine, every shift that `atelier play` plays, with
// `--log`'s listener on. Reports the peak of the heap in use over all the playthroughs, the peak
// over the first alone, and their ratio: an engine that keeps what its shifts leave behind grows
// with every playthrough.
void BM_ChapterOnePlaythroughs(benchmark::State& state) {
    const int playthroughs = static_cast<int>(state.range(0));
    double firstPeak = 0;
    double peak = 0;
    for (auto _ : state) {
        host::Engine engine{1};
        core::Runtime& rt = engine.runtime();
        game::loadGame(engine);
        engine.content().loadLevelCatalogue();
        game::declarePlaceholderClasses(rt);
        host::GameInfo& info = engine.content().gameInfo();
        host::EventManager::of(rt).addListener([&rt](const core::Str& type, const core::Value&) { rt.service<host::Log>().record("event", type.str()); });
        peak = heapMiB();
        for (int p = 0; p < playthroughs; ++p) {
            for (int l = 1; l <= 40; ++l) {
                for (int bonus : {0, 1}) {
                    const host::LevelInfo li{2, 1, l, bonus};
                    if (!info.isValidLevel(li) || info.isTailorLevel(li) || info.isEndlessLevel(li)) continue;
                    host::LevelRequest request;
                    request.info = li;
                    host::Level& level = rt.service<host::LevelHost>().load(request, engine.content().modules());
                    host::AutoPlayer player(rt);
                    for (int slice = 0; slice < 2000 && !level.result(); ++slice) {
                        player.play(100, 1000);
                        peak = std::max(peak, heapMiB());
                    }
                    if (!level.result()) state.SkipWithError("a shift did not end");
                }
            }
            if (p == 0) firstPeak = peak;
        }
    }
    state.counters["heap_peak_MiB"] = peak;
    state.counters["first_playthrough_peak_MiB"] = firstPeak;
    state.counters["peak_over_first"] = peak / firstPeak;
}
BENCHMARK(BM_ChapterOnePlaythroughs)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
