/*
 * Works out a place, asks the current level to spawn a figure there and keeps the answered figure
 * in the task's `conscience` field. `skip` reads that field to make the figure visible at once.
 * Without a name or a place the task ends without spawning.
 */
#include "game/tasks/SpawnConscienceTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/conscienceHelpers.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/ActorView.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

void SpawnConscienceTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    defaultConscienceTime(*this);
}

Value SpawnConscienceTask::start() {
    core::Runtime& rt = runtime();
    if (!hasConscienceName(*this)) return Value(false);
    const std::optional<host::Point> offset = host::readPoint(get(n::location));
    host::Point place;
    if (core::Object* beside = actor()) {
        // Relative to the actor; the description itself stays as it was.
        place = host::ActorView(*beside).position();
        // An actor at (400, 300) with `location` (50, -20) gives (450, 280); without `location`
        // the figure stands exactly at the actor's position.
        if (offset) place = {place.x + offset->x, place.y + offset->y};
    } else if (offset) {
        place = *offset;
    } else {
        rt.assertion(false, "No location set!");
        return Value(false);
    }
    const Value type = get(n::type).isString() ? get(n::type) : Value(n::angel);
    const Value figure = core::askIfBound(host::Level::current(rt), n::spawnConscience, {get(n::name), type, host::pointTable(place)});
    set(n::conscience, figure);
    if (core::Object* made = figure.asObject()) {
        // The type is set before the sound plays, on the figure as well as in the spawn call.
        made->set(n::type, type);
        if (!skipped()) playConscienceSound(*made);
    }
    return {};
}

void SpawnConscienceTask::skip() {
    if (core::Object* figure = get(n::conscience).asObject()) figure->set(n::visible, true);
}

}  // namespace atelier::game
