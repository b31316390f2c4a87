#include <benchmark/benchmark.h>

#include "core/Runtime.hpp"

using namespace atelier::core;

namespace {

class Probe : public Object {
public:
    using Object::Object;
    double speed = 3;
    virtual double step(double dt) { return speed * dt; }
    static void bind(ClassBuilder<Probe>& b) {
        b.field("speed", &Probe::speed);
        b.method("step", &Probe::step);
    }
};

struct World {
    Runtime rt;
    std::unique_ptr<Object> probe;
    World() {
        rt.registry().defineEngineClass<Object>("LuaObject");
        rt.registry().defineEngineClass<Probe>("Probe", "LuaObject");
        probe = rt.registry().build(Table::of({{"class", "Probe"}, {"note", "own"}}));
    }
};

const Name kSpeed("speed");
const Name kNote("note");
const Name kStep("step");

void BoundFieldRead(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->get(kSpeed));
}
BENCHMARK(BoundFieldRead);

void OwnFieldRead(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->get(kNote));
}
BENCHMARK(OwnFieldRead);

void SetterAssign(benchmark::State& state) {
    World w;
    double v = 0;
    for (auto _ : state) w.probe->set(kSpeed, Value(v += 1));
}
BENCHMARK(SetterAssign);

void MethodByName(benchmark::State& state) {
    World w;
    for (auto _ : state) benchmark::DoNotOptimize(w.probe->call(kStep, {Value(16)}));
}
BENCHMARK(MethodByName);

void OperationWithoutReplacement(benchmark::State& state) {
    World w;
    auto& p = static_cast<Probe&>(*w.probe);
    for (auto _ : state) benchmark::DoNotOptimize(callOp(p, kStep, &Probe::step, 16.0));
}
BENCHMARK(OperationWithoutReplacement);

void OperationWithReplacement(benchmark::State& state) {
    World w;
    auto& p = static_cast<Probe&>(*w.probe);
    p.rawset(kStep, Value(makeFunction("step", [](const Values& a) -> Values { return {Value(arg(a, 1).asNumber() * 2)}; })));
    for (auto _ : state) benchmark::DoNotOptimize(callOp(p, kStep, &Probe::step, 16.0));
}
BENCHMARK(OperationWithReplacement);

}  // namespace
