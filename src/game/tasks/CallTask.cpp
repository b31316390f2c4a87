#include "game/tasks/CallTask.hpp"

#include <optional>

#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "core/valueHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

namespace {
// As the engine unpacks call arguments: ten at the most.
constexpr std::size_t kMaxParams = 10;
}  // namespace

Value CallTask::function(const Value& object) const {
    Value fn = get(n::func);
    if (fn.isNil()) fn = get(n::call);
    if (!fn.isString()) return fn;
    // An expression of the runtime's globals: a function's name or a function written out.
    if (std::optional<Value> read = core::expr::tryParse(runtime(), fn); read && core::isCallable(*read)) return *read;
    const core::Str& name = fn.asStr();
    if (core::Object* o = object.asObject()) {
        if (Value found = o->get(name); core::isCallable(found)) return found;
    }
    if (Value found = get(name); core::isCallable(found)) return found;
    if (Value found = runtime().global(name); core::isCallable(found)) return found;
    return fn;
}

core::Value CallTask::start() {
    Value object = get(n::object);
    // An object named in data is found as a task's actor is.
    if (object.isString() && system()) {
        if (Value found = system()->resolveActor(object); found.asObject()) object = found;
    }
    if (object.isNil()) object = actorValue();
    const Value fn = function(object);
    if (!core::isCallable(fn)) {
        runtime().assertion(false, "Uncallable in CallTask: " + runtime().toText(fn));
        return Value(false);
    }
    core::Values args;
    if (object.asObject()) args.push_back(object);
    if (const core::TablePtr params = get(n::params).asTable()) {
        for (std::size_t i = 1; i <= std::min(params->length(), kMaxParams); ++i) args.push_back(params->get(static_cast<std::int64_t>(i)));
    } else {
        args.emplace_back(this);
    }
    runtime().call(fn, args);
    return Value(false);
}

}  // namespace atelier::game
