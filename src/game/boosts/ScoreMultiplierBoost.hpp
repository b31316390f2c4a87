#pragma once

#include "game/boosts/Boost.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

// The level's score counts `boostValue` times while it is active, announced by a popup. The
// multiplier is multiplied and divided, so another one set meanwhile stays.
class ScoreMultiplierBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;
    // The popup, made on the running level's GUI layer the first time and shown again later.
    void playActivationEffect();
    host::GameNode* popup() const;

private:
    core::ObjectRef popup_;
    core::ObjectRef level_;
    double factor_ = 1;
};

}  // namespace atelier::game
