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

void registerNodeClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.defineEngineClass<GameNode>(names::GameNode, "LuaObject");
    reg.defineEngineClass<Sprite>(names::Sprite, names::GameNode);
    reg.defineEngineClass<SpriteExt>(names::SpriteExt, names::Sprite);
    reg.defineEngineClass<Button>(names::Button, names::SpriteExt);
    reg.defineEngineClass<Label>(names::Label, names::GameNode);
    reg.defineEngineClass<TypeLabel>(names::TypeLabel, names::Label);
    reg.defineEngineClass<BorderSprite>(names::BorderSprite, names::Sprite);
    reg.defineEngineClass<ClipFanSprite>(names::ClipFanSprite, names::Sprite);
    reg.defineEngineClass<Switch>(names::Switch, names::Button);
    reg.defineEngineClass<ScrollPanel>(names::ScrollPanel, names::GameNode);
    reg.defineEngineClass<Slider>(names::Slider, names::Sprite);
    reg.defineEngineClass<Clock>(names::Clock, names::Sprite);
    reg.defineEngineClass<ParticleEffect>(names::ParticleEffect, names::GameNode);
    reg.defineEngineClass<TheoraVideo>(names::TheoraVideo, names::GameNode);

    reg.defineEngineClass<Modifier>(names::Modifier, "LuaObject");
    reg.defineEngineClass<ModifierRoot>(names::ModifierRoot, names::Modifier);
    reg.defineEngineClass<ModifierGroup>(names::ModifierGroup, names::Modifier);
    reg.defineEngineClass<ModifierFraction>(names::ModifierFraction, names::Modifier);
    reg.defineEngineClass<ModifierAlpha>(names::ModifierAlpha, names::ModifierFraction);
    reg.defineEngineClass<ModifierDelay>(names::ModifierDelay, names::Modifier);

    rt.defineFunction("Brim.getUnitWidth", [&rt](const core::Values&) -> core::Values {
        return {core::Value(rt.service<NodeWorld>().unitWidth())};
    });
    rt.defineFunction("Brim.getUnitHeight", [&rt](const core::Values&) -> core::Values {
        return {core::Value(rt.service<NodeWorld>().unitHeight())};
    });
    installPresets(rt);
}

}  // namespace atelier::host
