/*
 * Spends time on a delay, then on a fraction that subclasses apply, and returns what is left.
 */
#include "host/anim/ModifierFraction.hpp"

#include <algorithm>

#include "host/anim/AnimationEngine.hpp"

namespace atelier::host {

std::optional<double> ModifierFraction::runOwn(double dt, double at) {
    const double wait = std::min(dt, std::max(0.0, delay_ - waited_));
    waited_ += wait;
    dt -= wait;
    if (waited_ < delay_) return std::nullopt;
    if (!begun_) {
        begun_ = true;
        // `begin` sees the moment the delay ended, not the start of the tick.
        engine().setNow(at + wait);
        begin();
    }
    const double need = std::max(0.0, duration_ - elapsed_);
    // A zero duration ends here, so the division below never meets one.
    if (dt >= need) {
        elapsed_ = duration_;
        fraction_ = 1;
        apply(1);
        return dt - need;
    }
    elapsed_ += dt;
    fraction_ = core::easeByName(ease_.view())(elapsed_ / duration_);
    apply(fraction_);
    return std::nullopt;
}

void ModifierFraction::bind(core::ClassBuilder<ModifierFraction>& b) {
    b.field<&ModifierFraction::duration_>("duration");
    b.field<&ModifierFraction::delay_>("delay");
    b.field<&ModifierFraction::ease_>("ease");
    b.getter<&ModifierFraction::fraction>("fraction");
}

}  // namespace atelier::host
