/*
 * Creates, opens and removes tailor dialogs, through the running scene if there is one and
 * directly in the level's gui layer otherwise. Each function makes that choice for itself.
 */
#include "game/tailor/tailorDialogs.hpp"

#include "core/Runtime.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/level/Level.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Value;

// With a scene the result is never null. Without one, null comes back for an unknown id, a missing
// level or a node that is not a Dialog, so callers must check.
host::Dialog* createTailorDialog(core::Runtime& rt, const Value& idOrSetup) {
    if (auto* scene = rt.global(n::scene).as<host::Scene>()) return &scene->createDialog(idOrSetup);
    core::TablePtr setup = idOrSetup.asTable();
    if (!setup && idOrSetup.isString()) {
        const core::TablePtr registry = rt.global(n::dialogs).asTable();
        setup = registry ? registry->get(idOrSetup).asTable() : nullptr;
    }
    host::Level* level = host::Level::current(rt);
    if (!setup || !level) return nullptr;
    return dynamic_cast<host::Dialog*>(&level->guiLayer().newChild(setup));
}

void openTailorDialog(core::Runtime& rt, host::Dialog& dialog) {
    if (auto* scene = rt.global(n::scene).as<host::Scene>()) {
        scene->openDialog(dialog);
        return;
    }
    dialog.setVisible(true);
    host::ops::onShow(dialog);
}

void removeTailorDialog(host::Dialog& dialog) {
    if (host::Scene* s = dialog.scene()) {
        s->removeDialog(dialog);
    } else {
        dialog.removeFromParent();
    }
}

}  // namespace atelier::game
