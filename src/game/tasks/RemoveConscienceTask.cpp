/*
 * Has the current level remove the figure called `name` and keeps the figure it answers in the
 * task's `conscience` field, where `skip` finds it again.
 */
#include "game/tasks/RemoveConscienceTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/conscienceHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

void RemoveConscienceTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    defaultConscienceTime(*this);
}

Value RemoveConscienceTask::start() {
    if (!hasConscienceName(*this)) return Value(false);
    const Value figure = core::askIfBound(host::Level::current(runtime()), n::removeConscience, {get(n::name)});
    set(n::conscience, figure);
    // The sound needs the figure itself, so none plays when the level answers no object.
    if (core::Object* gone = figure.asObject(); gone && !skipped()) playConscienceSound(*gone);
    return {};
}

void RemoveConscienceTask::skip() {
    if (core::Object* figure = get(n::conscience).asObject()) figure->set(n::obsolete, true);
}

}  // namespace atelier::game
