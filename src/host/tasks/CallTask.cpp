/*
 * Finds the function a task is set up with, given as a value or by name, and calls it once from
 * start().
 */
#include "host/tasks/CallTask.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

using core::isCallable;

core::Value CallTask::findFunction() const {
    core::Value fn = get(n::func);
    if (fn.isNil()) fn = get(n::call);
    if (!fn.isString()) return fn;
    const core::Str name = fn.asStr();
    core::Value object = get(n::object);
    if (object.isNil()) object = actorValue();
    if (core::Object* o = object.asObject()) {
        if (core::Value found = o->get(name); isCallable(found)) return found;
    }
    if (core::Value found = get(name); isCallable(found)) return found;
    if (core::Value found = runtime().global(name); isCallable(found)) return found;
    // The unresolved text is handed back so that start() can show it in its assertion message.
    return fn;
}

core::Value CallTask::start() {
    const core::Value fn = findFunction();
    if (!isCallable(fn)) {
        runtime().assertion(false, "Uncallable in CallTask: " + runtime().toText(fn));
        return core::Value(false);
    }
    core::Value object = get(n::object);
    if (object.isNil()) object = actorValue();
    core::Values args;
    if (object.asObject()) args.push_back(object);
    // With object o and params {1, 2} the call is fn(o, 1, 2); without params it is fn(o, task).
    // An empty params table still counts as given, so the task is not passed then.
    if (const core::TablePtr params = get(n::params).asTable()) {
        for (const core::Value& p : params->array()) args.push_back(p);
    } else {
        args.emplace_back(this);
    }
    runtime().call(fn, args);
    return core::Value(false);
}

}  // namespace atelier::host
