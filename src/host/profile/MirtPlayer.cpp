#include "host/profile/MirtPlayer.hpp"

namespace atelier::host {

void MirtPlayer::bind(core::ClassBuilder<MirtPlayer>& /*b*/) {}

}  // namespace atelier::host
