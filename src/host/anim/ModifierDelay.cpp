#include "host/anim/ModifierDelay.hpp"

#include <algorithm>

#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

std::optional<double> ModifierDelay::runOwn(double dt, double /*at*/) {
    const double need = std::max(0.0, duration_ - waited_);
    if (dt >= need) {
        waited_ = duration_;
        return dt - need;
    }
    waited_ += dt;
    return std::nullopt;
}

void ModifierDelay::bind(core::ClassBuilder<ModifierDelay>& b) {
    b.field(nn::duration, &ModifierDelay::duration_);
    b.field(nn::delay, &ModifierDelay::duration_);
}

}  // namespace atelier::host
