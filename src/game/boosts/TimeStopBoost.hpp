#pragma once

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// The shift clock stands still while it is active, with a lock over the HUD's clock; at the end
// the clock runs again only if it ran when the booster was fired.
class TimeStopBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;

private:
    core::ObjectRef level_;
    bool wasRunning_ = false;
};

}  // namespace atelier::game
