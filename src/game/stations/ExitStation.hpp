#pragma once

#include "game/stations/Station.hpp"

namespace atelier::game {

// Where customers leave: a customer whose mood ran out (with its mood drop on) heads for
// `angryLeavePosition` when there is one; every leaving customer is removed.
class ExitStation : public Station {
public:
    using Station::Station;

    void init(const core::TablePtr& setup) override;
    // Where the customer heads, and 0.
    core::Values getEntranceOverride(const core::Value& customer);
    bool behaviourLeaveTasks(const core::Value& customer);

    core::Value objectToBeVisible;
    core::Value angryLeavePosition;

    static void bind(core::ClassBuilder<ExitStation>& b);
};

}  // namespace atelier::game
