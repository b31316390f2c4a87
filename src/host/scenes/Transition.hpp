#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A scene transition: a cover over the whole screen that fades in for `time` ms, lets the scene
// change under it, and fades out for `time` ms more. The engine calls the `onActivate` function
// of its description with the transition node each time it starts.
class Transition : public GameNode {
public:
    using GameNode::GameNode;

    double time = 500;

    double elapsed() const { return elapsed_; }
    bool covered() const { return covered_; }
    void onTick(double dt) override;

    static void bind(core::ClassBuilder<Transition>& b);

private:
    double elapsed_ = 0;
    bool covered_ = false;
};

}  // namespace atelier::host
