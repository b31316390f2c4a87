/*
 * Turns a timer's step changes into particle effects. At level start the three ids are resolved
 * into a table keyed by step; each progress call then compares its step with the last one seen,
 * stops the old effect and plays the new.
 */
#include "game/products/TimerParticleVisualisation.hpp"

#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/products/productNames.hpp"
#include "game/products/timerHelpers.hpp"

namespace atelier::game {

namespace n = productNames;
using core::Value;
using core::Values;

void TimerParticleVisualisation::onLevelInitialized() {
    const core::TablePtr steps = core::Table::make();
    int step = 1;
    for (const Value* id : {&waitID, &availableID, &cooldownID}) {
        if (const Value object = levelSprite(runtime(), *id); object.asObject()) steps->set(step, object);
        // Counts on even when an id finds no sprite, so the keys keep to the timer's steps:
        // without an available object, cooldown is still 3.
        ++step;
    }
    particleSteps = Value(steps);
}

core::Object* TimerParticleVisualisation::particleOf(int step) const {
    const core::TablePtr& steps = particleSteps.asTable();
    return steps ? core::fieldOf(steps->get(step), n::particle).asObject() : nullptr;
}

void TimerParticleVisualisation::updateProgress(double /*totalFraction*/, double /*overallStepFraction*/, int step, double /*stepProgress*/) {
    // Without this return, each progress call within a step would stop the effect and play it
    // again.
    if (step == currentStep) return;
    // Step 0 has no entry, so a change from 0 to 1 only plays.
    core::callIfBound(particleOf(currentStep), n::stop);
    core::callIfBound(particleOf(step), n::play);
    currentStep = step;
}

void TimerParticleVisualisation::bind(core::ClassBuilder<TimerParticleVisualisation>& b) {
    using T = TimerParticleVisualisation;
    b.field<&T::waitID>("waitID");
    b.field<&T::availableID>("availableID");
    b.field<&T::cooldownID>("cooldownID");
    b.field<&T::particleSteps>("particleSteps");
    b.field<&T::currentStep>("currentStep");
    b.method<&T::onLevelInitialized>("onLevelInitialized");
}

}  // namespace atelier::game
