#pragma once

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// The heroine walks `boostValue` times as fast while it is active. The speed is multiplied and
// divided, so other changes made to it meanwhile stay.
class WalkSpeedBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;

private:
    core::ObjectRef hero_;
    double factor_ = 1;
};

}  // namespace atelier::game
