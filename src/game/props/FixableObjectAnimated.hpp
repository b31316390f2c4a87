#pragma once

#include "game/props/FixableObject.hpp"

namespace atelier::game {

// A breakable object whose breaking, repair and fix play story animations: `breakAnimation`
// when it breaks, `fixedAnimation` when it is fixed, and the `fractionAnimations` one by one as
// the repair share passes each equal part of the whole (each plays once in the object's life).
// It always reports its repair share as the event's progress.
class FixableObjectAnimated : public FixableObject {
public:
    using FixableObject::FixableObject;

    void init(const core::TablePtr& setup) override;
    void onBreak() override;
    void onFix() override;
    bool onWorkUpdate(const core::Value& task, double dt) override;

    core::Value breakAnimation;
    core::Value fractionAnimations;
    core::Value fixedAnimation;
    double fractionAnimationFraction = 1;
    double nextFractionAnimation = 1;
    double fractionCount = 1;

    static void bind(core::ClassBuilder<FixableObjectAnimated>& b);

private:
    void play(const core::Value& id);
    std::size_t fractionAnimationCount() const;
};

}  // namespace atelier::game
