#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/Table.hpp"
#include "core/ease.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

class GameNode;
class ModifierRoot;

// One step of a node animation, read from its table of keys. It waits its `delay`, is then
// "reached" (the instant keys act: visible, enabled, text, sound, particle, call), moves the
// tweened keys to their targets over `duration` (or runs `update` each frame until it answers
// true), and at its end sets the targets exactly and removes the node when `obsolete` or
// `remove` asks for it. Removal waits for the end so that a fade before it is seen whole.
class AnimationStep {
public:
    explicit AnimationStep(core::TablePtr desc);
    // A step that does not start in the advance with this count (the one it was queued in).
    AnimationStep(core::TablePtr desc, std::uint64_t notInAdvance);

    // Runs for `budget` ms from engine time `at`: the time left over once the step has ended.
    std::optional<double> advance(double budget, double at, ModifierRoot& root);
    bool done() const { return phase_ == Phase::Done; }

private:
    enum class Phase { Waiting, Acting, Done };
    enum class Prop { Alpha, ScaleX, ScaleY, X, Y, Rotation, ColorA, ColorR, ColorG, ColorB };
    struct Tween {
        Prop prop;
        double from;
        double to;
    };
    struct Blink {
        double startAlpha = 1;
        double endAlpha = 0;
        double fadeIn = 0;
        double fadeOut = 0;
        double loops = 1;
    };
    struct Follow {
        Point start;
        Point end;
        core::ObjectRef targetNode;  // a node to follow, read anew each frame
        bool followsNode = false;
        Point offset;
    };

    // The keys read once, in one pass over the step's table.
    struct Keys {
        core::Value visible, enabled, text, alpha, scale, scaleX, scaleY, x, y, rotation, color, blink, follow;
        core::Value sound, volume, particle, emitter, ex, ey, eScale, speedMultiplier, loop, cls, call, update;
        core::Value duration, delay, ease, target;
        bool removes = false;
    };

    GameNode* target() const;
    void read(Keys& k) const;
    void reach(double at, ModifierRoot& root);
    void addTween(Prop prop, const core::Value& to);
    void playParticle(double at, ModifierRoot& root, const Keys& k);
    void apply(double fraction);
    void finish();

    core::TablePtr desc_;
    std::unique_ptr<Keys> keys_;  // held from the first advance to the step being reached
    Phase phase_ = Phase::Waiting;
    bool removes_ = false;
    std::optional<std::uint64_t> notInAdvance_;
    double delay_ = 0;
    double waited_ = 0;
    double duration_ = 0;
    double elapsed_ = 0;
    core::EaseFn ease_ = core::linear;
    core::ObjectRef target_;
    bool targetGone_ = false;
    std::vector<Tween> tweens_;
    core::Value update_;
    std::optional<Blink> blink_;
    std::optional<Follow> follow_;
};

}  // namespace atelier::host
