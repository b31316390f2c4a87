#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the tutorial levels' modules read and call by name, interned once.
namespace atelier::game::tutorialNames {
using namespace game::keys;
using core::Name;

// the tutorials, by their ids in the player's seen-list
inline const Name day1{"day1"};
inline const Name boostTutorial{"boostTutorial"};
inline const Name autorestockerTutorial{"autorestockerTutorial"};

// the level's keys and operations
inline const Name tutorialSteps{"tutorialSteps"};
inline const Name tutorialBeforeShiftStart{"tutorialBeforeShiftStart"};
inline const Name repeatableTutorial{"repeatableTutorial"};
inline const Name endTutorialStep{"endTutorialStep"};
inline const Name createTargetHint{"createTargetHint"};
inline const Name activateBooster{"activateBooster"};

// layout objects
inline const Name s1r{"s1r"};

// the steps' keys
inline const Name value{"value"};
}  // namespace atelier::game::tutorialNames
