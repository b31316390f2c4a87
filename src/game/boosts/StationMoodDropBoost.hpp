#pragma once

#include <vector>

#include "game/boosts/Boost.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {
class Customer;
}

namespace atelier::game {

// While it is active the customers' mood drops `boostValue` times as fast at every station (0:
// not at all), and each customer shows a lock. At the end each station's speed goes back to
// what it was, unless something else changed it meanwhile: that change stands.
class StationMoodDropBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;
    void onTick() override;
    // The customer's lock sprite, made once.
    host::GameNode& attachMoodLockIcon(host::Customer& customer);

private:
    struct Slowed {
        core::ObjectRef station;
        double before;
        double set;
    };
    std::vector<Slowed> stations_;
    double factor_ = 1;
};

}  // namespace atelier::game
