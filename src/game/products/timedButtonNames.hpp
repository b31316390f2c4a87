/*
 * Collects the texts that the timed buttons and their displays share, so that both sides agree on
 * the spelling of a field or operation. The constants are inline and exist once for the files that
 * include the header. Names not declared here come from game::keys. The class names and several
 * timer names are defined in productNames as well, and the texts in both places have to stay
 * equal.
 */
#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the timed product buttons and their timer displays read and bind, interned once.
namespace atelier::game::timedButtonNames {
using namespace game::keys;
using core::Name;

// classes
inline const Name TimedIngredientButton{"TimedIngredientButton"};
inline const Name TimerVisualisation{"TimerVisualisation"};
inline const Name TimerDisk{"TimerDisk"};
inline const Name TimerParticleVisualisation{"TimerParticleVisualisation"};

// button fields
inline const Name stepEmpty{"stepEmpty"};
inline const Name stepWait{"stepWait"};
// This key says Available, while the third of the appearance keys below says ready; the spellings
// cannot be derived from one another.
inline const Name stepAvailable{"stepAvailable"};
inline const Name stepCooldown{"stepCooldown"};
inline const Name waitTime{"waitTime"};
inline const Name availableTime{"availableTime"};
inline const Name cooldownTime{"cooldownTime"};
// Inside this namespace a plain time means this constant and not the C library function.
inline const Name time{"time"};
inline const Name stepFraction{"stepFraction"};
inline const Name currentStep{"currentStep"};
// Running, paused and ready are three separate keys, not values of one field.
inline const Name timerRunning{"timerRunning"};
inline const Name timerPaused{"timerPaused"};
inline const Name timerReady{"timerReady"};
inline const Name loopAnimation{"loopAnimation"};
inline const Name timeVisualisationNames{"timeVisualisationNames"};
inline const Name timeVisualisations{"timeVisualisations"};
inline const Name startSound{"startSound"};
inline const Name readySound{"readySound"};
inline const Name cooldownSound{"cooldownSound"};
inline const Name emptyAppearance{"emptyAppearance"};
inline const Name waitAppearance{"waitAppearance"};
inline const Name readyAppearance{"readyAppearance"};
inline const Name cooldownAppearance{"cooldownAppearance"};
inline const Name startTimerOnCommit{"startTimerOnCommit"};

// button operations
inline const Name calcTotalTime{"calcTotalTime"};
// The call that a stock delivery makes on a button when the thrown copy lands.
inline const Name onReceiveNotifyCommit{"onReceiveNotifyCommit"};
inline const Name setClickable{"setClickable"};
// The plural is right for this operation; the field above is stepFraction, in the singular.
inline const Name updateFractions{"updateFractions"};
inline const Name setStep{"setStep"};
inline const Name updateStepState{"updateStepState"};
inline const Name startTimer{"startTimer"};
inline const Name stopTimer{"stopTimer"};
inline const Name eventDecay{"eventDecay"};

// display fields and operations
inline const Name timer{"timer"};
inline const Name waitID{"waitID"};
inline const Name availableID{"availableID"};
inline const Name cooldownID{"cooldownID"};
inline const Name particleSteps{"particleSteps"};
inline const Name updateProgress{"updateProgress"};

// elsewhere in the level
inline const Name blueprints{"blueprints"};
// One key with an underscore in it, separate from blueprints above; neither text contains a dotted
// path.
inline const Name coffee_timer{"coffee_timer"};
inline const Name storyFadeAlpha{"storyFadeAlpha"};
}  // namespace atelier::game::timedButtonNames
