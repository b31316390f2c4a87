#pragma once

#include "game/objects/StationaryCharacter.hpp"

namespace atelier::game {

// A stationary helper (the cleaner): while `stationaryActive`, it parks, becomes the work
// character of the level sprites `workPlaceIds` names and the level's `CurrentHelper`. After
// each job the engine's stationary timer starts again.
class HelperCharacter : public StationaryCharacter {
public:
    using StationaryCharacter::StationaryCharacter;

    void init(const core::TablePtr& setup) override;
    void onLevelInitialized() override;
    void onActorWorkFinish(const core::Value& task) override;
    void onActorWorkCancel(const core::Value& task) override;

    bool helpCustomers = false;
    core::Value workPlaceIds;

    static void bind(core::ClassBuilder<HelperCharacter>& b);
};

}  // namespace atelier::game
