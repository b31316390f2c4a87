#pragma once

#include <functional>
#include <string>

#include "core/Runtime.hpp"

namespace atelier::host {
class Dialog;
class GameNode;
class Scene;
}  // namespace atelier::host

namespace atelier::game {

// What the front end's dialogs share: the countdown text, interface sounds, the scene's dialogs
// and the three calls that leave for a scene.

// "%02d:%02d:%02d" of the whole hours (not wrapped at 24), minutes and seconds.
std::string countdownText(double seconds);

// An interface sound: no node plays it.
void playInterfaceSound(core::Runtime& rt, const std::string& path, double volume = 1);

host::Scene* currentScene(core::Runtime& rt);
// Whether `dialogs` holds a description under the id: a dialog another part of the game
// registers is opened only once it is there.
bool dialogRegistered(core::Runtime& rt, const core::Str& id);
// The dialog of the id, made by the current scene; null without a scene or a description.
host::Dialog* createDialog(core::Runtime& rt, const core::Str& id);
void openDialog(core::Runtime& rt, host::Dialog& dialog);
// The node's click, for this node alone: runs `action` and reports the click handled.
void wireClick(host::GameNode* node, std::function<void()> action);
// Sets the instance hook `onClose` of a dialog to run `fn`.
void setOnClose(host::Dialog& dialog, std::function<void()> fn);

// Selects the loading transition (when it is registered) and changes to the scene.
void leaveFor(core::Runtime& rt, const char* sceneId);
// Selects the level and its first scene on the player, then leaves for the scene "game".
void startLevel(core::Runtime& rt, const core::Value& levelInfo);

// The pop-in of a dialog: from scale 0.01 to 1 over 300 ms, "easeInOvershoot", made visible.
void popIn(host::GameNode& node);

// The boosters a level offers (its spec's `levelBoosts`), or null.
core::TablePtr levelBoosts(core::Runtime& rt, const core::Value& levelInfo);
// The booster record of `boosts` for a type, or null.
core::Object* boostRecord(core::Runtime& rt, const core::Value& type);

// A new setup: the keys of the preset `name` of `setups`, then `own` laid over them.
core::TablePtr preset(core::Runtime& rt, const char* name, std::initializer_list<std::pair<core::Value, core::Value>> own);

// A node's setup of a class, centred on its place, named when a name is given, with more keys.
core::TablePtr uiNode(const char* cls, const char* name, std::initializer_list<std::pair<core::Value, core::Value>> more = {});
// A child by name as a value: the node, or nil.
core::Value childValue(const host::GameNode& parent, const char* name);
// Shows or hides a node that may be missing; gives a sprite that may be missing its image.
void setShown(host::GameNode* node, bool shown);
void setImage(host::GameNode* node, const char* image);

// A label's text, by text id or as it stands; nothing when the node is no label.
void setTextId(host::GameNode* node, const std::string& textId);
void setText(host::GameNode* node, const std::string& text);
// The text of an id in the current language (the id itself when it has none).
std::string textOf(core::Runtime& rt, const std::string& textId);
// Whether the current language has a text for the id.
bool hasText(core::Runtime& rt, const std::string& textId);

}  // namespace atelier::game
