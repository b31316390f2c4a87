#pragma once

#include "host/profile/Player.hpp"

namespace atelier::host {

// The game's profile class, which the game extends in place; the store builds every slot from it.
class MirtPlayer : public Player {
public:
    using Player::Player;
    static void bind(core::ClassBuilder<MirtPlayer>& b);
};

}  // namespace atelier::host
