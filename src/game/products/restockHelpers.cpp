/*
 * Carries out stock deliveries and offers small lookups for buttons, positions and progress bars.
 * A delivery throws the picture first, then raises the stock, and hangs a callback on the flight
 * that refreshes the button on landing. The lookups answer null or an origin point when the level,
 * node or blueprint they need is not there.
 */
#include "game/products/restockHelpers.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/products/productNames.hpp"
#include "host/level/Level.hpp"
#include "host/products/IngredientButton.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Table;
using core::Value;
using core::Values;

// The target throws its own picture here.
Value deliverStock(core::Object& target, host::Point from, host::Point to, int amount) { return deliverStock(target, target, from, to, amount); }

Value deliverStock(core::Object& thrower, core::Object& target, host::Point from, host::Point to, int amount) {
    core::Runtime& rt = target.runtime();
    host::Level* lv = host::Level::current(rt);
    const Value layer = lv ? Value(&lv->topLayer()) : Value();
    const Value handle = core::first(thrower.call(n::throwCopy, {from.x, from.y, to.x, to.y, layer}));
    // Runs whether or not a copy was thrown, so the stock does not depend on the animation.
    target.call(n::incStock, {amount, false});
    core::Object* flight = handle.asObject();
    // With no flight to wait for, the two landing calls are not made.
    if (!flight || !core::respondsTo(*flight, n::atEnd)) return handle;
    // Until the copy lands the button shows its old count, though its stock is already raised.
    const core::ObjectRef button = target.ref();
    // The callback holds a reference object and asks it for the button on landing; if the button
    // is gone by then, nothing is called.
    const Value landed(core::makeFunction(n::onReceiveNotifyCommit, [button](const Values&) -> Values {
        if (core::Object* b = button.get()) {
            core::callIfBound(b, n::onReceiveNotifyCommit);
            core::callIfBound(b, n::updateStockVisuals);
        }
        return {};
    }));
    flight->call(n::atEnd, {Table::of({{n::class_, n::CallTask}, {n::func, landed}})});
    return handle;
}

host::Point levelPointOf(const core::Object& node) {
    const auto* shown = dynamic_cast<const host::GameNode*>(&node);
    if (!shown) return {};
    const host::Level* lv = host::Level::current(node.runtime());
    // Without a current level the node converts its own origin instead of having the level convert
    // its position.
    return lv ? lv->toGlobal(shown->position()) : shown->toGlobal({0, 0});
}

host::IngredientButton* usedButtonNamed(core::Runtime& rt, const Value& id) {
    host::Level* lv = host::Level::current(rt);
    if (!lv || !id.isString()) return nullptr;
    auto* button = dynamic_cast<host::IngredientButton*>(lv->getObject(id.asStr()));
    return button && button->get(n::isUsed).truthy() ? button : nullptr;
}

std::vector<host::IngredientButton*> buttonsIn(const Value& list) { return core::objectsIn<host::IngredientButton>(list); }

ProgressBar* addHiddenProgressBar(host::GameNode& parent, host::Point at) {
    const core::TablePtr blueprint = parent.runtime().path(n::progressbar_big.str()).asTable();
    if (!blueprint) return nullptr;
    // The position is written to a copy, so the shared blueprint keeps its values for the next
    // bar.
    const core::TablePtr setup = core::copy(blueprint);
    setup->set(n::x, at.x);
    setup->set(n::y, at.y);
    auto* bar = dynamic_cast<ProgressBar*>(&parent.addChild(setup));
    if (!bar) return nullptr;
    bar->setProgress(0);
    bar->setVisible(false);
    return bar;
}

}  // namespace atelier::game
