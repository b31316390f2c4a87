#pragma once

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// Fills everything at once: the visible restockers, the shelves the workstation buttons feed,
// and the product buttons of the level below their maximum. Ready only while some product
// button has room.
class FullRestockBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override {}
    bool isReady() override;
};

}  // namespace atelier::game
