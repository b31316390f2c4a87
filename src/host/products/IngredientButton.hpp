#pragma once

#include "host/level/LevelObject.hpp"

namespace atelier::host {

class Tray;

// The engine's product source ("IngredientButton"): its product (`ingredientName`), its stock
// (`stock` up to `maxStock` when it `usesStock`) and its state ("available", "prepare" for
// `prepareDuration` ms after each product, "inactive"). Its own work: a worker that comes to
// it takes its product; at the end of the work the product goes onto the worker's tray, as a
// product of its own or as a part of a compound. The hooks the game extends (`onStartPreparing`,
// `onDecay`, `onDeactivate`, `onStockChange`, `onCompoundInterrupt`) are called by name.
class IngredientButton : public LevelObject {
public:
    IngredientButton(core::Runtime& rt, core::ClassInfo* cls);

    core::Str ingredientName;
    int stock = 0;
    int maxStock = 0;
    bool usesStock = false;
    bool allowRestockOverload = false;
    double decayDelay = -1;
    double prepareDuration = 0;
    core::Value restocker;
    core::Value compoundPosition;
    core::Value compoundTipType;

    const core::Str& state() const { return state_; }
    // A product can be taken: no stock is used, or some is left.
    bool checkStock() const { return !usesStock || stock > 0; }
    // Raises the stock, capped at `maxStock` unless overload is allowed; `updateVisuals` shows it at once.
    // Overload is for deliveries only (a feeding button's product, a product back from the
    // tray): a refill tops the stock up to `maxStock` and no further, so restockers pass
    // `refillAmount(amount)`, which keeps a full restock (any large amount) at `maxStock`.
    void incStock(int amount, bool updateVisuals);
    int refillAmount(int amount) const;
    void decStock(bool updateVisuals);
    void updateStockVisuals() { shownStock_ = stock; }
    int shownStock() const { return shownStock_; }
    void setIngredientState(const core::Str& state, bool quiet);
    // A flying copy of the button's picture from one point to another on a layer.
    core::Value throwCopy(double x1, double y1, double x2, double y2, const core::Value& layer);

    // The engine's bookkeeping once a product has left the button: it prepares the next one.
    void cpp_onProductTaken();

    core::Value onWorkStart(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;
    void onWorkCancel(const core::Value& task) override;
    void tick(double dt) override;

    static void bind(core::ClassBuilder<IngredientButton>& b);

private:
    // What data reads and writes: setting the stock shows it at once; the state is set loudly.
    int stockValue() const { return stock; }
    void setStockFromData(int n) {
        stock = n;
        shownStock_ = n;
    }
    void setStateFromData(const core::Str& s) { setIngredientState(s, false); }
    // The engine's answers where the game's buttons decide for themselves.
    const core::Str& ownIngredientName() const { return ingredientName; }
    bool commitsNoProduct() const { return false; }

    Tray* trayOf(const core::Value& task) const;
    bool refuse(const core::Value& task, const core::Name* sound);
    void stockChanged();

    core::Str state_;
    int shownStock_ = 0;
    double stateFor_ = 0;  // ms in the current state
};

}  // namespace atelier::host
