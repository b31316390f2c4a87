/*
 * Shrinks the level's tray on a countdown and counts in slotsLost what it took, so that the end of
 * the event can give back the same number. init fills the first countdown, and ticks do nothing
 * until onEventInitialize has found a tray.
 */
#include "game/events/TrayEvent.hpp"

#include "core/Runtime.hpp"
#include "game/events/ProductsFallFromTrayEvent.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/Level.hpp"
#include "host/products/Tray.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void TrayEvent::init(const core::TablePtr& desc) {
    if (!(breakTime > 0)) throw core::Error("TrayEvent: breakTime must be above 0, got " + core::numberToString(breakTime));
    defaultUndecidedSteps(desc, host::UndecidedSteps::Won);
    timer_ = breakTime;
}

void TrayEvent::onEventInitialize() {
    const host::Level* level = host::Level::current(runtime());
    host::Tray* found = level ? level->getDefaultTray() : nullptr;
    tray = found ? Value(found) : Value();
}

void TrayEvent::onEventTick(double dt) {
    auto* t = tray.as<host::Tray>();
    if (!t) return;
    // With minBreakLevel 1 and the extra place the floor is 2. At the floor the method returns
    // before the countdown, which stands still until the tray is larger again.
    const double floor = minBreakLevel + (t->hasExtraBoosterPlace ? 1 : 0);
    if (floor >= t->maxSize) return;
    timer_ -= dt;
    if (timer_ > 0) return;
    // Adding the interval instead of setting it keeps the overshoot: 5 ms left and a dt of 16 give
    // -11, and the next slot goes after 9989 ms.
    timer_ += breakTime;
    t->maxSize -= 1;
    ++slotsLost;
    host::levelLog(runtime(), "event", "traySlotLost", std::to_string(t->maxSize) + " left");
    // Compared with the size after the loss, so a full tray drops a product and one with a free
    // slot keeps them all.
    if (static_cast<int>(t->products().size()) > t->maxSize) dropLastProduct(*t);
    blinkTray(*t, breakSound);
}

void TrayEvent::onEventEnded() {
    auto* t = tray.as<host::Tray>();
    if (t && slotsLost > 0) {
        // Adds the lost slots instead of restoring a remembered size, which keeps changes made to
        // maxSize by others meanwhile.
        t->maxSize += slotsLost;
        host::levelLog(runtime(), "event", "undone", "the tray has " + std::to_string(t->maxSize) + " places again");
    }
    slotsLost = 0;
}

void TrayEvent::bind(core::ClassBuilder<TrayEvent>& b) {
    using T = TrayEvent;
    b.field<&T::breakTime>("breakTime");
    b.field<&T::minBreakLevel>("minBreakLevel");
    b.field<&T::breakSound>("breakSound");
    b.field<&T::tray>("tray");
    b.field<&T::slotsLost>("slotsLost");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
