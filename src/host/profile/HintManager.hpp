#pragma once

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The player's hint manager. Showing hints belongs to the level and the UI tutorials; the
// profile keeps the manager so they find it on the player.
class HintManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;
    static void bind(core::ClassBuilder<HintManager>& b);
};

}  // namespace atelier::host
