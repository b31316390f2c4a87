#pragma once

#include "core/ease.hpp"
#include "host/anim/Modifier.hpp"

namespace atelier::host {

// A modifier that runs a fraction from 0 to 1 over `duration` ms after `delay` ms, shaped by
// `ease`; subclasses turn the fraction into a change on the node.
class ModifierFraction : public Modifier {
public:
    using Modifier::Modifier;
    double fraction() const { return fraction_; }

    static void bind(core::ClassBuilder<ModifierFraction>& b);

protected:
    std::optional<double> runOwn(double dt, double at) override;
    // Called at the start (after the delay) and with every new fraction; the last is exactly 1.
    virtual void begin() {}
    virtual void apply(double /*fraction*/) {}

    double duration_ = 0;
    double delay_ = 0;
    core::Str ease_;

private:
    double waited_ = 0;
    double elapsed_ = 0;
    double fraction_ = 0;
    bool begun_ = false;
};

}  // namespace atelier::host
