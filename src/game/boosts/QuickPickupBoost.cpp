/*
 * Swaps the click handler of the level's product buttons for one that skips the walk, and swaps it
 * back at the end. taken_ links the two steps: for each button it holds the former handler and the
 * installed one. A click runs onInstantIngredientClick, which makes its checks, starts the product
 * on the tray and then runs the finishing steps itself.
 */
#include "game/boosts/QuickPickupBoost.hpp"

#include "core/Runtime.hpp"
#include "core/valueHelpers.hpp"
#include "game/boosts/boostHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "game/products/IngredientButton.hpp"
#include "host/level/Character.hpp"
#include "host/level/Level.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Table;
using core::Value;

namespace {

void sparkle(host::GameNode& node) {
    boostHelpers::burst(node, {n::particlesEffects, n::eventScore, 0, host::Point{0, boostHelpers::scaledCenter(node).y}, 2});
}

}  // namespace

void QuickPickupBoost::activationEffect() {
    taken_.clear();
    host::Level* level = boostHelpers::level(runtime());
    if (!level) return;
    const core::ObjectRef self = ref();
    for (host::GameNode* node : boostHelpers::ofClass(level->getObjects(), n::IngredientButton)) {
        auto* source = dynamic_cast<IngredientButton*>(node);
        if (!source) continue;
        sparkle(*source);
        const core::ObjectRef buttonRef = source->ref();
        // References are captured, not pointers, so a click after the booster or the button is
        // gone answers nil.
        Value instant(core::makeFunction(n::onClick, [self, buttonRef](const core::Values&) -> core::Values {
            auto* booster = self.as<QuickPickupBoost>();
            auto* b = buttonRef.as<IngredientButton>();
            return {booster && b ? booster->onInstantIngredientClick(*b) : Value()};
        }));
        // The save has to come before the handler is written below, or it would record the instant
        // handler as the one to restore.
        taken_.push_back(Taken{buttonRef, core::saveMember(*source, n::onClick), instant});
        source->rawset(n::preBoosterOnClick, source->get(n::onClick));
        source->rawset(n::onClick, instant);
    }
}

void QuickPickupBoost::deactivationEffect() {
    // Put back at once, not when the sparkle ends: a click meanwhile is an ordinary click again.
    for (const Taken& t : taken_) {
        auto* source = t.button.as<IngredientButton>();
        if (!source) continue;
        sparkle(*source);
        // Comparing with the installed handler shows whether the click is still ours to give back.
        if (source->rawget(n::onClick) == t.instant) core::restoreMember(*source, n::onClick, t.before);
        source->rawset(n::preBoosterOnClick, Value());
    }
    taken_.clear();
}

// Runs the handler the button had before activation. Asking the button for its current onClick
// would find the instant handler and call it again without end, so the saved one is used, or the
// built-in onClick when none callable was saved.
Value QuickPickupBoost::callSaved(IngredientButton& source) {
    for (const Taken& t : taken_) {
        if (t.button.get() != &source) continue;
        if (t.before && core::isCallable(*t.before)) return core::first(runtime().call(*t.before, {Value(&source)}));
        break;
    }
    return source.onClick();
}

Value QuickPickupBoost::onInstantIngredientClick(IngredientButton& source) {
    host::Level* level = boostHelpers::level(runtime());
    host::GameNode* hero = level ? level->hero() : nullptr;
    const Value heroValue = hero ? Value(hero) : Value();
    // No walk means no task was queued, so a table holding just the actor is passed to the calls
    // that take one.
    const Value task(Table::of({{n::actor, heroValue}}));
    // All of these hold before the tray is touched, so a refused click changes nothing on it.
    if (!ops::allowIngredientWork(source, heroValue) || !ops::checkTrayAvailable(source, task) || !source.checkStock() ||
        source.state() != n::available) {
        return Value(false);
    }
    host::Tray* tray = level->getTray(heroValue);
    if (!tray) return Value(true);
    const core::TablePtr settings = level->get(n::productSettings).asTable();
    if (!settings || settings->get(Value(source.ingredientName)).isNil()) return callSaved(source);
    tray->startIngredient(heroValue, 300, source.compoundPosition, source.compoundTipType, false, Value(&source));
    // An answer other than nil ends the click here and skips onIngredientFinished.
    if (Value answer = ops::onWorkFinish_doNotify(source, task); !answer.isNil()) return answer;
    ops::onIngredientFinished(source, task);
    return Value(true);
}

}  // namespace atelier::game
