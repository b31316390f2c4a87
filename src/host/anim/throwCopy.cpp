#include "host/anim/throwCopy.hpp"

#include "core/Runtime.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

ModifierRoot& throwCopy(Sprite& sprite, Point from, Point to, GameNode* layer) {
    using core::Value;
    GameNode* into = layer ? layer : sprite.parent();
    if (!into) into = &sprite.runtime().service<NodeWorld>().stage();
    auto setup = core::Table::of({
        {Value(core::names::class_), Value(names::Sprite)},
        {Value(names::name), Value(sprite.name().str() + "_copy")},
        {Value(names::image), Value(sprite.image())},
        {Value(names::frame), Value(sprite.frame())},
        {Value(names::anchor), Value(names::center)},
        {Value(names::x), Value(from.x)},
        {Value(names::y), Value(from.y)},
    });
    GameNode& copy = into->newChild(setup);
    copy.setScaleX(sprite.scaleX());
    copy.setScaleY(sprite.scaleY());
    ModifierRoot& flight = copy.beginAnimation(names::throwCopy);
    flight.addStep(core::Table::of({
        {Value(names::duration), Value(kThrowFlightMs)},
        {Value(names::x), Value(to.x)},
        {Value(names::y), Value(to.y)},
        {Value(names::ease), Value("easeInOut")},
        {Value(names::obsolete), Value(true)},
    }));
    return flight;
}

}  // namespace atelier::host
