#pragma once

#include "host/level/LevelObject.hpp"

namespace atelier::host {

// The engine's station ("Station"): a place customers visit. It keeps who is there
// (`occupants`) and how many may be (`maxOccupants`); `stationType` is the kind a behaviour
// step names. The hooks customers call on it are in the customer simulation.
class Station : public LevelObject {
public:
    Station(core::Runtime& rt, core::ClassInfo* cls);

    int maxOccupants = 1;
    core::Value defaultEntrancePosition;
    core::Value soundOnOccupy;
    core::Str stationType;
    double moodDropSpeed = 1;

    void setMaxOccupants(int n) { maxOccupants = n; }
    // Draws the player's eye to the station while on.
    void blink(bool on) { blinking_ = on; }
    bool isBlinking() const { return blinking_; }
    const core::TablePtr& occupants() const { return occupants_; }

    // The engine's work at a station: the register checks out who waits to pay, a dirty
    // station is cleaned (`cleanDuration`), and serving goes to the customer ordering there.
    core::Value getWorkTarget(const core::Value& worker) override;
    core::Value onWorkStart(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;

    static void bind(core::ClassBuilder<Station>& b);

private:
    core::TablePtr occupants_;
    bool blinking_ = false;
};

}  // namespace atelier::host
