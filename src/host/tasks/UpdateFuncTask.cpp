/*
 * Calls a script function on each update, reading `func` afresh every time; with none set, the
 * LuaTask update decides.
 */
#include "host/tasks/UpdateFuncTask.hpp"

#include "core/Runtime.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

bool UpdateFuncTask::update(double dt) {
    const core::Value fn = get(taskNames::func);
    if (fn.isNil()) return LuaTask::update(dt);
    if (core::first(runtime().call(fn, {this, dt})).truthy()) return true;
    // The timer does not advance on the update in which the function answers true.
    return hasDurationSetting() && advanceTimer(dt);
}

}  // namespace atelier::host
