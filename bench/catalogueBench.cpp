#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/Game.hpp"
#include "host/content/Content.hpp"
#include "host/textFile.hpp"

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

// The part of a catalogue load that is the system's alone: listing the chapters and opening and
// reading the level specs' files through the catalogue's own reader (a folder held open for
// each chapter, the files closed in batches), with nothing compiled. No load of the same files
// takes less.
void BM_ReadLevelSpecFiles(benchmark::State& state) {
    const auto subfolders = [](const host::OpenFolder& folder, std::string_view prefix) {
        std::vector<std::string> out;
        for (const host::OpenFolder::Entry& e : folder.list().value_or(std::vector<host::OpenFolder::Entry>{})) {
            if (e.folder && e.name.starts_with(prefix)) out.push_back(e.name);
        }
        return out;
    };
    const std::filesystem::path content = host::Engine().content().modules().contentDir();
    std::size_t read = 0;
    for (auto _ : state) {
        read = 0;
        const host::OpenFolder chapters = host::OpenFolder(content).below("chapters");
        for (const std::string& s : subfolders(chapters, "season")) {
            const host::OpenFolder season = chapters.below(s);
            for (const std::string& c : subfolders(season, "chapter")) {
                const host::OpenFolder chapter = season.below(c);
                std::vector<std::string> files;
                for (const std::string& l : subfolders(chapter, "level")) files.push_back(l + "/level.tbl");
                for (const auto& text : chapter.readAll(files)) read += text.has_value();
            }
        }
        benchmark::DoNotOptimize(read);
    }
    if (read == 0) state.SkipWithError("no level spec was read");
    state.counters["specs"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadLevelSpecFiles)->Unit(benchmark::kMillisecond);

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
