/*
 * Makes the engine's node and modifier classes known to the runtime and adds two functions that
 * report the world's size in units. Each class registration ties a C++ type to a name and to its
 * parent's name, which builds one tree of nodes and one of modifiers, both rooted in LuaObject.
 * LuaObject is only named as a parent here, not registered. The class calls go to the registry,
 * while the functions and the presets go to the runtime itself.
 */
#include "core/Runtime.hpp"
#include "host/anim/ModifierAlpha.hpp"
#include "host/anim/ModifierDelay.hpp"
#include "host/anim/ModifierGroup.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/BorderSprite.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Clock.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/ParticleEffect.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Slider.hpp"
#include "host/nodes/Switch.hpp"
#include "host/nodes/TheoraVideo.hpp"
#include "host/nodes/TypeLabel.hpp"
#include "host/nodes/nodeClasses.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

void registerNodeClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    // In both trees a parent is registered above its children, as with Sprite, SpriteExt, Button
    // and then Switch. Keep that order when adding a class, because a parent is given only by
    // name.
    reg.defineEngineClass<GameNode>(nn::GameNode, "LuaObject");
    reg.defineEngineClass<Sprite>(nn::Sprite, nn::GameNode);
    reg.defineEngineClass<SpriteExt>(nn::SpriteExt, nn::Sprite);
    reg.defineEngineClass<Button>(nn::Button, nn::SpriteExt);
    reg.defineEngineClass<Label>(nn::Label, nn::GameNode);
    reg.defineEngineClass<TypeLabel>(nn::TypeLabel, nn::Label);
    reg.defineEngineClass<BorderSprite>(nn::BorderSprite, nn::Sprite);
    reg.defineEngineClass<ClipFanSprite>(nn::ClipFanSprite, nn::Sprite);
    reg.defineEngineClass<Switch>(nn::Switch, nn::Button);
    reg.defineEngineClass<ScrollPanel>(nn::ScrollPanel, nn::GameNode);
    reg.defineEngineClass<Slider>(nn::Slider, nn::Sprite);
    reg.defineEngineClass<Clock>(nn::Clock, nn::Sprite);
    reg.defineEngineClass<ParticleEffect>(nn::ParticleEffect, nn::GameNode);
    reg.defineEngineClass<TheoraVideo>(nn::TheoraVideo, nn::GameNode);

    reg.defineEngineClass<Modifier>(nn::Modifier, "LuaObject");
    reg.defineEngineClass<ModifierRoot>(nn::ModifierRoot, nn::Modifier);
    reg.defineEngineClass<ModifierGroup>(nn::ModifierGroup, nn::Modifier);
    reg.defineEngineClass<ModifierFraction>(nn::ModifierFraction, nn::Modifier);
    reg.defineEngineClass<ModifierAlpha>(nn::ModifierAlpha, nn::ModifierFraction);
    reg.defineEngineClass<ModifierDelay>(nn::ModifierDelay, nn::Modifier);

    // NodeWorld is looked up on each call, so the result is the width at that moment and not at
    // registration. The captured reference means the runtime must outlive the function.
    rt.defineFunction("Brim.getUnitWidth", [&rt](const core::Values&) -> core::Values {
        return {core::Value(rt.service<NodeWorld>().unitWidth())};
    });
    rt.defineFunction("Brim.getUnitHeight", [&rt](const core::Values&) -> core::Values {
        return {core::Value(rt.service<NodeWorld>().unitHeight())};
    });
    installPresets(rt);
}

}  // namespace atelier::host
