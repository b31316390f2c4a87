#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::game {

// One goal of a level's five as a star (a diamond on challenge and endless levels): full once
// reached; the next goal fills from the bottom with the progress towards it, with the percentage
// under it; the fill never shrinks, and a reached node no longer changes.
class ScoreNode : public host::Sprite {
public:
    using Sprite::Sprite;

    bool unlocked = false;
    double progress = 0;
    core::Value emptyStar, fullStar, fillStar, progressLabel;

    void setupNode(bool isUnlocked);
    void updateProgress(double f);
    void updateClipRect(double f);
    void finished();

    // The blueprints `star_earned`, `star_empty`, `diamond_earned`, `diamond_empty`,
    // `star_fillable` and `diamond_fillable`.
    static void registerBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<ScoreNode>& b);
};

}  // namespace atelier::game
