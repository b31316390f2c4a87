/*
 * Type tests and small look-ups on data values, used from C++ and, through installValueHelpers, by
 * name from data. The tests share one wrapper that passes the first argument on, while `_iOS`
 * reads its flag from the runtime at each call.
 */
#include "core/valueHelpers.hpp"

#include <unordered_set>

#include "core/Object.hpp"
#include "core/Runtime.hpp"
#include "core/names.hpp"
#include "core/names.hpp"

namespace atelier::core {

bool isTable(const Value& v) { return v.isTable() || v.isObject(); }
bool isString(const Value& v) { return v.isString(); }
bool isNumber(const Value& v) { return v.isNumber(); }
bool isBoolean(const Value& v) { return v.isBool(); }

Value fieldOf(const Value& v, const Str& name) {
    if (const TablePtr& t = v.asTable()) return t->get(name);
    if (Object* o = v.asObject()) return o->get(name);
    return {};
}

bool isCallable(const Value& v) {
    if (!v.isTable()) return v.isFunction();
    // Follow `__call` handlers; a table that names itself as its own handler is not callable.
    std::unordered_set<const Table*> seen;
    Value cur = v;
    while (cur.isTable()) {
        const TablePtr& t = cur.asTable();
        // A table seen before means the handlers form a cycle, which would otherwise loop forever;
        // a table without handlers ends the chain.
        if (!seen.insert(t.get()).second || !t->handlers()) return false;
        cur = t->handlers()->get(names::__call);
    }
    return cur.isFunction();
}

Value iOSChoice(Runtime& rt, const Value& a, const Value& b) { return rt.global(names::iOS).truthy() ? a : b; }

void installValueHelpers(Runtime& rt) {
    using Predicate = bool (*)(const Value&);
    auto predicate = [&rt](const char* name, Predicate p) {
        // The function pointer is captured by value because the registered function outlives this
        // call.
        rt.defineFunction(name, [p](const Values& a) -> Values { return {Value(p(arg(a, 0)))}; });
    };
    predicate("isTable", &isTable);
    predicate("isString", &isString);
    predicate("isNumber", &isNumber);
    predicate("isBoolean", &isBoolean);
    predicate("isCallable", &isCallable);
    rt.defineFunction("_iOS", [&rt](const Values& a) -> Values { return {iOSChoice(rt, arg(a, 0), arg(a, 1))}; });
}

}  // namespace atelier::core
