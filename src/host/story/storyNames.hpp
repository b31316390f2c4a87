#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the engine's story side reads from animation entries, level specs and globals.
namespace atelier::host::storyNames {
using namespace host::keys;
using core::Name;
// globals
inline const Name animationsDesc{"animationsDesc"};
inline const Name animationsList{"animationsList"};
// animation entries
inline const Name list{"list"};
inline const Name tree{"tree"};
inline const Name taskEnabled{"taskEnabled"};
// story mode
inline const Name storyStage{"storyStage"};
inline const Name StoryStage{"StoryStage"};
inline const Name storyBars{"storyBars"};
inline const Name storyBarsDuration{"storyBarsDuration"};
inline const Name clickToContinue{"clickToContinue"};
inline const Name inStory{"inStory"};
inline const Name startStory{"startStory"};
inline const Name endStory{"endStory"};
inline const Name showClickToContinue{"showClickToContinue"};
inline const Name hideClickToContinue{"hideClickToContinue"};
// focus and consciences
inline const Name StorySlot{"StorySlot"};
inline const Name FocusLayer{"FocusLayer"};
inline const Name focusLayer{"focusLayer"};
inline const Name getFocusLayer{"getFocusLayer"};
inline const Name focusHide{"focusHide"};
inline const Name spawnConscience{"spawnConscience"};
inline const Name removeConscience{"removeConscience"};
inline const Name conscienceLeaves{"conscienceLeaves"};
inline const Name baseAnimation{"baseAnimation"};
inline const Name defaultAnimation{"defaultAnimation"};
}  // namespace atelier::host::storyNames
