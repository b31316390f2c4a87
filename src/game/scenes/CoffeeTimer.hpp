#pragma once

#include "host/nodes/Button.hpp"

namespace atelier::game {

// The coffee-timer dial: a button whose child "pointer" turns with a fraction and whose frame
// turns green (1) while the fraction is inside the middle zone, normal (0) otherwise.
class CoffeeTimer : public host::Button {
public:
    using Button::Button;

    // Takes the child "pointer" and starts at fraction 0; the base `init` is not run.
    void init(const core::TablePtr& setup) override;
    void setFraction(double f);
    bool isGreen() const;
    double fraction() const { return fraction_; }
    host::GameNode* pointer() const { return pointer_.as<host::GameNode>(); }
    void setPointer(host::GameNode* node) { pointer_ = node ? node->ref() : core::ObjectRef(); }

    static void bind(core::ClassBuilder<CoffeeTimer>& b);

private:
    core::ObjectRef pointer_;
    double fraction_ = 0;
};

}  // namespace atelier::game
