/*
 * Makes the gesture elements known to the runtime in two separate steps: one registers their
 * classes, the other fills the `minigames` table with their blueprints. A blueprint names its
 * class by text, so the class names registered here have to match the ones the blueprints carry. A
 * new gesture needs an entry in both functions, and its own pictures belong in the size table.
 */
#include "game/minigames/minigameClasses.hpp"

#include "core/Runtime.hpp"
#include "game/minigames/MiniGameButton.hpp"
#include "game/minigames/MiniGameCircle.hpp"
#include "game/minigames/MiniGameDragAndDrop.hpp"
#include "game/minigames/MiniGameHold.hpp"
#include "game/minigames/MiniGamePicking.hpp"
#include "game/minigames/MiniGameRange.hpp"
#include "game/minigames/MiniGameRub.hpp"
#include "game/minigames/MiniGameSlider.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace n = miniGameNames;

void registerMiniGameElements(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineGameClass<MiniGameButton>("MiniGameButton", n::Object);
    reg.defineGameClass<MiniGameHold>("MiniGameHold", n::Object);
    reg.defineGameClass<MiniGamePicking>("MiniGamePicking", n::Object);
    reg.defineGameClass<MiniGameCircle>("MiniGameCircle", n::Object);
    reg.defineGameClass<MiniGameRub>("MiniGameRub", n::Object);
    reg.defineGameClass<MiniGameRange>("MiniGameRange", n::Object);
    reg.defineGameClass<MiniGameDragAndDrop>("MiniGameDragAndDrop", n::Object);
    reg.defineGameClass<MiniGameSlider>("MiniGameSlider", n::Object);
    defineCircleHelpers(rt);
}

namespace {

// The sizes of the elements' own pictures, which their gestures are measured against.
void defineElementImages(core::Runtime& rt) {
    // One number serves as both width and height, so each picture listed here is square. A picture
    // of another shape needs a different entry type.
    static const std::pair<const char*, double> kSizes[] = {
        {"images/gui/minigames/mg_default_btn", 150}, {"images/gui/minigames/mg_gesture_btn", 140},
        {"images/gui/minigames/mg_hold_btn", 220},    {"images/gui/minigames/mg_rub", 320},
        {"images/gui/minigames/mg_circle", 560},      {"images/gui/minigames/range_circle", 160},
        {"images/gui/minigames/mg_btn_up", 150},      {"images/gui/minigames/mg_btn_down", 150},
        {"images/gui/minigames/mg_btn_left", 150},    {"images/gui/minigames/mg_btn_right", 150},
        {"images/gui/TailorMG/materials/fabric_default", 180},
    };
    // The `NodeWorld` service is looked up here, so the runtime has to hold it before the
    // blueprints are added.
    host::NodeWorld& world = rt.service<host::NodeWorld>();
    for (const auto& [image, size] : kSizes) world.defineImage(image, host::ImageInfo{size, size, 1});
}

}  // namespace

void addMiniGameBlueprints(core::Runtime& rt) {
    // The picture sizes are defined before any blueprint is built or stored, so elements made from
    // the table find them in place. The rub, for one, falls back on its disc's width as the
    // radius.
    defineElementImages(rt);
    const core::TablePtr registry = rt.ensureTable(n::minigames.str());
    registry->set(n::button, MiniGameButton::blueprint(rt));
    registry->set(n::hold, MiniGameHold::blueprint(rt));
    registry->set(n::picking, MiniGamePicking::blueprint(rt));
    registry->set(n::circle, MiniGameCircle::blueprint(rt));
    registry->set(n::rub, MiniGameRub::blueprint(rt));
    registry->set(n::range, MiniGameRange::blueprint(rt));
    registry->set(n::dragAndDrop, MiniGameDragAndDrop::blueprint(rt));
    registry->set(n::slider, MiniGameSlider::blueprint(rt));
}

}  // namespace atelier::game
