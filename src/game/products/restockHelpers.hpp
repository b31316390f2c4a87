#pragma once

#include <vector>

#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {
class GameNode;
class IngredientButton;
}  // namespace atelier::host

namespace atelier::game {

class ProgressBar;

// The one way stock reaches a product button from elsewhere (a feeding button, a restocker, an
// auto-restocker, the full restock): a copy of the button's picture is thrown from `from` to
// `to` (global points) on the level's top layer, the stock rises at once by `amount`
// (`incStock(amount, false)`), and when the copy lands the button's `onReceiveNotifyCommit` and
// `updateStockVisuals` run. The calls go through the button by name, so a replacement stored
// on it is honoured. Answers the copy's animation handle (nothing when no copy was thrown).
core::Value deliverStock(core::Object& target, host::Point from, host::Point to, int amount);
// The same, but the copy thrown is `thrower`'s picture (a workstation button throws its own).
core::Value deliverStock(core::Object& thrower, core::Object& target, host::Point from, host::Point to, int amount);

// A node's position in the level's global coordinates (`level:toGlobal(location)`).
host::Point levelPointOf(const core::Object& node);

// The product button of that layout name when it is used in this level, else null.
host::IngredientButton* usedButtonNamed(core::Runtime& rt, const core::Value& id);
// The buttons a list value holds, in order; gone ones are skipped.
std::vector<host::IngredientButton*> buttonsIn(const core::Value& list);
// A "progressbar_big" bar added to `parent` at `at`, at progress 0 and hidden; null when the
// blueprint is missing.
ProgressBar* addHiddenProgressBar(host::GameNode& parent, host::Point at);

}  // namespace atelier::game
