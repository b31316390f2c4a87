#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the remote-service status pieces read and the globals they make themselves known by.
namespace atelier::game::restLayerNames {
using namespace game::keys;
using core::Name;
extern const Name animationCycleDuration;
extern const Name animationSpeed;
extern const Name Background;
extern const Name button_continue;
extern const Name ConnectionNotification;
extern const Name reset;
extern const Name RestLayerConnectionFailDialogInstance;
extern const Name RestLayerConnectionStatusInstance;
}  // namespace atelier::game::restLayerNames
