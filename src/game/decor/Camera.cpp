#include "game/decor/Camera.hpp"

#include "game/decor/decorNames.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

namespace {
constexpr host::Point kLevelCenter{1024, 768};  // the middle of the 2048 x 1536 layout
}

void Camera::init(const core::TablePtr& setup) {
    SpriteExt::init(setup);
    if (levelCenter.isNil()) levelCenter = host::pointToValue(kLevelCenter);
    // Tasks find the camera by this name; writing it over the class link would cut the
    // object off from its class, so it goes where look-ups by name read it.
    if (name().empty()) setName(n::camera);
    setVisible(false);
    RepositionLevel();
}

void Camera::onTick(double dt) {
    tick(dt);
    if (active) RepositionLevel();
}

void Camera::RepositionLevel() {
    host::Level* level = host::Level::current(runtime());
    // A zero scale has no inverse: the level stays where it is rather than at infinity.
    if (!level || scaleX() == 0 || scaleY() == 0) return;
    host::Point center = kLevelCenter;
    host::pointFromValue(levelCenter, center);
    const double sx = 1 / scaleX();
    const double sy = 1 / scaleY();
    host::GameNode& layer = level->gameLayer();
    layer.setScaleX(sx);
    layer.setScaleY(sy);
    layer.setX(center.x - x() * sx);
    layer.setY(center.y - y() * sy);
}

void Camera::bind(core::ClassBuilder<Camera>& b) {
    b.field<&Camera::levelCenter>("levelCenter");
    b.field<&Camera::active>(n::active);
    b.method<&Camera::RepositionLevel>("RepositionLevel");
}

}  // namespace atelier::game
