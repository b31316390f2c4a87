#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the tutorial levels' modules read and call by name, interned once.
namespace atelier::game::tutorialNames {
using namespace game::keys;
using core::Name;

// the tutorials, by their ids in the player's seen-list
extern const Name day1;
extern const Name boostTutorial;
extern const Name autorestockerTutorial;

// the level's keys and operations
extern const Name tutorialSteps;
extern const Name tutorialBeforeShiftStart;
extern const Name repeatableTutorial;
extern const Name endTutorialStep;
extern const Name createTargetHint;
extern const Name activateBooster;

// layout objects
extern const Name s1r;

}  // namespace atelier::game::tutorialNames
