/*
 * Compares the ways of reaching an object's members: reading a bound field or the object's own
 * entry, assigning a field, calling a method by name, and calling an operation with and without a
 * replacement. The global operator new is replaced by one that counts, and each benchmark notes
 * the count after building its World and reports the growth per iteration. Time and allocations
 * therefore come from the same loop.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "core/Runtime.hpp"

using namespace atelier::core;

// Counts allocations so the figures show which reads allocate.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::size_t allocations = 0;
// Asks for at least one byte, since malloc(0) may return null and that would be taken here for
// running out of memory.
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
// The compiler may pick the sized form, so both forms hand the block back to free, matching the
// malloc above.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Has one bound field and one bound virtual method; with speed at 3, a step of 16 returns 48.
class Probe : public Object {
public:
    using Object::Object;
    double speed = 3;
    virtual double step(double dt) { return speed * dt; }
    static void bind(ClassBuilder<Probe>& b) {
        b.field<&Probe::speed>("speed");
        b.method<&Probe::step>("step");
    }
};

// `before` must be read after the setup, or building the World would be counted. For example, 2000
// new allocations over 1000 iterations report 2.
void reportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}

// `rt` is declared before `probe`, so the object is destroyed while its runtime still exists.
// `note` has no bound member, which makes it the object's own entry.
struct World {
    Runtime rt;
    std::unique_ptr<Object> probe;
    World() {
        rt.registry().defineEngineClass<Object>("LuaObject");
        rt.registry().defineEngineClass<Probe>("Probe", "LuaObject");
        probe = rt.registry().build(Table::of({{"class", "Probe"}, {"note", "own"}}));
    }
};

// The names are made once, ahead of the loops, so making them from text is in none of the figures.
const Name kSpeed("speed");
const Name kNote("note");
const Name kStep("step");

void BoundFieldRead(benchmark::State& state) {
    World w;
    const std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->get(kSpeed));
    reportAllocations(state, before);
}
BENCHMARK(BoundFieldRead);

void OwnFieldRead(benchmark::State& state) {
    World w;
    const std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->get(kNote));
    reportAllocations(state, before);
}
BENCHMARK(OwnFieldRead);

void SetterAssign(benchmark::State& state) {
    World w;
    double v = 0;
    const std::size_t before = allocations;
    for (auto _ : state) w.probe->set(kSpeed, Value(v += 1));
    reportAllocations(state, before);
}
BENCHMARK(SetterAssign);

void MethodByName(benchmark::State& state) {
    World w;
    const std::size_t before = allocations;
    // The argument list is built inside the loop, so its cost is part of the result.
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->call(kStep, {Value(16)}));
    reportAllocations(state, before);
}
BENCHMARK(MethodByName);

void OperationWithoutReplacement(benchmark::State& state) {
    World w;
    auto& p = static_cast<Probe&>(*w.probe);
    const std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(callOp(p, kStep, &Probe::step, 16.0));
    reportAllocations(state, before);
}
BENCHMARK(OperationWithoutReplacement);

void OperationWithReplacement(benchmark::State& state) {
    World w;
    auto& p = static_cast<Probe&>(*w.probe);
    // Stored on this one object under the operation's name. Doubling 16 gives 32 where the member
    // gives 48, so the two paths have different results.
    p.rawset(kStep, Value(makeFunction("step", [](const Values& a) -> Values { return {Value(arg(a, 1).asNumber() * 2)}; })));
    const std::size_t before = allocations;
    for (auto _ : state) benchmark::DoNotOptimize(callOp(p, kStep, &Probe::step, 16.0));
    reportAllocations(state, before);
}
BENCHMARK(OperationWithReplacement);

}  // namespace
