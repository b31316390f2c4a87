/*
 * Runs the life of a booster: ready, active, cooling down, or used up when no stock remains.
 * Activation takes one from the player's stock, ticks add elapsed milliseconds to `progress`, and
 * the end of the active time leads into a cooldown or, with the stock gone, to used up. `progress`
 * counts active time or cooldown time depending on `currentState`, so the two must be read and
 * changed together. A new state is set and logged before the hooks run, which lets a hook read it.
 */
#include "game/boosts/Boost.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/boosts/boostNames.hpp"
#include "host/Log.hpp"
#include "host/level/levelLog.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = boostNames;
using core::Value;

namespace {

const char* stateName(int state) {
    switch (state) {
        case Boost::stateActive: return "fired";
        case Boost::stateCooldown: return "cooling";
        case Boost::stateUsedUp: return "usedUp";
        default: return "ready";
    }
}

// Rounds to a tenth of a second: 1234 ms gives round(12.34) = 12, then 1.2 s.
std::string seconds(double ms) { return core::numberToString(std::round(ms / 100) / 10) + " s"; }

}  // namespace

Boost::Boost(core::Runtime& rt, core::ClassInfo* cls) : core::Object(rt, cls) {}

// Read from the global on each call, so switching it during a level takes effect at once.
bool Boost::infinite() const { return runtime().global(n::isInfiniteBoosts).truthy(); }

std::int64_t Boost::getAmount() const {
    const auto* player = runtime().global(n::player).as<host::Player>();
    // Without a player the stock reads as 0, which makes the booster used up unless boosters are
    // infinite.
    return player ? player->getBoostAmount(Value(boostType)) : 0;
}

void Boost::setAmount(std::int64_t n) {
    if (auto* player = runtime().global(n::player).as<host::Player>()) player->setBoostAmount(Value(boostType), n);
}

void Boost::note(int before, const char* why) {
    // An unchanged state is not logged, except cooling, where the time left may have grown.
    // Callers must pass the state from before the change and call this after the times and stock
    // are updated, since the text reads them.
    if (currentState == before && currentState != stateCooldown) return;
    std::string detail = boostType.str();
    if (currentState == stateActive) detail += " for " + seconds(duration) + ", " + std::to_string(getAmount()) + " left";
    if (currentState == stateCooldown) detail += ", ready in " + seconds(currentCooldown - progress);
    if (why) detail += std::string(" (") + why + ")";
    host::levelLog(runtime(), "booster", stateName(currentState), detail);
}

void Boost::onInit() {
    // A booster left active or cooling when the last level ended starts this one afresh.
    progress = 0;
    currentCooldown = 0;
    // Stock alone decides the starting state. A booster still active from the last level gets no
    // `deactivationEffect` here, and `onStateChanged` is called even when the state is the same as
    // before.
    currentState = outOfStock() ? stateUsedUp : stateReady;
    host::levelLog(runtime(), "booster", "offered", boostType.str() + ", " + std::string(stateName(currentState)) + ", " +
                                                      std::to_string(getAmount()) + " held");
    ops::onStateChanged(*this);
}

// A value of the wrong type is ignored like a missing one. `currentState` is not worked out again
// here, so stock meant to make a used-up booster ready at level start must be given before
// `onInit`.
void Boost::setValues(const Value& value, const Value& activeMs, const Value& cooldownMs, const Value& stock, const Value& icon) {
    if (value.isNumber()) boostValue = value.asNumber();
    if (activeMs.isNumber()) duration = activeMs.asNumber();
    if (cooldownMs.isNumber()) cooldown = cooldownMs.asNumber();
    // A level's amount is what the player has at least: it never takes away boosters bought.
    if (stock.isNumber()) setAmount(std::max(getAmount(), stock.asInt()));
    if (icon.isString()) iconPath = icon.asStr();
}

void Boost::activate() {
    // Only a used-up booster is refused. Calling this on an active one restarts its time and,
    // unless boosters are infinite, takes another from the stock, so the caller has to check
    // readiness.
    if (currentState == stateUsedUp) return;
    const int before = currentState;
    progress = 0;
    if (!infinite()) {
        // Taken before the log line, which reports the amount left. Infinite boosters neither use
        // stock nor count towards the achievement.
        removeAmount(1);
        core::Object* player = runtime().global(n::player).asObject();
        core::callIfBound(player ? player->get(n::achievementManager) : Value(), n::addProgress, {n::UseBoosters});
    }
    currentState = stateActive;
    note(before);
    ops::activationEffect(*this);
    ops::onStateChanged(*this);
}

void Boost::endOrLengthen(double m) {
    // Checked first, so after the last booster has run its time there is no cooldown, only the
    // used-up state.
    if (outOfStock()) {
        progress = 0;
        currentCooldown = 0;
        currentState = stateUsedUp;
        return;
    }
    // Zero means no cooldown is running, which is why `onInit` and `tick` reset it.
    if (currentCooldown == 0) {
        currentCooldown = cooldown * m;
        progress = 0;
    } else {
        // The time left grows by m of itself; what has run gives way first.
        const double grow = (currentCooldown - progress) * m;
        // With 5000 ms in total, 3000 run and m = 0.5, 2000 are left and grow is 1000: `progress`
        // drops to 2000, leaving 3000. With only 1000 run, 4000 are left and grow is 2000: the
        // total rises to 6000 and `progress` to 0, leaving 6000. Both times the wait is 1.5 times
        // what was left.
        if (progress >= grow) {
            progress -= grow;
        } else {
            currentCooldown += grow - progress;
            progress = 0;
        }
    }
    currentState = stateCooldown;
}

void Boost::deactivate(double m) {
    const int before = currentState;
    endOrLengthen(m);
    note(before);
    // The effect is undone only if it was running; lengthening a cooldown reaches this point too
    // and must not trigger it.
    if (before == stateActive) ops::deactivationEffect(*this);
    if (currentState != before) ops::onStateChanged(*this);
}

void Boost::takeSharedCooldown() {
    const int before = currentState;
    if (before == stateReady) {
        endOrLengthen(1);
        // With a 5000 ms cooldown and a modifier of 0.5, 2500 ms count as run and 2500 remain. A
        // larger modifier shortens this wait but lengthens that of a booster already cooling. If
        // the stock was gone, `currentCooldown` is 0 and so is `progress`.
        progress = currentCooldown * externalBoostsCooldownModifier;
    } else if (before == stateCooldown) {
        endOrLengthen(externalBoostsCooldownModifier);
    } else {
        // Active and used-up boosters are left untouched by another one's firing.
        return;
    }
    note(before, "shared");
    if (currentState != before) ops::onStateChanged(*this);
}

void Boost::tick(double dt) {
    if (currentState == stateActive) {
        progress += dt;
        // Time beyond `duration` is dropped: at 9990 of 10000 ms, a tick of 16 ends the active
        // time and the cooldown starts from 0. It begins to count on the next tick, as the cooling
        // branch is skipped in this one.
        if (progress >= duration) deactivate(1);
    } else if (currentState == stateCooldown) {
        progress += dt;
        if (progress >= currentCooldown) {
            progress = 0;
            currentCooldown = 0;
            currentState = stateReady;
            note(stateCooldown);
            ops::onStateChanged(*this);
        }
    }
    // Runs in every state, after any change made by this tick.
    ops::boostOnTick(*this);
}

double Boost::getProgressFraction() const {
    double f = 0;
    // Ready and used-up boosters give 0. The checks for a positive length avoid dividing by zero
    // when a duration or cooldown is 0.
    if (currentState == stateCooldown && currentCooldown > 0) f = progress / currentCooldown;
    if (currentState == stateActive && duration > 0) f = progress / duration;
    return std::clamp(f, 0.0, 1.0);
}

bool Boost::isReady() { return currentState == stateReady; }

void Boost::activationEffect() { runtime().service<host::Log>().record("log", "BOOST ACTIVATION EFFECT NOT IMPLEMENTED"); }
void Boost::deactivationEffect() { runtime().service<host::Log>().record("log", "BOOST DEACTIVATION EFFECT NOT IMPLEMENTED"); }

namespace {

core::Values deactivateFromData(Boost& b, const core::Values& a) {
    // Without an argument m is 1: an active booster gets its normal cooldown, while a cooling one
    // has its time left doubled.
    b.deactivate(core::arg(a, 0).asNumber(1));
    return {};
}

// The five values of `setValues`, each optional.
core::Values setValuesFromData(Boost& b, const core::Values& a) {
    b.setValues(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2), core::arg(a, 3), core::arg(a, 4));
    return {};
}

}  // namespace

void Boost::bind(core::ClassBuilder<Boost>& b) {
    using T = Boost;
    b.constant("stateReady", stateReady);
    b.constant("stateActive", stateActive);
    b.constant("stateCooldown", stateCooldown);
    b.constant("stateUsedUp", stateUsedUp);
    b.field<&T::boostType>("boostType");
    b.field<&T::boostValue>("boostValue");
    b.field<&T::duration>("duration");
    b.field<&T::cooldown>("cooldown");
    b.field<&T::maxAmount>("maxAmount");
    b.field<&T::price>("price");
    b.field<&T::iconPath>("iconPath");
    b.field<&T::externalBoostsCooldownModifier>("externalBoostsCooldownModifier");
    b.field<&T::currentState>("currentState");
    b.field<&T::progress>("progress");
    b.field<&T::currentCooldown>("currentCooldown");
    b.field<&T::button>("button");
    b.method<&T::onInit>("onInit");
    // Bound raw, as `deactivate` is below, so that the wrapper gets the whole argument list and
    // can deal with missing values.
    b.rawMethod<&setValuesFromData>("setValues");
    b.method<&T::activate>("activate");
    b.rawMethod<&deactivateFromData>("deactivate");
    b.method<&T::takeSharedCooldown>("takeSharedCooldown");
    b.method<&T::tick>("tick");
    b.method<&T::getProgressFraction>("getProgressFraction");
    // The class calls its effect, tick and state hooks through these same ops instead of calling
    // the virtual methods directly, so a hook replaced on one booster is the one that runs.
    b.op(ops::activationEffect);
    b.op(ops::deactivationEffect);
    b.op(ops::boostOnTick);
    b.op(ops::isReady);
    b.op(ops::onStateChanged);
    b.method<&T::getAmount>("getAmount");
    b.method<&T::setAmount>("setAmount");
    b.method<&T::addAmount>("addAmount");
    b.method<&T::removeAmount>("removeAmount");
    b.method<&T::getNameTextID>("getNameTextID");
    b.method<&T::getDescriptionTextID>("getDescriptionTextID");
}

}  // namespace atelier::game
