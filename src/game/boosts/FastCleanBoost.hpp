#pragma once

#include <vector>

#include "game/boosts/Boost.hpp"

namespace atelier::game {

// Every table station cleans in `boostValue` of its time while it is active; a clean begun
// meanwhile keeps the short time it began with.
class FastCleanBoost : public Boost {
public:
    using Boost::Boost;
    void activationEffect() override;
    void deactivationEffect() override;

private:
    std::vector<core::ObjectRef> tables_;
    double factor_ = 1;
};

}  // namespace atelier::game
