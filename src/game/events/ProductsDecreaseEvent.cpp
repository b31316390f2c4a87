/*
 * Runs a waiting and shaking cycle over the sources named in products. onEventTick counts
 * waitTimer_ down and calls choose, which picks a source, notes its place in home_ and sets state
 * to 1; ticks then go to shake until dropTimer_ runs out and drop takes one from the stock. drop
 * and stopShaking both return the source to home_.
 */
#include "game/events/ProductsDecreaseEvent.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "game/events/WatchedFields.hpp"
#include "game/events/eventNames.hpp"
#include "host/level/levelLog.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/level/Level.hpp"
#include "host/products/IngredientButton.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

void ProductsDecreaseEvent::init(const core::TablePtr& desc) {
    defaultUndecidedSteps(desc, host::UndecidedSteps::Won);
    host::Point p;
    if (!shakeOffset.isNil() && !host::pointFromValue(shakeOffset, p)) {
        throw core::Error("ProductsDecreaseEvent: shakeOffset must be a point {x, y}, got " + shakeOffset.describe());
    }
    // Signs are dropped because shake draws from minus the offset to plus the offset: {-8, 3}
    // becomes 8 and 3. A nil shakeOffset keeps the default of 5 and 5.
    if (!shakeOffset.isNil()) offset_ = host::Point{std::abs(p.x), std::abs(p.y)};
    waitTimer_ = waitingTime;
    dropTimer_ = dropTime;
}

void ProductsDecreaseEvent::onEventInitialize() {
    const std::vector<core::Str> names = namesOf(products);
    runtime().assertion(!names.empty(), "ProductsDecreaseEvent need at least 1 products");
    const host::Level* level = host::Level::current(runtime());
    for (const core::Str& name : names) {
        auto* source = level ? dynamic_cast<host::IngredientButton*>(level->getObject(name)) : nullptr;
        runtime().assertion(source != nullptr, "one of products dont exist on level");
        if (!source) continue;
        sources_.push_back(source->ref());
        // Ids count from 1 over the sources found, so a name without a source uses up no number.
        source->set(n::eventId, static_cast<double>(sources_.size()));
    }
}

host::IngredientButton* ProductsDecreaseEvent::shaking() const { return state == 1 ? current_.as<host::IngredientButton>() : nullptr; }

void ProductsDecreaseEvent::choose() {
    std::vector<host::IngredientButton*> stocked;
    for (const core::ObjectRef& ref : sources_) {
        if (auto* s = ref.as<host::IngredientButton>(); s && s->stock > 0) stocked.push_back(s);
    }
    // With no stock anywhere the state stays waiting, and the next try comes after another
    // waitingTime.
    if (stocked.empty()) return;
    host::IngredientButton* chosen = stocked.front();
    // A lone stocked source may be chosen twice running, since drawing again for a different one
    // would never end. Otherwise draws repeat until the source is not the last one; for three
    // sources, 1 to 3 become places 0 to 2.
    if (stocked.size() > 1) {
        const auto count = static_cast<std::int64_t>(stocked.size());
        do {
            chosen = stocked[static_cast<std::size_t>(runtime().random().between(1, count) - 1)];
        } while (chosen == last_.get());
    }
    current_ = chosen->ref();
    host::levelLog(runtime(), "event", "shakes", chosen->name().str());
    home_ = chosen->position();
    state = 1;
    dropTimer_ = dropTime;
    shakeClock_ = 0;
}

void ProductsDecreaseEvent::shake(double dt) {
    host::IngredientButton* source = shaking();
    // The source is gone in mid-shake: back to waiting, with nothing dropped.
    if (!source) {
        state = 0;
        return;
    }
    dropTimer_ -= dt;
    shakeClock_ += dt;
    if (dropTimer_ < 0) {
        drop();
        return;
    }
    // Moves come every 50 ms whatever the tick length: a tick of 120 ms on a clock at 0 makes two
    // moves and leaves 20 for the next.
    while (shakeClock_ >= kShakeStepMs) {
        shakeClock_ -= kShakeStepMs;
        // Grows from 0 to 1 over the shake: with dropTime 5000 and 4000 left it is 0.2, so an
        // offset of 5 moves the source by at most 1. A dropTime of 0 would divide by zero, so it
        // gets the full shake.
        const double k = dropTime > 0 ? 1 - dropTimer_ / dropTime : 1;
        const auto ox = static_cast<std::int64_t>(offset_.x);
        const auto oy = static_cast<std::int64_t>(offset_.y);
        // Each move is laid on home_ and not on the present position, so the moves do not add up
        // and carry the source away.
        source->setPosition({home_.x + static_cast<double>(runtime().random().between(-ox, ox)) * k,
                             home_.y + static_cast<double>(runtime().random().between(-oy, oy)) * k});
    }
}

void ProductsDecreaseEvent::drop() {
    // Asked before state is reset, because shaking() gives null outside state 1.
    host::IngredientButton* source = shaking();
    state = 0;
    dropTimer_ = dropTime;
    if (!source) return;
    // Noted even when the stock turns out empty, so the next choice avoids this source either way.
    last_ = source->ref();
    // The player may have taken the last one during the shake: nothing is left to lose then.
    if (source->stock > 0) {
        source->decStock(true);
        host::levelLog(runtime(), "event", "stockLost", source->name().str() + ": " + std::to_string(source->stock) + " left");
    }
    source->setPosition(home_);
    if (dropSound.isString()) animate(*source, {core::Table::of({{n::sound, dropSound}})});
}

void ProductsDecreaseEvent::stopShaking() {
    if (host::IngredientButton* source = shaking()) source->setPosition(home_);
    state = 0;
}

void ProductsDecreaseEvent::onEventTick(double dt) {
    if (state == 1) {
        shake(dt);
        return;
    }
    waitTimer_ -= dt;
    if (waitTimer_ > 0) return;
    // Refilled before the shake, during which it does not run. With the default times a source is
    // chosen about every 6000 ms.
    waitTimer_ = waitingTime;
    choose();
}

void ProductsDecreaseEvent::onEventEnded() { stopShaking(); }

void ProductsDecreaseEvent::bind(core::ClassBuilder<ProductsDecreaseEvent>& b) {
    using T = ProductsDecreaseEvent;
    b.field<&T::products>("products");
    b.field<&T::waitingTime>("waitingTime");
    b.field<&T::dropTime>("dropTime");
    b.field<&T::shakeOffset>("shakeOffset");
    b.field<&T::dropSound>("dropSound");
    b.field<&T::state>("state");
    b.method<&T::onEventInitialize>("onEventInitialize");
    b.method<&T::onEventTick>("onEventTick");
    b.method<&T::onEventEnded>("onEventEnded");
}

}  // namespace atelier::game
