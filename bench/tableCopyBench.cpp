/*
 * Measures deep copies and merges of a nested table. The same description is copied by a direct
 * C++ call and through the function registered as `table.copy`, which shows what the call through
 * the runtime adds. A third benchmark merges the description into a nearly empty table. The source
 * table is built before each loop and is not part of the timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/Runtime.hpp"
#include "core/foundation.hpp"
#include "core/tableHelpers.hpp"

using namespace atelier::core;

namespace {

// Shaped like a level description: settings, a layout of stations with their slots and
// products, and a list of customer groups with their wishes. About 800 entries over four levels.
TablePtr levelDescription() {
    auto values = Table::make();
    for (int i = 0; i < 24; ++i) values->set(Value("setting" + std::to_string(i)), Value(i * 10));
    auto objects = Table::make();
    for (int s = 0; s < 24; ++s) {
        // Each station gets new slot tables, so no table is shared and a deep copy has to visit
        // them all.
        auto slots = Table::make();
        for (int k = 0; k < 4; ++k) {
            slots->append(Value(Table::of({{Value("x"), Value(k * 40)},
                                           {Value("y"), Value(12)},
                                           {Value("product"), Value("product" + std::to_string(k))},
                                           {Value("cleanDuration"), Value(4000)}})));
        }
        // The keys are too large for a signed 32-bit int; the sum is done in double, which holds
        // these whole numbers exactly.
        objects->set(Value(3904344489.0 + s), Value(Table::of({{Value("class"), Value("TableStation")},
                                                               {Value("x"), Value(s * 64)},
                                                               {Value("y"), Value(200)},
                                                               {Value("objects"), Value(slots)}})));
    }
    auto groups = Table::make();
    for (int g = 0; g < 30; ++g) {
        // Five type names take turns while the delay keeps rising: group 29 is customer4 at 43500.
        groups->append(Value(Table::of({{Value("type"), Value("customer" + std::to_string(g % 5))},
                                        {Value("delay"), Value(g * 1500)},
                                        {Value("wishes"), Value(Table::list({Value("dress"), Value("hat"), Value("bag")}))}})));
    }
    return Table::of({{Value("values"), Value(values)}, {Value("objects"), Value(objects)}, {Value("groups"), Value(groups)}});
}

// Counts an entry and then whatever is inside it if it is a table. For the description that is 3
// at the top, 24 settings, 24 stations of 25 and 30 groups of 7, or 837. A table that contains
// itself would never finish.
std::size_t entriesIn(const TablePtr& t) {
    std::size_t n = 0;
    t->forEach([&](const Value&, const Value& v) { n += 1 + (v.isTable() ? entriesIn(v.asTable()) : 0); });
    return n;
}

void BM_DeepCopyFromCpp(benchmark::State& state) {
    const TablePtr desc = levelDescription();
    for (auto _ : state) benchmark::DoNotOptimize(copy(desc, kAllLevels));
    state.counters["entries"] = static_cast<double>(entriesIn(desc));
}
BENCHMARK(BM_DeepCopyFromCpp);

void BM_DeepCopyFromData(benchmark::State& state) {
    Runtime rt;
    installFoundation(rt);
    // Found once, after installFoundation has put it there, so the loop times the call and not the
    // lookup.
    const Value fn = rt.path("table.copy");
    const Values args{Value(levelDescription()), Value(true)};
    for (auto _ : state) benchmark::DoNotOptimize(rt.call(fn, args));
}
BENCHMARK(BM_DeepCopyFromData);

void BM_MergeTypeIntoMember(benchmark::State& state) {
    // copy_into(member, type, true, false): fill in what the member lacks.
    const TablePtr type = levelDescription();
    for (auto _ : state) {
        // Made afresh each time because the merge fills it in; a second merge into the same table
        // would find nothing lacking. Its `setting3` stays -1 where the type has 30, and the other
        // 23 settings come from the type. Building this small table is part of the time.
        TablePtr member = Table::of({{Value("values"), Value(Table::of({{Value("setting3"), Value(-1)}}))}});
        benchmark::DoNotOptimize(copy_into(member, type, kAllLevels, false));
    }
}
BENCHMARK(BM_MergeTypeIntoMember);

}  // namespace
