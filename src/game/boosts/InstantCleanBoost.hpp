#pragma once

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// Cleans every dirty table station at once, and sends whoever was cleaning back from it.
class InstantCleanBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override {}
};

}  // namespace atelier::game
