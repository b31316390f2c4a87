#include "host/anim/throwCopy.hpp"

#include "core/Runtime.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

ModifierRoot& throwCopy(Sprite& sprite, Point from, Point to, GameNode* layer) {
    using core::Value;
    GameNode* into = layer ? layer : sprite.parent();
    if (!into) into = &sprite.runtime().service<NodeWorld>().stage();
    auto setup = core::Table::of({
        {Value(core::names::class_), Value(nn::Sprite)},
        {Value(nn::name), Value(sprite.name().str() + "_copy")},
        {Value(nn::image), Value(sprite.image())},
        {Value(nn::frame), Value(sprite.frame())},
        {Value(nn::anchor), Value(nn::center)},
        {Value(nn::x), Value(from.x)},
        {Value(nn::y), Value(from.y)},
    });
    GameNode& copy = into->newChild(setup);
    copy.setScaleX(sprite.scaleX());
    copy.setScaleY(sprite.scaleY());
    ModifierRoot& flight = copy.beginAnimation(nn::throwCopy);
    flight.addStep(core::Table::of({
        {Value(nn::duration), Value(kThrowFlightMs)},
        {Value(nn::x), Value(to.x)},
        {Value(nn::y), Value(to.y)},
        {Value(nn::ease), Value("easeInOut")},
        {Value(nn::obsolete), Value(true)},
    }));
    return flight;
}

}  // namespace atelier::host
