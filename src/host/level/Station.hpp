#pragma once

#include "host/level/LevelObject.hpp"

namespace atelier::host {

// The engine's station ("Station"): a place customers visit. It keeps who is there
// (`occupants`) and how many may be (`maxOccupants`); `stationType` is the kind a behaviour
// step names. Customers walking through stations come with the customer simulation.
class Station : public LevelObject {
public:
    Station(core::Runtime& rt, core::ClassInfo* cls);

    int maxOccupants = 1;
    core::Value defaultEntrancePosition;
    core::Value soundOnOccupy;
    core::Str stationType;
    double moodDropSpeed = 1;

    void setMaxOccupants(int n) { maxOccupants = n; }
    const core::TablePtr& occupants() const { return occupants_; }

    static void bind(core::ClassBuilder<Station>& b);

private:
    core::TablePtr occupants_;
};

}  // namespace atelier::host
