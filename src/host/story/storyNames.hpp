#pragma once

#include "core/Str.hpp"
#include "host/keys.hpp"

// Names the engine's story side reads from animation entries, level specs and globals.
namespace atelier::host::storyNames {
using namespace host::keys;
using core::Name;
// globals
extern const Name animationsDesc;
extern const Name animationsList;
// animation entries
extern const Name list;
extern const Name tree;
extern const Name taskEnabled;
// story mode
extern const Name storyStage;
extern const Name StoryStage;
extern const Name storyBars;
extern const Name storyBarsDuration;
extern const Name clickToContinue;
extern const Name inStory;
extern const Name startStory;
extern const Name endStory;
extern const Name showClickToContinue;
extern const Name hideClickToContinue;
// focus and consciences
extern const Name StorySlot;
extern const Name FocusLayer;
extern const Name focusLayer;
extern const Name getFocusLayer;
extern const Name focusHide;
extern const Name spawnConscience;
extern const Name removeConscience;
extern const Name conscienceLeaves;
extern const Name baseAnimation;
extern const Name defaultAnimation;
}  // namespace atelier::host::storyNames
