#include "game/products/TimerParticleVisualisation.hpp"

#include "game/level/levelHelpers.hpp"
#include "game/products/timedButtonNames.hpp"
#include "game/products/timerHelpers.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = timedButtonNames;
using core::Value;
using core::Values;

void TimerParticleVisualisation::onLevelInitialized() {
    const core::TablePtr steps = core::Table::make();
    int step = 1;
    for (const Value* id : {&waitID, &availableID, &cooldownID}) {
        if (const Value object = levelSprite(runtime(), *id); object.asObject()) steps->set(Value(step), object);
        ++step;
    }
    particleSteps = Value(steps);
}

core::Object* TimerParticleVisualisation::particleOf(int step) const {
    const core::TablePtr& steps = particleSteps.asTable();
    return steps ? fieldOf(steps->get(Value(step)), n::particle).asObject() : nullptr;
}

void TimerParticleVisualisation::updateProgress(double /*totalFraction*/, double /*overallStepFraction*/, int step, double /*stepProgress*/) {
    if (step == currentStep) return;
    host::askHook(particleOf(currentStep), n::stop);
    host::askHook(particleOf(step), n::play);
    currentStep = step;
}

void TimerParticleVisualisation::bind(core::ClassBuilder<TimerParticleVisualisation>& b) {
    using T = TimerParticleVisualisation;
    b.field(n::waitID, &T::waitID);
    b.field(n::availableID, &T::availableID);
    b.field(n::cooldownID, &T::cooldownID);
    b.field(n::particleSteps, &T::particleSteps);
    b.field(n::currentStep, &T::currentStep);
    b.method(n::onLevelInitialized, &T::onLevelInitialized);
}

}  // namespace atelier::game
