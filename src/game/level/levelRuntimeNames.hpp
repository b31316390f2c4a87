#pragma once

#include "core/Str.hpp"

// Names the level runtime reads and binds, interned once.
namespace atelier::game::levelNames {
using core::Name;
inline const Name player{"player"};
inline const Name difficultyFrac{"difficultyFrac"};
inline const Name metaDifficultyFrac{"metaDifficultyFrac"};
inline const Name skipAllStory{"skipAllStory"};
inline const Name SKIP_STORY{"SKIP_STORY"};
inline const Name musicMoodString{"musicMoodString"};
}  // namespace atelier::game::levelNames
