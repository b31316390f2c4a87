/*
 * Reads the focus settings, filling in defaults, and passes them to the level's focus layer.
 * Scale, offset and target are set before `show`; the custom image and the call that brings the
 * target to the front follow it. Without a level or a focus layer the task ends at once.
 */
#include "game/tasks/SetFocusTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

Value SetFocusTask::start() {
    core::Runtime& rt = runtime();
    if (system() && system()->skipping()) return Value(false);
    host::Level* level = host::Level::current(rt);
    core::Object* layer = level ? level->get(n::getFocusLayer).asObject() : nullptr;
    if (!layer) return Value(false);
    Value target = get(n::followTarget);
    if (target.isNil()) {
        const Value hero = rt.global(n::hero);
        // The layer is given the heroine's name, not her object; without a heroine it gets
        // `UNKNOWN`.
        target = hero.asObject() ? hero.asObject()->get(n::name) : Value(n::UNKNOWN);
    }
    layer->set(n::setTargetScale, get(n::focusScale).isNumber() ? get(n::focusScale) : Value(1));
    if (const std::optional<host::Point> offset = host::readPoint(get(n::focusOffset))) {
        // The offset is lowered by 75: (10, 20) becomes (10, 95).
        layer->set(n::setFollowOffset, host::pointTable({offset->x, offset->y + 75}));
    }
    layer->set(n::setFollowTarget, target);
    layer->call(n::show, {get(n::focusType).isNil() ? Value(n::Angel) : get(n::focusType), get(n::focusAlpha).isNumber() ? get(n::focusAlpha) : Value(1)});
    if (const Value image = get(n::customImage); image.isString() && !image.asString().empty()) layer->set(n::setCustomImage, image);
    if (get(n::showInFront).asBool()) layer->call(n::showTargetInFront);
    return {};
}

}  // namespace atelier::game
