#pragma once

#include "game/stations/Station.hpp"

namespace atelier::game {

// Where customers come in: each new customer appears at the next of `spawnPositions` in turn
// (the turn runs on from group to group), and the members of a group start `spawnDelay` apart.
class EntranceStation : public Station {
public:
    using Station::Station;

    void init(const core::TablePtr& setup) override;
    // The spawn position for the customer, and 0.
    core::Values getEntranceOverride(const core::Value& customer);
    void behaviourOccupyTasks(const core::Value& customer);

    double spawnDelay = 200;
    core::Value spawnPositions;
    double spawnIndex = 0;
    core::Value objectToBeInvisible;

    static void bind(core::ClassBuilder<EntranceStation>& b);
};

}  // namespace atelier::game
