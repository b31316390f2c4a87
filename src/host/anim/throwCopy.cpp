/*
 * Builds a second node showing the sprite's current picture and frame, then queues a single step
 * that carries it across; the sprite's own position and scale stay as they are.
 */
#include "host/anim/throwCopy.hpp"

#include "core/Runtime.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/animNames.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::host {

namespace an = animNames;

ModifierRoot& throwCopy(Sprite& sprite, Point from, Point to, GameNode* layer) {
    GameNode* into = layer ? layer : sprite.parent();
    // A sprite without a parent still gets its copy, on the stage.
    if (!into) into = &sprite.runtime().service<NodeWorld>().stage();
    auto setup = core::Table::of({
        {core::names::class_, an::Sprite},
        {an::name, sprite.name().str() + "_copy"},
        {an::image, sprite.image()},
        {an::frame, sprite.frame()},
        {an::anchor, an::center},
        {an::x, from.x},
        {an::y, from.y},
    });
    GameNode& copy = into->newChild(setup);
    copy.setScaleX(sprite.scaleX());
    copy.setScaleY(sprite.scaleY());
    ModifierRoot& flight = copy.beginAnimation(an::throwCopy);
    // Both coordinates share one step, because steps run one after another: two would move the
    // copy along x first and only then along y.
    flight.addStep(core::Table::of({
        {an::duration, kThrowFlightMs},
        {an::x, to.x},
        {an::y, to.y},
        {an::ease, an::easeInOut},
        {an::obsolete, true},
    }));
    return flight;
}

}  // namespace atelier::host
