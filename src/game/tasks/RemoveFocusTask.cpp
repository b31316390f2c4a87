#include "game/tasks/RemoveFocusTask.hpp"

#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = taskNames;

namespace {

core::Object* focusLayer(core::Runtime& rt) {
    host::Level* level = host::Level::current(rt);
    return level ? level->get(n::getFocusLayer).asObject() : nullptr;
}

}  // namespace

core::Value RemoveFocusTask::start() {
    // While a story is skipped the focus goes at once, as it does when this task is skipped.
    core::callIfBound(focusLayer(runtime()), skipped() ? n::skip : n::hide);
    return {};
}

void RemoveFocusTask::skip() { core::callIfBound(focusLayer(runtime()), n::skip); }

}  // namespace atelier::game
