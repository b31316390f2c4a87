/*
 * Steps the conscience tasks share, reading what they need from the task or figure when called.
 */
#include "game/tasks/conscienceHelpers.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/tasks/Task.hpp"

namespace atelier::game {

namespace n = taskNames;

void defaultConscienceTime(host::Task& task) {
    // A duration the task already has wins over the default.
    if (!task.hasDurationSetting()) task.setDuration(kConscienceMs);
}

bool hasConscienceName(host::Task& task) {
    const core::Value name = task.get(n::name);
    if (name.isString() && !name.asString().empty()) return true;
    task.runtime().assertion(false, "No name set!");
    return false;
}

void playConscienceSound(core::Object& figure) {
    // A figure whose type is not a text sounds as "sound/angel_devil/angel".
    const core::Value type = figure.get(n::type);
    core::callIfBound(&figure, n::playSample, {core::Value("sound/angel_devil/" + (type.isString() ? type.asString() : std::string("angel")))});
}

}  // namespace atelier::game
