/*
 * Takes the last product off the level's default tray on a repeating timer. onEventInitialize
 * finds the tray, and onEventTick clears the hero's current ingredients, drops the product and
 * makes the tray blink. dropLastProduct and blinkTray work only on the tray they are given and
 * need nothing from the event.
 */
#include "game/events/ProductsFallFromTrayEvent.hpp"

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/level/Level.hpp"
#include "host/products/Product.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void dropLastProduct(host::Tray& tray) {
    const std::vector<host::Product*> products = tray.products();
    // back() on an empty list is undefined, so an empty tray is left alone.
    if (!products.empty()) tray.destroyProduct(Value(products.back()));
}

void blinkTray(host::Tray& tray, const Value& sound) {
    tray.doBlink(true);
    if (sound.isString()) animate(tray, {core::Table::of({{n::sound, sound}})});
}

void ProductsFallFromTrayEvent::init(const core::TablePtr& desc) {
    // At 0 the refill in onEventTick would add nothing and a product would fall on every tick. The
    // negated comparison refuses NaN too.
    if (!(fallTime > 0)) throw core::Error("ProductsFallFromTrayEvent: fallTime must be above 0, got " + core::numberToString(fallTime));
    defaultUndecidedSteps(desc, host::UndecidedSteps::Won);
    timer_ = fallTime;
}

void ProductsFallFromTrayEvent::onEventInitialize() {
    const host::Level* level = host::Level::current(runtime());
    host::Tray* found = level ? level->getDefaultTray() : nullptr;
    runtime().assertion(found != nullptr, "using tray event but level dont have any");
    tray = found ? Value(found) : Value();
}

void ProductsFallFromTrayEvent::onEventTick(double dt) {
    auto* t = tray.as<host::Tray>();
    if (!t) return;
    timer_ -= dt;
    if (timer_ > 0) return;
    // Added and not assigned, so a late tick does not shift the rhythm: at -30 a fallTime of 10000
    // gives 9970.
    timer_ += fallTime;
    // The timer is already refilled, so an empty tray uses up its turn and a product put on
    // afterwards waits for the next one.
    if (t->products().empty()) return;
    // A compound in the making goes with the fall.
    t->clearCurrentIngredients(runtime().global(n::hero));
    // The name is logged first, because the product is destroyed in the next step.
    host::levelLog(runtime(), "event", "productFalls", t->products().back()->name().str());
    dropLastProduct(*t);
    blinkTray(*t, fallSound);
}

void ProductsFallFromTrayEvent::bind(core::ClassBuilder<ProductsFallFromTrayEvent>& b) {
    using T = ProductsFallFromTrayEvent;
    b.field<&T::fallTime>("fallTime");
    b.field<&T::fallSound>("fallSound");
    b.field<&T::tray>("tray");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
}

}  // namespace atelier::game
