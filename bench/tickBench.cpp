#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "game/Game.hpp"
#include "game/level/placeholderClasses.hpp"
#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/GameInfo.hpp"
#include "host/autoplay/AutoPlayer.hpp"
#include "host/content/Content.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHost.hpp"
#include "host/nodes/NodeWorld.hpp"

using namespace atelier;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameMs = 100;  // the automatic player's frame, as `atelier play` runs it

struct Engine {
    host::Engine engine{1};
    core::Runtime& rt = engine.runtime();
    Engine() {
        game::loadGame(engine);
        engine.content().loadLevelCatalogue();
        game::declarePlaceholderClasses(rt);
    }
};

// The shifts of chapter 1 in play order, as `atelier play` plays them (tailor and endless
// levels are not played).
std::vector<host::LevelInfo> chapterOneShifts(host::GameInfo& info) {
    std::vector<host::LevelInfo> out;
    for (int level = 1; level <= 40; ++level) {
        for (int bonus : {0, 1}) {
            const host::LevelInfo li{2, 1, level, bonus};
            if (info.isValidLevel(li) && !info.isTailorLevel(li) && !info.isEndlessLevel(li)) out.push_back(li);
        }
    }
    return out;
}

int customersPresent(const host::Level& level) {
    int n = 0;
    for (const host::GameNode* layer : {&level.gameLayer(), &level.systemLayer()}) {
        for (const host::GameNode* node = layer; node; node = node->getNext(layer)) n += dynamic_cast<const host::Customer*>(node) != nullptr;
    }
    return n;
}

// Plays the level's shift as `atelier play` does; calls `seen(ns, customers)` for every frame:
// the player's decision, the shift's start when it is due, and the frame itself.
template <class Seen>
void playShift(core::Runtime& rt, host::Level& level, Seen&& seen) {
    static const core::Str shiftStart("shiftStart");
    host::AutoPlayer player(rt);
    host::Frame& frame = rt.service<host::Frame>();
    const double limit = std::min(level.get(core::Str("levelDuration")).asNumber(0), host::kMaxLevelTimeMs) + 600000;
    for (double played = 0; played < limit && !level.result(); played += kFrameMs) {
        const auto start = Clock::now();
        if (level.stage() == host::LevelStage::Started) level.call(shiftStart);
        player.step();
        frame.tick(kFrameMs);
        const auto ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        seen(ns, customersPresent(level));
    }
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

// Every frame of every chapter 1 shift, each shift played as `atelier play` plays it, in an
// engine of its own (a level that follows another in one engine takes the last one apart in its
// first frame: BM_LevelSwitchFrame times that). A run is the same frames every time (one seed),
// so each frame's time is its least over the runs: what is left is the frame's own cost, not the
// machine's other work. Reports the busiest frame and the 99th and 50th percentiles of those
// times, and the busiest frame of a single run for comparison.
void BM_ChapterOneTicks(benchmark::State& state) {
    std::vector<double> least;
    double singleRunMax = 0;
    for (auto _ : state) {
        std::vector<double> run;
        for (const host::LevelInfo& li : chapterOneShifts(Engine().engine.content().gameInfo())) {
            Engine e;
            host::LevelRequest request;
            request.info = li;
            host::Level& level = e.rt.service<host::LevelHost>().load(request, e.engine.content().modules());
            playShift(e.rt, level, [&](double ns, int) { run.push_back(ns); });
            if (!level.result()) state.SkipWithError("a shift did not end");
        }
        if (least.empty()) least.assign(run.size(), INFINITY);
        if (run.size() != least.size()) state.SkipWithError("two runs played different frames");
        for (std::size_t i = 0; i < run.size() && i < least.size(); ++i) least[i] = std::min(least[i], run[i]);
        singleRunMax = std::max(singleRunMax, *std::max_element(run.begin(), run.end()));
    }
    state.counters["ticks"] = static_cast<double>(least.size());
    state.counters["max_us"] = *std::max_element(least.begin(), least.end()) / 1000;
    state.counters["p99_us"] = percentile(least, 0.99) / 1000;
    state.counters["p50_us"] = percentile(least, 0.50) / 1000;
    state.counters["max_one_run_us"] = singleRunMax / 1000;
}
BENCHMARK(BM_ChapterOneTicks)->Unit(benchmark::kMillisecond)->Iterations(7);

// The first frame of a level played after another in one engine, which takes the last level
// apart: chapter 1's fourth level after its third, each time in a fresh engine; the least of the
// runs.
void BM_LevelSwitchFrame(benchmark::State& state) {
    double least = INFINITY;
    for (auto _ : state) {
        Engine e;
        for (int levelID : {3, 4}) {
            host::LevelRequest request;
            request.info = host::LevelInfo{2, 1, levelID, 0};
            host::Level& level = e.rt.service<host::LevelHost>().load(request, e.engine.content().modules());
            bool first = true;
            playShift(e.rt, level, [&](double ns, int) {
                if (first && levelID == 4) least = std::min(least, ns);
                first = false;
            });
        }
    }
    state.counters["first_frame_us"] = least / 1000;
}
BENCHMARK(BM_LevelSwitchFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// The busiest frames of a chapter 1 shift all start a minigame. Level 1.4's measuring minigame
// made and started again and again in one engine, each one taken apart before the next; only
// its making and start are timed. The first argument writes 32 MiB between two starts (1), which
// leaves the caches as cold as a start finds them in a shift, or not (0). The second starts
// another minigame just before (1), which warms the code and the engine's shared data but not
// this minigame's own tables, or the same minigame (2), or none (0).
void BM_MiniGameStart(benchmark::State& state) {
    static const core::Str create("createMiniGame");
    static const core::Str deActivate("deActivateMiniGame");
    Engine e;
    host::LevelRequest request;
    request.info = host::LevelInfo{2, 1, 4, 0};
    host::Level& level = e.rt.service<host::LevelHost>().load(request, e.engine.content().modules());
    // Makes and starts the minigame, takes it apart, and returns how long the first part took.
    const auto startOnce = [&](const char* id) {
        const auto start = Clock::now();
        const core::Value made = core::first(level.call(create, {core::Value(id), {}, {}, core::Value(""), core::Value("")}));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        auto* node = dynamic_cast<host::GameNode*>(made.asObject());
        if (!node) return -1.0;
        level.call(deActivate, {made});
        node->removeFromParent();
        e.rt.service<host::NodeWorld>().collect();
        return seconds;
    };
    std::vector<char> other(state.range(0) ? std::size_t{32} << 20 : 0);
    const char* before = state.range(1) == 1 ? "minigameDress" : state.range(1) == 2 ? "minigameMeasure" : nullptr;
    for (auto _ : state) {
        for (std::size_t i = 0; i < other.size(); i += 64) other[i] = static_cast<char>(other[i] + 1);
        const double seconds = before && startOnce(before) < 0 ? -1.0 : startOnce("minigameMeasure");
        if (seconds < 0) {
            state.SkipWithError("level 1.4 made no minigame");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_MiniGameStart)->Args({0, 0})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MiniGameStart)->ArgsProduct({{1}, {0, 1, 2}})->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// A level description file with `times` as many customers as level 1.4 over the same span: each
// arrival of its schedule becomes `times` arrivals, spread evenly over the wait before it.
std::filesystem::path crowdedDescription(int times) {
    const std::string module = "chapters/season02/chapter01/level04/gameplay";
    // The schedule as the level's own build leaves it: its module reads the place it is played at.
    Engine scratch;
    host::LevelRequest plain;
    plain.info = host::LevelInfo{2, 1, 4, 0};
    scratch.rt.service<host::LevelHost>().load(plain, scratch.engine.content().modules());
    const core::TablePtr desc = scratch.rt.global(core::Str("levelDesc")).asTable();
    const core::TablePtr triggers = desc ? desc->get(core::Str("triggers")).asTable() : nullptr;
    if (!triggers) throw core::Error("level 1.4 has no schedule");
    std::string list;
    for (const core::Value& v : triggers->array()) {
        const core::TablePtr& entry = v.asTable();
        for (int copy = 0; copy < times; ++copy) {
            std::string fields;
            entry->forEach([&](const core::Value& k, const core::Value& val) {
                const core::Value shown = k.asString() == "delay" ? core::Value(std::round(val.asNumber() / times)) : val;
                fields += (fields.empty() ? "" : ", ") + k.asString() + " = " +
                          (shown.isString() ? "\"" + shown.asString() + "\"" : shown.describe());
            });
            list += "\t{ " + fields + " },\n";
        }
    }
    const auto file = std::filesystem::temp_directory_path() / ("atelier-tickBench-" + std::to_string(times) + "x.tbl");
    std::ofstream(file) << "Brim.loadfile(\"" << module << "\")()\nlevelDesc.triggers = {\n" << list << "}\n";
    return file;
}

// Level 1.4 with 1, 3 and 10 times its customers arriving over the same span. Reports the time
// of a frame divided by the customers present in it, over the frames with any present: a cost
// that grows with the customers present at once keeps this flat.
void BM_TickPerCustomer(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    double ns = 0;
    double customerFrames = 0;
    double frames = 0;
    int most = 0;
    for (auto _ : state) {
        Engine e;
        host::LevelRequest request;
        request.info = host::LevelInfo{2, 1, 4, 0};
        request.descriptionFile = crowdedDescription(times);
        host::Level& level = e.rt.service<host::LevelHost>().load(request, e.engine.content().modules());
        playShift(e.rt, level, [&](double t, int customers) {
            if (customers == 0) return;
            ns += t;
            customerFrames += customers;
            frames += 1;
            most = std::max(most, customers);
        });
        std::filesystem::remove(request.descriptionFile);
    }
    state.counters["ns_per_customer_tick"] = ns / customerFrames;
    state.counters["customers_mean"] = customerFrames / frames;
    state.counters["customers_max"] = most;
}
BENCHMARK(BM_TickPerCustomer)->Arg(1)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
