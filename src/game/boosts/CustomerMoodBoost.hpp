#pragma once

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// Lifts every customer's mood by `boostValue` at once; it still runs its active time.
class CustomerMoodBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override {}
};

}  // namespace atelier::game
