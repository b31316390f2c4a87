/*
 * Wraps the runtime's globals, services and scene calls in small free functions with no state of
 * their own; what they need is looked up in the runtime on every call. Lookups that find nothing
 * mostly give null, nil or false, and the node setters skip a missing node, so callers can chain
 * them without checks. Opening a dialog goes through createDialog, then openDialog; starting a
 * level writes the choice to the player first and then goes through leaveFor.
 */
#include "game/frontend/uiHelpers.hpp"

#include <cmath>
#include <cstdio>

#include "core/valueHelpers.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/GameInfo.hpp"
#include "host/Log.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Value;

std::string countdownText(double seconds) {
    // NaN, infinite and negative times all count as 0, which also keeps the casts below away from
    // values no integer can hold. 90061.9 seconds gives 25 hours, 1501 % 60 = 1 minute and 90061 %
    // 60 = 1 second: "25:01:01".
    const double t = std::isfinite(seconds) ? std::max(0.0, seconds) : 0;
    const auto hours = static_cast<long long>(std::floor(t / 3600));
    const auto minutes = static_cast<long long>(std::floor(t / 60)) % 60;
    const auto secs = static_cast<long long>(std::floor(t)) % 60;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", hours, minutes, secs);
    return buf;
}

void playInterfaceSound(core::Runtime& rt, const std::string& path, double volume) {
    rt.service<host::Log>().record("sound", path, core::numberToString(volume));
}

host::Scene* currentScene(core::Runtime& rt) { return rt.global(n::scene).as<host::Scene>(); }

bool dialogRegistered(core::Runtime& rt, const core::Str& id) {
    const core::TablePtr registry = rt.global(n::dialogs).asTable();
    return registry && registry->get(id).isTable();
}

host::Dialog* createDialog(core::Runtime& rt, const core::Str& id) {
    host::Scene* scene = currentScene(rt);
    // Checked before the scene is asked, so an id without a description gives null here instead of
    // reaching the scene's own createDialog.
    if (!scene || !dialogRegistered(rt, id)) return nullptr;
    return &scene->createDialog(Value(id));
}

void openDialog(core::Runtime& rt, host::Dialog& dialog) {
    // The dialog's own scene comes first; the current scene is only the fallback for a dialog that
    // has none.
    if (host::Scene* scene = dialog.scene() ? dialog.scene() : currentScene(rt)) scene->openDialog(dialog);
}

void wireClick(host::GameNode* node, std::function<void()> action) {
    if (!node) return;
    // Set raw on the instance, so a second call replaces the earlier action rather than adding to
    // it.
    node->rawset(n::onClick, Value(core::makeFunction(n::onClick, [action = std::move(action)](const core::Values&) -> core::Values {
        action();
        return {true};
    })));
}

void setOnClose(host::Dialog& dialog, std::function<void()> fn) {
    dialog.rawset(n::onClose, Value(core::makeFunction(n::onClose, [fn = std::move(fn)](const core::Values&) -> core::Values {
        fn();
        return {};
    })));
}

void leaveFor(core::Runtime& rt, const char* sceneId) {
    const core::TablePtr scenes = rt.global(n::scenes).asTable();
    // The transition has to be chosen before the scene change below is requested. Without a
    // registered one the change still happens.
    if (scenes && scenes->get(n::splashTransition).isTable()) rt.call(rt.path("Brim.setTransition"), {Value(n::splashTransition)});
    rt.call(rt.path("Brim.createAndGotoScene"), {Value(sceneId)});
}

void startLevel(core::Runtime& rt, const Value& levelInfo) {
    // Must come before leaveFor, since the level is handed over through the player and not as an
    // argument. Without a player the scene change is still made.
    if (core::Object* player = rt.global(n::player).asObject()) player->call(n::setChapterLevelScene, {levelInfo, 1});
    leaveFor(rt, "game");
}

void popIn(host::GameNode& node) {
    node.setVisible(true);
    // Shrunk before the animation starts, so that the node is not drawn at full size first.
    node.setScale(0.01);
    animate(node, {Value(core::Table::of({{n::scale, 1}, {n::duration, 300}, {n::ease, n::easeInOvershoot}}))});
}

core::TablePtr levelBoosts(core::Runtime& rt, const Value& levelInfo) {
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    // A missing catalogue, a level without a spec and a spec without boosts all end in null.
    const core::TablePtr spec = catalogue ? catalogue->getLevelSpec(host::LevelInfo::read(levelInfo)).asTable() : nullptr;
    return spec ? spec->get(n::levelBoosts).asTable() : nullptr;
}

core::Object* boostRecord(core::Runtime& rt, const Value& type) {
    const core::TablePtr boosts = rt.global(n::boosts).asTable();
    return boosts ? boosts->get(type).asObject() : nullptr;
}

core::TablePtr preset(core::Runtime& rt, const char* name, std::initializer_list<std::pair<Value, Value>> own) {
    const core::TablePtr setups = rt.global(n::setups).asTable();
    // Without `setups` or the named preset the base is nil and `own` is still passed on.
    return withPreset(setups ? setups->get(name) : Value(), own);
}

core::TablePtr uiNode(const char* cls, const char* name, std::initializer_list<std::pair<Value, Value>> more) {
    core::TablePtr t = core::Table::of({{n::class_, Value(cls)}, {n::anchor, n::center}});
    if (name) t->set(n::name, Value(name));
    // Applied last, so a key in `more` replaces the default anchor or the name.
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

Value childValue(const host::GameNode& parent, const char* name) {
    host::GameNode* node = parent.getChild(core::Str(name));
    return node ? Value(node) : Value();
}

void setShown(host::GameNode* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setImage(host::GameNode* node, const char* image) {
    if (auto* sprite = dynamic_cast<host::Sprite*>(node)) sprite->setImage(core::Str(image));
}

void setTextId(host::GameNode* node, const std::string& textId) {
    if (auto* label = dynamic_cast<host::Label*>(node)) label->setTextId(core::Str(textId));
}

void setText(host::GameNode* node, const std::string& text) {
    if (auto* label = dynamic_cast<host::Label*>(node)) label->setText(text);
}

std::string textOf(core::Runtime& rt, const std::string& textId) { return rt.service<host::Texts>().getText(Value(textId)); }

bool hasText(core::Runtime& rt, const std::string& textId) {
    const core::TablePtr texts = rt.global(n::texts).asTable();
    return texts && texts->get(Value(textId)).isString();
}

}  // namespace atelier::game
