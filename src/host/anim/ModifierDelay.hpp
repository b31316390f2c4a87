#pragma once

#include "host/anim/Modifier.hpp"

namespace atelier::host {

// Waits `duration` ms (or `delay` ms when that is what the setup gives).
class ModifierDelay : public Modifier {
public:
    using Modifier::Modifier;
    static void bind(core::ClassBuilder<ModifierDelay>& b);

protected:
    std::optional<double> runOwn(double dt, double at) override;

private:
    double duration_ = 0;
    double waited_ = 0;
};

}  // namespace atelier::host
