/*
 * Uses up a set time and hands back the rest.
 */
#include "host/anim/ModifierDelay.hpp"

#include <algorithm>

namespace atelier::host {

std::optional<double> ModifierDelay::runOwn(double dt, double /*at*/) {
    const double need = std::max(0.0, duration_ - waited_);
    // With 30 of 100 ms waited and dt 90, 70 are needed and 20 returned.
    if (dt >= need) {
        waited_ = duration_;
        return dt - need;
    }
    waited_ += dt;
    return std::nullopt;
}

void ModifierDelay::bind(core::ClassBuilder<ModifierDelay>& b) {
    b.field<&ModifierDelay::duration_>("duration");
    // Both names set one field.
    b.field<&ModifierDelay::duration_>("delay");
}

}  // namespace atelier::host
