#include "host/products/IngredientButton.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/throwCopy.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/products/ProductManager.hpp"
#include "host/products/Tray.hpp"
#include "host/products/productNames.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::host {
namespace n = productNames;
using core::Value;
using core::Values;

IngredientButton::IngredientButton(core::Runtime& rt, core::ClassInfo* cls) : LevelObject(rt, cls), state_(n::available) {
    setClickable(true);
}

void IngredientButton::stockChanged() { callHook(this, n::onStockChange); }

void IngredientButton::incStock(int amount, bool updateVisuals) {
    stock += amount;
    if (!allowRestockOverload && maxStock > 0) stock = std::min(stock, maxStock);
    stock = std::max(stock, 0);
    if (updateVisuals) updateStockVisuals();
    stockChanged();
}

int IngredientButton::refillAmount(int amount) const {
    if (!allowRestockOverload || maxStock <= 0) return amount;  // incStock caps it
    return std::clamp(maxStock - stock, 0, std::max(amount, 0));
}

void IngredientButton::decStock(bool updateVisuals) {
    stock = std::max(0, stock - 1);
    if (updateVisuals) updateStockVisuals();
    stockChanged();
}

void IngredientButton::setIngredientState(const core::Str& state, bool quiet) {
    if (state == state_) return;
    state_ = state;
    stateFor_ = 0;
    if (quiet) return;
    if (state == n::prepare) callHook(this, n::onStartPreparing);
    if (state == n::inactive) callHook(this, n::onDeactivate);
}

Value IngredientButton::throwCopy(double x1, double y1, double x2, double y2, const Value& layer) {
    ModifierRoot& handle = host::throwCopy(*this, {x1, y1}, {x2, y2}, layer.as<GameNode>());
    return Value(&handle);
}

Tray* IngredientButton::trayOf(const Value& task) const {
    Level* lv = level();
    return lv ? lv->getTray(Value(taskActor(task))) : nullptr;
}

bool IngredientButton::refuse(const Value& task, const char* sound) {
    if (sound) playSample(Value(sound));
    if (auto* actor = dynamic_cast<LevelObject*>(taskActor(task))) actor->playAnimation(Value("shakeno"), 2, -1, {});
    return false;
}

Value IngredientButton::onWorkStart(const Value& task) {
    if (!cpp_onWorkStart(task)) return Value(refuse(task, nullptr));
    if (!checkStock()) return Value(refuse(task, "sound/gameplay/hero/stock_empty"));
    if (state_ != n::available) return Value(false);
    Tray* tray = trayOf(task);
    if (tray && !tray->makesValidProductOrStart(Value(taskActor(task)), ingredientName)) return Value(refuse(task, nullptr));
    if (tray && tray->full() && tray->makesValidProduct(Value(taskActor(task)), ingredientName)) {
        tray->doBlink(true);
        return Value(refuse(task, nullptr));
    }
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
    if (!tray->commitIngredient(actor, Value(this))) return;
    if (usesStock) decStock(true);
    const core::Str name = tray->getCurrentIngredients(actor);
    ProductManager& pm = ProductManager::of(runtime());
    if (pm.isValidProduct(name, true)) {
        tray->commitProduct(actor, name, tray->getProductGlobalPositionCenter(actor, Value(this)), Value(this));
        tray->clearCurrentIngredients(actor);
    } else if (!pm.startsCompound(name.str())) {
        tray->checkCompoundIngredients(actor);
    }
    cpp_onProductTaken();
}

void IngredientButton::cpp_onProductTaken() {
    if (prepareDuration > 0) setIngredientState(n::prepare, false);
}

void IngredientButton::tick(double dt) {
    LevelObject::tick(dt);
    stateFor_ += dt;
    if (state_ == n::prepare && stateFor_ >= prepareDuration) {
        setIngredientState(n::available, false);
    } else if (state_ == n::available && decayDelay > 0 && stateFor_ >= decayDelay) {
        callHook(this, n::onDecay);
        setIngredientState(prepareDuration > 0 ? n::prepare : n::available, false);
        stateFor_ = 0;
    }
}

void IngredientButton::bind(core::ClassBuilder<IngredientButton>& b) {
    using T = IngredientButton;
    b.field(n::ingredientName, &T::ingredientName);
    b.property(n::stock, [](const T& o) { return o.stock; }, [](T& o, const Value& v) {
        o.stock = static_cast<int>(v.asInt(0));
        o.shownStock_ = o.stock;
    });
    b.field(n::maxStock, &T::maxStock);
    b.field(n::usesStock, &T::usesStock);
    b.field(n::allowRestockOverload, &T::allowRestockOverload);
    b.field(n::decayDelay, &T::decayDelay);
    b.field(n::prepareDuration, &T::prepareDuration);
    b.field(n::restocker, &T::restocker);
    b.field(n::compoundPosition, &T::compoundPosition);
    b.field(n::compoundTipType, &T::compoundTipType);
    b.property(n::state, [](const T& o) { return Value(o.state_); },
               [](T& o, const Value& v) { o.setIngredientState(core::fromValue<core::Str>(v), false); });
    b.getter(n::shownStock, [](const T& o) { return o.shownStock_; });
    b.method(n::checkStock, &T::checkStock);
    b.rawMethod(n::incStock, [](T& o, const Values& a) -> Values {
        o.incStock(static_cast<int>(core::arg(a, 0).asInt(1)), core::arg(a, 1).truthy());
        return {};
    });
    b.rawMethod(n::decStock, [](T& o, const Values& a) -> Values {
        o.decStock(core::arg(a, 0).truthy());
        return {};
    });
    b.method(n::updateStockVisuals, &T::updateStockVisuals);
    b.rawMethod(n::setIngredientState, [](T& o, const Values& a) -> Values {
        o.setIngredientState(core::fromValue<core::Str>(core::arg(a, 0)), core::arg(a, 1).truthy());
        return {};
    });
    b.rawMethod(n::throwCopy, [](T& o, const Values& a) -> Values {
        return {o.throwCopy(core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber(), core::arg(a, 2).asNumber(), core::arg(a, 3).asNumber(),
                            core::arg(a, 4))};
    });
    b.rawMethod(n::getIngredientNameForLogic, [](T& o, const Values&) -> Values { return {Value(o.ingredientName)}; });
    b.rawMethod(n::getIngredientNameForHints, [](T& o, const Values&) -> Values { return {Value(o.ingredientName)}; });
    b.rawMethod(n::isValidProductForCommit, [](T&, const Values&) -> Values { return {Value(false)}; });
}

}  // namespace atelier::host
