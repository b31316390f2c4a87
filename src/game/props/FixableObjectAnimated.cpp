/*
 * Adds animations to the breaking, repair and fixing of the base object. Each override lets the
 * base act first and then starts an animation through the global task system. During work, the
 * repair share is compared with a rising threshold, and fractionCount and nextFractionAnimation
 * must move together to keep animation and threshold matched.
 */
#include "game/props/FixableObjectAnimated.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/props/propNames.hpp"

namespace atelier::game {

namespace n = propNames;
using core::Value;

void FixableObjectAnimated::init(const core::TablePtr& setup) {
    FixableObject::init(setup);
    if (!fractionAnimations.isTable()) fractionAnimations = core::Table::make();
    const std::size_t count = fractionAnimationCount();
    // The whole is split evenly: 4 animations give a step of 0.25 and thresholds at 0.25, 0.5,
    // 0.75 and 1. An empty list gets a step of 1 and avoids the division by zero.
    fractionAnimationFraction = count > 0 ? 1.0 / static_cast<double>(count) : 1;
    nextFractionAnimation = fractionAnimationFraction;
    fractionCount = 1;
}

std::size_t FixableObjectAnimated::fractionAnimationCount() const {
    const core::TablePtr list = fractionAnimations.asTable();
    return list ? list->length() : 0;
}

void FixableObjectAnimated::play(const Value& id) {
    if (id.isNil()) return;
    core::callIfBound(runtime().global(n::taskSystem), n::createAnimation, {id});
}

void FixableObjectAnimated::onBreak() {
    FixableObject::onBreak();
    play(breakAnimation);
}

void FixableObjectAnimated::onFix() {
    FixableObject::onFix();
    play(fixedAnimation);
}

bool FixableObjectAnimated::onWorkUpdate(const Value& task, double dt) {
    const bool done = FixableObject::onWorkUpdate(task, dt);
    // The share is taken from progress itself, since the base sets fraction to 1 for an object
    // that is not broken.
    const double f = fixDuration > 0 ? std::min(1.0, progress / fixDuration) : 1.0;
    core::callIfBound(event, n::setProgress, {f});
    const std::size_t count = fractionAnimationCount();
    // One a tick at most; the counters never go back, so each plays once.
    if (f >= nextFractionAnimation && fractionCount <= static_cast<double>(count)) {
        // The list counts from 1, as fractionCount does. The test against count also guards the
        // table access, because a missing list has count 0 and never gets here.
        play(fractionAnimations.asTable()->get(static_cast<std::int64_t>(fractionCount)));
        fractionCount += 1;
        nextFractionAnimation += fractionAnimationFraction;
    }
    return done;
}

void FixableObjectAnimated::bind(core::ClassBuilder<FixableObjectAnimated>& b) {
    using T = FixableObjectAnimated;
    b.field<&T::breakAnimation>("breakAnimation");
    b.field<&T::fractionAnimations>("fractionAnimations");
    b.field<&T::fixedAnimation>("fixedAnimation");
    b.field<&T::fractionAnimationFraction>("fractionAnimationFraction");
    b.field<&T::nextFractionAnimation>("nextFractionAnimation");
    b.field<&T::fractionCount>("fractionCount");
}

}  // namespace atelier::game
