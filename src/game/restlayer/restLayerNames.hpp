#pragma once

#include "core/Str.hpp"
#include "game/keys.hpp"

// Names the remote-service status pieces read and the globals they make themselves known by.
namespace atelier::game::restLayerNames {
using namespace game::keys;
using core::Name;
inline const Name animationCycleDuration{"animationCycleDuration"};
inline const Name animationSpeed{"animationSpeed"};
inline const Name Background{"Background"};
inline const Name button_continue{"button_continue"};
inline const Name ConnectionNotification{"ConnectionNotification"};
inline const Name reset{"reset"};
inline const Name RestLayerConnectionFailDialogInstance{"RestLayerConnectionFailDialogInstance"};
inline const Name RestLayerConnectionStatusInstance{"RestLayerConnectionStatusInstance"};
inline const Name show{"show"};
}  // namespace atelier::game::restLayerNames
