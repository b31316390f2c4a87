#include "host/anim/ModifierFraction.hpp"

#include <algorithm>

#include "host/anim/AnimationEngine.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {

namespace nn = nodeNames;

std::optional<double> ModifierFraction::runOwn(double dt, double at) {
    const double wait = std::min(dt, std::max(0.0, delay_ - waited_));
    waited_ += wait;
    dt -= wait;
    if (waited_ < delay_) return std::nullopt;
    if (!begun_) {
        begun_ = true;
        engine().setNow(at + wait);
        begin();
    }
    const double need = std::max(0.0, duration_ - elapsed_);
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
    b.field(nn::duration, &ModifierFraction::duration_);
    b.field(nn::delay, &ModifierFraction::delay_);
    b.field(nn::ease, &ModifierFraction::ease_);
    b.getter(nn::fraction, [](const ModifierFraction& m) { return m.fraction_; });
}

}  // namespace atelier::host
