#pragma once

#include "game/objects/WorkObject.hpp"
#include "host/level/StationaryCharacter.hpp"

namespace atelier::game {

// A character that parks at its wait position when the level is initialised, keeps returning
// there (the engine's position lock), and walks back to where it was created at the level's end.
// Standing exactly at the wait position it wears the "stationary" appearance.
class StationaryCharacter : public WorkObject<host::StationaryCharacter> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;
    void onLevelInitialized() override;
    void onLevelEnd() override;
    void evaluateAtStationaryPosition();
    void backToWaitPosition();

    core::Value originalPosition;
    core::Value wp;
    core::Value walkBackToStationaryPositionTask;

    static void bind(core::ClassBuilder<StationaryCharacter>& b);

protected:
    // The stationary set-up of `onLevelInitialized`, without what a subclass adds.
    void parkAtWaitPosition();
    bool standsAt(const core::Value& point) const;
};

}  // namespace atelier::game
