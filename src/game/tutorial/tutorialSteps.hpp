#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "core/Table.hpp"
#include "core/Value.hpp"

namespace atelier::core {
class Runtime;
}

// The pieces a tutorial level's module writes its steps with: each makes one step table in the
// form the engine's tutorial level runs (`type`, `func`, and the operation's arguments beside).
namespace atelier::game::tutorial {

using Fields = std::initializer_list<std::pair<core::Value, core::Value>>;

// A "call" step of a level operation, with its arguments.
core::TablePtr call(const char* operation, Fields arguments = {});
// A "call" step of a function of the module, which ends the step itself.
core::TablePtr callFunction(const core::Value& function, Fields arguments = {});
// A "waitFor" step; the callback runs when the happening comes, before the step ends.
core::TablePtr waitFor(const char* happening, const core::Value& callback = {});
// A "condition" step: `onTrue` or `onFalse` runs in its place.
core::TablePtr condition(const char* predicate, core::TablePtr onTrue, core::TablePtr onFalse);
// A got-it hint; with a callback, the callback ends the step.
core::TablePtr gotIt(const char* textId, const core::Value& callback = {});
// A hint at a layout object.
core::TablePtr targetHint(const char* target, const char* textId, int tipType, double x, double y);
core::Value offset(double x, double y);
// The tutorial customer: one member of a customer type whose mood does not drop, on the
// behaviour, ordering one product; `more` goes onto the group spec.
core::TablePtr spawnCustomer(const char* behaviour, const char* traits, Fields more = {});
// A function of the module, called with the step it serves.
core::Value function(const char* name, std::function<void(const core::TablePtr& step)> body);
// What a module function calls when its step is done: `level:endTutorialStep()`.
void endStep(core::Runtime& rt);

// The player has seen the tutorial (no player: not seen).
bool seen(const core::Runtime& rt, const core::Value& tutorialId);
// Makes the level description a tutorial level with these steps.
void describeTutorial(const core::TablePtr& desc, const core::Value& tutorialId, bool beforeShift, bool repeatable,
                      std::initializer_list<core::TablePtr> steps);

}  // namespace atelier::game::tutorial
