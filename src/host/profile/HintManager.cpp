#include "host/profile/HintManager.hpp"

namespace atelier::host {

void HintManager::bind(core::ClassBuilder<HintManager>& /*b*/) {}

}  // namespace atelier::host
