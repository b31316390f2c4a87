/*
 * Registers the three status pieces with the runtime and stores their blueprints. The blueprints
 * are built during this call, so what they read must be in place first: the NodeWorld service for
 * the busy icon and the `setups` presets for the failure notice.
 */
#include "game/restlayer/restLayerClasses.hpp"

#include "game/restlayer/RestLayerConnectionFailDialog.hpp"
#include "game/restlayer/RestLayerConnectionStatus.hpp"
#include "game/restlayer/RestLayerDebugDialog.hpp"
#include "game/restlayer/restLayerNames.hpp"

namespace atelier::game {

namespace n = restLayerNames;

void registerRestLayerClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<RestLayerConnectionStatus>("RestLayerConnectionStatus", "Dialog");
    reg.defineGameClass<RestLayerConnectionFailDialog>("RestLayerConnectionFailDialog", "BorderSprite");
    reg.defineGameClass<RestLayerDebugDialog>("RestLayerDebugDialog", "BorderSprite");
    const core::TablePtr blueprints = rt.ensureTable("blueprints");
    blueprints->set("RestLayerConnectionStatus", RestLayerConnectionStatus::blueprint(rt));
    blueprints->set("RestLayerConnectionFailDialog", RestLayerConnectionFailDialog::blueprint(rt));
    blueprints->set("RestLayerDebugDialog", RestLayerDebugDialog::blueprint(rt));
    // Empties both instance names, so running this again would drop instances already published by
    // their setup.
    rt.setGlobal(n::RestLayerConnectionStatusInstance, core::Value());
    rt.setGlobal(n::RestLayerConnectionFailDialogInstance, core::Value());
}

}  // namespace atelier::game
