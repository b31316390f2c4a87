#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

// A movie of `duration` ms (5000 unless told). Once played, `onEndReached` is raised when its
// length has passed (a looped movie starts over instead) or when it is skipped; only once.
class TheoraVideo : public GameNode {
public:
    using GameNode::GameNode;

    void play();
    void skip();
    bool playing() const { return playing_; }
    void tick(double dt) override;

    static void bind(core::ClassBuilder<TheoraVideo>& b);

private:
    void endReached();

    core::Str resourceID_;
    bool looped_ = false;
    double duration_ = 5000;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace atelier::host
