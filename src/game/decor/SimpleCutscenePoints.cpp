/*
 * Looks up cutscene positions by id: two named sides or a numbered slot. Init gives the sides and
 * the slot list defaults, so getSlot has something to read even when a layout sets none.
 */
#include "game/decor/SimpleCutscenePoints.hpp"

#include <optional>

#include "core/Runtime.hpp"
#include "core/expr/numberText.hpp"
#include "game/decor/decorNames.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::game {

namespace n = decorNames;
using core::Value;

namespace {

// Accepts numbers and text that reads as a number; anything else has no slot number.
std::optional<double> slotNumber(const Value& id) {
    if (id.isNumber()) return id.asNumber();
    if (id.isString()) return core::expr::textToNumber(id.asString());
    return std::nullopt;
}

}  // namespace

void SimpleCutscenePoints::init(const core::TablePtr& setup) {
    GameNode::init(setup);
    if (leftPoint.isNil()) leftPoint = host::pointToValue({0, 0});
    if (rightPoint.isNil()) rightPoint = host::pointToValue({0, 0});
    if (!slotPoints.isTable()) slotPoints = Value(core::Table::make());
}

Value SimpleCutscenePoints::getSlot(const Value& id) {
    // The named sides are tested first, so they never reach the number conversion.
    if (id == Value(n::left)) return leftPoint;
    if (id == Value(n::right)) return rightPoint;
    const core::TablePtr& slots = slotPoints.asTable();
    const auto count = slots ? static_cast<double>(slots->length()) : 0.0;
    const std::optional<double> number = slotNumber(id);
    // Both 2 and "2" give the second slot. With three slots, 0, 2.5 and 4 all fall through to the
    // assertion.
    if (number && Value(*number).isInteger() && *number >= 1 && *number <= count) return slots->get(Value(*number));
    runtime().assertion(false, "not enought simpleCutscenePoints requested :" + runtime().toText(id) + " has " +
                                   core::numberToString(count));
    // Should the assertion return, the caller still gets a usable point, the origin.
    return host::pointToValue({0, 0});
}

void SimpleCutscenePoints::bind(core::ClassBuilder<SimpleCutscenePoints>& b) {
    using T = SimpleCutscenePoints;
    b.field<&T::leftPoint>("leftPoint");
    b.field<&T::rightPoint>("rightPoint");
    b.field<&T::slotPoints>("slotPoints");
    b.method<&T::getSlot>("getSlot");
}

}  // namespace atelier::game
