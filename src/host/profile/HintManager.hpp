#pragma once

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The player's hint manager. The hints themselves are the engine's (`hints`): the manager
// shows the UI tutorials' hints there, each step's description with its `callback`, which a
// player acting on the hint runs.
class HintManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    // Each gives the hint's number, from 1.
    double createSpriteHint(const core::Value& step);
    double createGotItHint(const core::Value& step);
    // An arrow named by the step's `id` at its `target`.
    double createArrow(const core::Value& step);
    // An arrow by its name (or the arrow step itself); the second argument is the engine's own.
    void removeArrow(const core::Value& arrow, const core::Value& animated);
    void removeArrowFrom(const core::Value& node);

    static void bind(core::ClassBuilder<HintManager>& b);
};

}  // namespace atelier::host
