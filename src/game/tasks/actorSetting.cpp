/*
 * Lets a task setting be a plain value or a condition worked out at the moment it is asked for.
 * The C++ function does the work; the one installed on the base task class checks its self
 * argument and hands the key on, so scripts and C++ get the same answer.
 */
#include "game/tasks/actorSetting.hpp"

#include "core/Function.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "core/valueHelpers.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;
using core::Values;

Value evaluateActorSetting(core::Object& task, const Value& key) {
    core::Runtime& rt = task.runtime();
    const Value setting = key.isString() ? task.get(key.asStr()) : Value();
    if (setting.isNil()) return Value(true);
    const Value actor = task.get(n::actor);
    if (setting.isString()) {
        try {
            const core::expr::Expression condition = core::expr::Expression::compile(setting.asString(), core::expr::Mode::Full, {"actor", "task"});
            // Only the answer false fails the condition, so an expression that gives nil still
            // holds.
            return Value(!condition.evaluate(rt, {actor, Value(&task)}).isFalse());
        } catch (const std::exception&) {
            return {};  // a text that does not read, or fails as it runs, gives nothing
        }
    }
    // An error raised by a callable goes on to the caller; only a text's errors are swallowed.
    if (core::isCallable(setting)) return Value(!core::first(rt.call(setting, {actor, Value(&task)})).isFalse());
    return setting;
}

void installActorSetting(core::Runtime& rt) {
    rt.registry().require(n::Task).setRaw(n::evaluateActorSetting, Value(core::makeFunction(n::evaluateActorSetting, [](const Values& args) -> Values {
        core::Object* task = core::arg(args, 0).asObject();
        if (!task) throw core::Error("evaluateActorSetting: bad self " + core::arg(args, 0).describe());
        return {evaluateActorSetting(*task, core::arg(args, 1))};
    })));
}

}  // namespace atelier::game
