#pragma once

#include "host/level/Character.hpp"

namespace atelier::host {

// A character that parks at a place and works from there ("StationaryCharacter"). While
// `doWalkToLock` is set it walks back to `positionLock` once it has been idle for
// `kReturnDelay` ms; `resetStationaryTimer()` starts that wait again (after each job).
class StationaryCharacter : public Character {
public:
    using Character::Character;

    static constexpr double kReturnDelay = 1500;

    core::Value waitPosition;
    bool stationaryActive = true;
    bool doWalkToLock = false;
    core::Value positionLock;

    void resetStationaryTimer() { idleFor_ = 0; }
    bool isWorkActive() override;
    void tick(double dt) override;

    static void bind(core::ClassBuilder<StationaryCharacter>& b);

private:
    double idleFor_ = 0;
};

}  // namespace atelier::host
