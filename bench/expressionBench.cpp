// Compiling and evaluating the expression texts data carries: trigger params, task
// conditions and colour tables.
#include <benchmark/benchmark.h>

#include "core/Bind.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"

using namespace atelier::core;

namespace {

const char* const kParams = "{count = 3, product = \"#s1r\", delay = 500}";
// Names two free variables, so it compiles only with a parameter list that supplies them, unlike
// the two table texts, which stand alone.
const char* const kCondition = "actor.selected and task.count > 2";
const char* const kColour = "{a = 255, r = 120, g = 40, b = 200}";

// Gives the condition a real C++ member to read: `actor.selected` goes through the binding and not
// through a plain table entry.
class Actor : public Object {
public:
    using Object::Object;
    bool selected = true;
    static void bind(ClassBuilder<Actor>& b) { b.field<&Actor::selected>("selected"); }
};

// Compiles from the text again on every iteration, so the figure is the full cost of one compile
// with nothing kept between rounds.
void compile(benchmark::State& state, const char* text, std::vector<std::string> params) {
    for (auto _ : state) benchmark::DoNotOptimize(expr::Expression::compile(text, expr::Mode::Full, params));
}

// Compiles once before the loop, which leaves only evaluation in the figure. It passes no
// arguments, so it suits texts without free names.
void evaluate(benchmark::State& state, const char* text) {
    Runtime rt;
    const expr::Expression e = expr::Expression::compile(text);
    for (auto _ : state) benchmark::DoNotOptimize(e.evaluate(rt));
}

void BM_CompileParams(benchmark::State& state) { compile(state, kParams, {}); }
void BM_EvaluateParams(benchmark::State& state) { evaluate(state, kParams); }
void BM_CompileColour(benchmark::State& state) { compile(state, kColour, {}); }
void BM_EvaluateColour(benchmark::State& state) { evaluate(state, kColour); }
void BM_CompileCondition(benchmark::State& state) { compile(state, kCondition, {"actor", "task"}); }

// The condition against a bound object and a plain table, as a task checks it each update.
void BM_EvaluateCondition(benchmark::State& state) {
    Runtime rt;
    // The base class has to be registered first, because Actor's definition refers to it by name.
    rt.registry().defineEngineClass<Object>("LuaObject");
    rt.registry().defineEngineClass<Actor>("Actor", "LuaObject");
    std::unique_ptr<Object> actor = rt.registry().build("Actor", Table::make());
    // Values match the parameter names by position: actor first, task second. With `selected` true
    // and a count of 3, the left side cannot settle the `and`, so 3 > 2 has to be evaluated too.
    const Values args{Value(actor.get()), Value(Table::of({{"count", 3}}))};
    const expr::Expression e = expr::Expression::compile(kCondition, expr::Mode::Full, {"actor", "task"});
    for (auto _ : state) benchmark::DoNotOptimize(e.evaluate(rt, args));
}

// What `tryParse` costs each time a text is read afresh.
void BM_TryParseParams(benchmark::State& state) {
    Runtime rt;
    const Value text(kParams);
    for (auto _ : state) benchmark::DoNotOptimize(expr::tryParse(rt, text));
}

// Reads the same colour text without a Runtime, so it can be set against compiling plus evaluating
// that text.
void BM_ParseLiteralColour(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(expr::parseLiteral(kColour));
}

}  // namespace

BENCHMARK(BM_CompileParams);
BENCHMARK(BM_EvaluateParams);
BENCHMARK(BM_CompileColour);
BENCHMARK(BM_EvaluateColour);
BENCHMARK(BM_CompileCondition);
BENCHMARK(BM_EvaluateCondition);
BENCHMARK(BM_TryParseParams);
BENCHMARK(BM_ParseLiteralColour);
