// Compiling and running the game's largest data modules, one at a time, as loading the game
// and the catalogue does: the cost per byte of data the loader pays.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/Runtime.hpp"
#include "core/expr/Module.hpp"

using namespace atelier::core;

namespace {

// Binary mode keeps the bytes as they are on disk, so the string's size is the file's size. A file
// that cannot be opened gives an empty string, not an error.
std::string contentText(const std::string& rel) {
    std::ifstream in(std::string(ATELIER_CONTENT_DIR) + "/" + rel, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file is read before the loop, which keeps the disk out of the figure. One Runtime serves all
// the iterations, so anything a run leaves in it is there for the next.
void compileAndRun(benchmark::State& state, const std::string& rel) {
    const std::string text = contentText(rel);
    Runtime rt;
    for (auto _ : state) {
        const expr::Module m = expr::Module::compile(text, rel);
        benchmark::DoNotOptimize(m.run(rt));
    }
    // Total bytes over all iterations: 10 rounds of a 50000-byte module count as 500000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// Needs no Runtime; the gap between this and compileAndRun on the same file is the cost of running
// the module.
void compileOnly(benchmark::State& state, const std::string& rel) {
    const std::string text = contentText(rel);
    for (auto _ : state) benchmark::DoNotOptimize(expr::Module::compile(text, rel));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_TailorMinigames(benchmark::State& state) { compileAndRun(state, "script/MinigamesTailor.tbl"); }
void BM_Upgrades(benchmark::State& state) { compileAndRun(state, "script/economy/upgrades.tbl"); }
void BM_RemoteConfig(benchmark::State& state) { compileAndRun(state, "remoteConfig.tbl"); }
void BM_TailorMinigamesCompileOnly(benchmark::State& state) { compileOnly(state, "script/MinigamesTailor.tbl"); }

}  // namespace

BENCHMARK(BM_TailorMinigames);
BENCHMARK(BM_Upgrades);
BENCHMARK(BM_RemoteConfig);
BENCHMARK(BM_TailorMinigamesCompileOnly);
