/*
 * Makes the node classes known to a runtime. Each C++ type is registered under its name together
 * with the name of its base, then the Brim queries are added and the presets installed. The
 * queries hold the runtime by reference and fetch their service on each call, so they report
 * present values and must not be called after the runtime is gone.
 */
#include "host/nodes/nodeClasses.hpp"

#include "core/Runtime.hpp"
#include "host/nodes/BorderSprite.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Leaderboard.hpp"
#include "host/nodes/LevelSpinner.hpp"
#include "host/nodes/Clock.hpp"
#include "host/nodes/FloaterThrowCopy.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Slider.hpp"
#include "host/nodes/Switch.hpp"
#include "host/nodes/TheoraVideo.hpp"
#include "host/nodes/TypeLabel.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void registerNodeClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // The second name is the base. Bases registered here come before the classes built on them, as
    // in GameNode, Sprite, SpriteExt, Button, Switch; keep to this order when adding a class.
    reg.defineEngineClass<GameNode>(nn::GameNode, nn::LuaObject);
    reg.defineEngineClass<Sprite>(nn::Sprite, nn::GameNode);
    reg.defineEngineClass<SpriteExt>(nn::SpriteExt, nn::Sprite);
    reg.defineEngineClass<Button>(nn::Button, nn::SpriteExt);
    reg.defineEngineClass<Label>(nn::Label, nn::GameNode);
    reg.defineEngineClass<TypeLabel>("TypeLabel", nn::Label);
    reg.defineEngineClass<BorderSprite>("BorderSprite", nn::Sprite);
    reg.defineEngineClass<ClipFanSprite>("ClipFanSprite", nn::Sprite);
    // The base name repeats the C++ inheritance, where Switch derives from Button. Nothing in this
    // call derives one from the other, so change both together.
    reg.defineEngineClass<Switch>(nn::Switch, nn::Button);
    reg.defineEngineClass<ScrollPanel>("ScrollPanel", nn::GameNode);
    reg.defineEngineClass<Slider>("Slider", nn::Sprite);
    reg.defineEngineClass<Clock>("Clock", nn::Sprite);
    reg.defineEngineClass<ParticleEffect>(nn::ParticleEffect, nn::GameNode);
    reg.defineEngineClass<TheoraVideo>("TheoraVideo", nn::GameNode);
    reg.defineEngineClass<FloaterThrowCopy>("FloaterThrowCopy", nn::Sprite);
    reg.defineEngineClass<LevelSpinner>("LevelSpinner", nn::Sprite);
    reg.defineEngineClass<Leaderboard>("Leaderboard", nn::GameNode);
    reg.defineEngineClass<LeaderboardItemUI>("LeaderboardItemUI", nn::GameNode);
    rt.defineFunction("Brim.getUnitWidth", [&rt](const core::Values&) -> core::Values {
        return {rt.service<NodeWorld>().unitWidth()};
    });
    rt.defineFunction("Brim.getUnitHeight", [&rt](const core::Values&) -> core::Values {
        return {rt.service<NodeWorld>().unitHeight()};
    });
    // The pointer in global coordinates, as two numbers.
    rt.defineFunction("Brim.getMouseCursorPos", [&rt](const core::Values&) -> core::Values {
        // Read once into a local, so x and y belong to the same pointer position.
        const Point p = rt.service<Input>().pointer();
        return {p.x, p.y};
    });
    // The presets name Label, Button and Switch as their classes, all registered by now.
    installPresets(rt);
}

}  // namespace atelier::host
