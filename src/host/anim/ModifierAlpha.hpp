#pragma once

#include <optional>

#include "host/anim/ModifierFraction.hpp"

namespace atelier::host {

// Fades the node's opacity to `alpha`, from `from` when given, else from where it stands.
class ModifierAlpha : public ModifierFraction {
public:
    using ModifierFraction::ModifierFraction;
    static void bind(core::ClassBuilder<ModifierAlpha>& b);

protected:
    void begin() override;
    void apply(double fraction) override;

private:
    // The opacity to start from, nil for where the node stands.
    core::Value from() const;
    void setFrom(const core::Value& alphaOrNil);

    double to_ = 1;
    std::optional<double> from_;
    double start_ = 1;
};

}  // namespace atelier::host
