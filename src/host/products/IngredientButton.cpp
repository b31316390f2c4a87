/*
 * Runs a button that hands an ingredient to an actor's tray, with a stock count and a small state
 * timer. A task passes through onWorkStart, which may refuse it and otherwise announces the
 * ingredient to the tray, and onWorkFinish, which commits it, takes stock and completes a product
 * when the ingredients make one. tick() moves the state between prepare and available by the time
 * spent in it. Data can react to changes through hooks such as onStockChange, onStartPreparing and
 * onDecay.
 */
#include "host/products/IngredientButton.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/throwCopy.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/products/productNames.hpp"
#include "host/tasks/Task.hpp"

namespace atelier::host {
namespace n = productNames;
using core::Value;
using core::Values;

IngredientButton::IngredientButton(core::Runtime& rt, core::ClassInfo* cls) : LevelObject(rt, cls), state_(n::available) {
    setClickable(true);
}

void IngredientButton::stockChanged() { core::callIfBound(this, n::onStockChange); }

void IngredientButton::incStock(int amount, bool updateVisuals) {
    stock += amount;
    // A maxStock of zero or less means no limit. With a limit of 10 and no overload, 8 plus 5 ends
    // at 10; a negative amount stops at 0 on the next line.
    if (!allowRestockOverload && maxStock > 0) stock = std::min(stock, maxStock);
    stock = std::max(stock, 0);
    if (updateVisuals) updateStockVisuals();
    stockChanged();
}

int IngredientButton::refillAmount(int amount) const {
    if (!allowRestockOverload || maxStock <= 0) return amount;  // incStock caps it
    // Gives only what still fits: a maximum of 10, a stock of 7 and an amount of 5 give 3, and an
    // overfull stock gives 0. Raising the amount to at least 0 keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    return std::clamp(maxStock - stock, 0, std::max(amount, 0));
}

void IngredientButton::decStock(bool updateVisuals) {
    stock = std::max(0, stock - 1);
    if (updateVisuals) updateStockVisuals();
    stockChanged();
}

void IngredientButton::setIngredientState(const core::Str& state, bool quiet) {
    // Setting the current state again changes nothing, not even the timer. A real change restarts
    // the timer even when quiet, which only holds back the hooks.
    if (state == state_) return;
    state_ = state;
    stateFor_ = 0;
    if (quiet) return;
    if (state == n::prepare) core::callIfBound(this, n::onStartPreparing);
    if (state == n::inactive) core::callIfBound(this, n::onDeactivate);
}

Value IngredientButton::throwCopy(double x1, double y1, double x2, double y2, const Value& layer) {
    ModifierRoot& handle = host::throwCopy(*this, {x1, y1}, {x2, y2}, layer.as<GameNode>());
    return Value(&handle);
}

Tray* IngredientButton::trayOf(const Value& task) const {
    Level* lv = level();
    return lv ? lv->getTray(Value(taskActor(task))) : nullptr;
}

// Always returns false, so a caller can refuse and answer in one statement. A null sound refuses
// without one, and the shake plays only if the task's actor is a LevelObject.
bool IngredientButton::refuse(const Value& task, const core::Name* sound) {
    if (sound) playSample(*sound);
    if (auto* actor = core::objectCast<LevelObject>(taskActor(task))) actor->playAnimation(n::shakeno, 2, -1, {});
    return false;
}

Value IngredientButton::onWorkStart(const Value& task) {
    if (!cpp_onWorkStart(task)) return Value(refuse(task, nullptr));
    if (!checkStock()) return Value(refuse(task, &n::stockEmptySound));
    // A button that is not available declines without the actor's shake, unlike the refusals
    // around it.
    if (state_ != n::available) return Value(false);
    Tray* tray = trayOf(task);
    if (tray && !tray->makesValidProductOrStart(Value(taskActor(task)), ingredientName)) return Value(refuse(task, nullptr));
    // A full tray matters only when this ingredient would complete a product; one that merely
    // starts or extends a compound is let through.
    if (tray && tray->full() && tray->makesValidProduct(Value(taskActor(task)), ingredientName)) {
        tray->doBlink(true);
        return Value(refuse(task, nullptr));
    }
    // Comes after the tray checks, so a task refused there never reaches the base class's start,
    // and the tray hears of the ingredient only once the base class has accepted.
    if (!LevelObject::onWorkStart(task).truthy()) return Value(false);
    if (tray) {
        const auto* t = task.as<Task>();
        tray->startIngredient(Value(taskActor(task)), t ? t->duration() : 0, compoundPosition, compoundTipType, false, Value(this));
    }
    return Value(true);
}

void IngredientButton::onWorkCancel(const Value& task) { LevelObject::onWorkCancel(task); }

void IngredientButton::onWorkFinish(const Value& task) {
    cpp_onWorkFinish(task);
    Tray* tray = trayOf(task);
    if (!tray) return;
    const Value actor(taskActor(task));
    // If the tray does not take the ingredient, nothing else happens: no stock is used and no
    // preparing starts.
    if (!tray->commitIngredient(actor, Value(this))) return;
    if (usesStock) decStock(true);
    const core::Str name = tray->getCurrentIngredients(actor);
    ProductManager& pm = ProductManager::of(runtime());
    if (pm.isValidProduct(name, true)) {
        // The product is committed before the ingredients are cleared. Ingredients that are
        // neither a product nor the start of a compound go to the tray's own compound check
        // instead.
        tray->commitProduct(actor, name, tray->getProductGlobalPositionCenter(actor, Value(this)), Value(this));
        tray->clearCurrentIngredients(actor);
    } else if (!pm.startsCompound(name.str())) {
        tray->checkCompoundIngredients(actor);
    }
    // Reached after any committed ingredient, not just one that completed a product, so a button
    // with a prepareDuration goes into prepare each time.
    cpp_onProductTaken();
}

void IngredientButton::cpp_onProductTaken() {
    if (prepareDuration > 0) setIngredientState(n::prepare, false);
}

void IngredientButton::tick(double dt) {
    LevelObject::tick(dt);
    stateFor_ += dt;
    // At most one change happens per tick, and time beyond the limit is dropped. With a
    // prepareDuration of 500 and ticks of 200, the button becomes available on the third tick, at
    // 600, and starts again from 0.
    if (state_ == n::prepare && stateFor_ >= prepareDuration) {
        setIngredientState(n::available, false);
    } else if (state_ == n::available && decayDelay > 0 && stateFor_ >= decayDelay) {
        core::callIfBound(this, n::onDecay);
        setIngredientState(prepareDuration > 0 ? n::prepare : n::available, false);
        // Needed when prepareDuration is 0: the state is then already available,
        // setIngredientState returns early and leaves the timer alone, and onDecay would run on
        // every following tick.
        stateFor_ = 0;
    }
}

namespace {

// An amount may be left out: one.
Values incStockFromData(IngredientButton& o, const Values& a) {
    o.incStock(static_cast<int>(core::arg(a, 0).asInt(1)), core::arg(a, 1).truthy());
    return {};
}

}  // namespace

void IngredientButton::bind(core::ClassBuilder<IngredientButton>& b) {
    using T = IngredientButton;
    b.field<&T::ingredientName>("ingredientName");
    b.property<&T::stockValue, &T::setStockFromData>("stock");
    b.field<&T::maxStock>("maxStock");
    b.field<&T::usesStock>("usesStock");
    b.field<&T::allowRestockOverload>("allowRestockOverload");
    b.field<&T::decayDelay>("decayDelay");
    b.field<&T::prepareDuration>("prepareDuration");
    b.field<&T::restocker>("restocker");
    b.field<&T::compoundPosition>("compoundPosition");
    b.field<&T::compoundTipType>("compoundTipType");
    b.property<&T::state, &T::setStateFromData>("state");
    b.getter<&T::shownStock>("shownStock");
    b.method<&T::checkStock>("checkStock");
    b.rawMethod<&incStockFromData>("incStock");
    b.method<&T::decStock>("decStock");
    b.method<&T::updateStockVisuals>("updateStockVisuals");
    b.method<&T::setIngredientState>("setIngredientState");
    b.method<&T::throwCopy>("throwCopy");
    // One method serves both names, so logic and hints see the same ingredient name unless data
    // overrides one of them.
    b.method<&T::ownIngredientName>("getIngredientNameForLogic");
    b.method<&T::ownIngredientName>("getIngredientNameForHints");
    b.method<&T::commitsNoProduct>("isValidProductForCommit");
}

}  // namespace atelier::host
