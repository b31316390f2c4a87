#pragma once

#include "game/products/TimerVisualisation.hpp"

namespace atelier::game {

// A timer display made of three particle objects of the level, one per step of the timer
// (`waitID`, `availableID`, `cooldownID`): the step's particle plays, the previous one stops.
// A stopped timer leaves the last step's particle playing until the next step change.
class TimerParticleVisualisation : public TimerVisualisation {
public:
    using TimerVisualisation::TimerVisualisation;

    void onLevelInitialized();
    void updateProgress(double totalFraction, double overallStepFraction, int step, double stepProgress) override;

    static void bind(core::ClassBuilder<TimerParticleVisualisation>& b);

    core::Value waitID;
    core::Value availableID;
    core::Value cooldownID;
    core::Value particleSteps;
    int currentStep = 0;

private:
    // The particle effect of a step's object, or null.
    core::Object* particleOf(int step) const;
};

}  // namespace atelier::game
