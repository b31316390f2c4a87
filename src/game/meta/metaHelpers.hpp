#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/Runtime.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {
class Player;
class Dialog;
class Label;
}

// What the meta-game screens share: the player, texts and numbers, buttons, celebrations.
namespace atelier::game::meta {

host::Player* player(core::Runtime& rt);
// Writes the profile at once (grants, purchases and exchanges end with it).
void save(core::Runtime& rt);

// A whole number drawn with `math.Random(lo, hi)`, both ends included.
std::int64_t draw(core::Runtime& rt, std::int64_t lo, std::int64_t hi);

// The node of a name below `root`, or null.
host::GameNode* child(const host::GameNode* root, const char* name);
host::Label* label(const host::GameNode* root, const char* name);
void setText(host::GameNode* node, const std::string& text);
void setTextId(host::GameNode* node, const std::string& id);
// The text of an id in the current language (the id itself when there is none).
std::string text(core::Runtime& rt, const std::string& id);
// A number as the player sees it (`toNumberString`).
std::string shown(double n);

// Makes a click on the node run `action`; the action is dropped with the node.
void onClick(host::GameNode* node, std::function<void()> action);
// Sets a sprite's frame (its size stays).
void setFrame(host::GameNode* node, int frame);
void setImage(host::GameNode* node, const std::string& image);

// The pop-in of a dialog: from scale 0.01 to 1 in 300 ms, "easeInOvershoot", shown.
void popIn(host::GameNode& dialog);
// A particle burst of a library and emitter on the node, after `delayMs`, with the step's extra keys.
void burst(host::GameNode& node, const char* library, const char* emitter, double delayMs = 0,
           std::initializer_list<std::pair<const char*, core::Value>> extra = {});
// A sound on the node after `delayMs`.
void sound(host::GameNode& node, const char* path, double delayMs = 0);
// Runs `action` after `delayMs` (on the node's clock: dropped with the node).
void after(host::GameNode& node, double delayMs, std::function<void()> action);
// A tracking event (`Brim.trackEvent`).
void track(core::Runtime& rt, const std::string& name, const std::string& params);
// The engine's assertion with a message.
void fail(core::Runtime& rt, const std::string& message);

// Adds a blueprint of `blueprints` (or a setup) under the node.
host::GameNode& addBlueprint(host::GameNode& parent, const char* id);

// The common question dialog of a text key made a one-button notice, unopened: an OK notice
// (`setupOkDialog`) or a waiting notice with Cancel (`setupWaitingForServerDialog`); its button
// runs `onButton`. Null without a scene.
host::Dialog* notice(core::Runtime& rt, const char* textKey, bool waiting, std::function<void()> onButton);

// Grants an amount of a reward kind ("coin", "diamond", "star", "xp", "smallPresent",
// "bigPresent", "upgrade"); false, and nothing granted, for any other kind.
bool grant(core::Runtime& rt, const std::string& kind, std::int64_t amount);

// Writes a text in the meta-game's log (kind "meta"), where the program and tests read it.
void note(core::Runtime& rt, const std::string& what, const std::string& detail);

}  // namespace atelier::game::meta
