#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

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

// A setup table: the class, the name and the further keys.
core::TablePtr setup(const char* cls, const char* name, std::initializer_list<std::pair<core::Value, core::Value>> more = {});
// The description of a meta-game dialog: its class (also its name), centred, its size, the
// flags it sets true and its parts.
core::TablePtr dialogSetup(const core::Str& cls, double width, double height, std::initializer_list<const char*> flags, core::TablePtr parts);
// The light rays behind a picture: a turning node of the name holding "lightrays".
core::TablePtr lightRays(const char* name, std::initializer_list<std::pair<core::Value, core::Value>> more = {});
// The parts every store dialog has: its panel, top bar, title, the container of its offers and
// its close button.
core::TablePtr storeParts(core::Runtime& rt, const char* panelImage, const char* titleId, const char* container, double width, double height);
// An offer of a store: a slot with light rays, the offer's picture, its amount and a plate
// holding the green button image, the given parts and a sheen.
core::TablePtr offerButton(core::Runtime& rt, const char* name, const char* picture, const char* amount, const char* plate, const char* plateImage,
                           std::initializer_list<core::Value> plateParts);
// An animation step.
core::Value step(std::initializer_list<std::pair<core::Value, core::Value>> entries);
// The setup of a close button at (x, y) ("images/gui/common_components/btn_x").
core::TablePtr closeButton(const char* name, double x, double y);
// The setup of a balance widget: an icon and the label of a count beside it.
core::TablePtr balanceWidget(core::Runtime& rt, const char* widget, const char* label, const char* icon, double x, double y);
// Nodes as data sees a list of them.
template <class N>
core::Value listOf(const std::vector<N*>& nodes) {
    core::TablePtr t = core::Table::make();
    for (N* node : nodes) t->append(core::Value(node));
    return core::Value(t);
}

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
// Makes a click on the button close the dialog.
void closes(host::GameNode* button, host::Dialog& dialog);
// Keeps a dialog horizontally centred on the screen.
void centreHorizontally(host::GameNode& dialog);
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
