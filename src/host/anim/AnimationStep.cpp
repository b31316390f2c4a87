/*
 * Plays one step of an animation on a node, driven by the time its caller hands to `advance`. That
 * time goes first to the delay, then `reach` runs once, doing the instant keys and recording where
 * each tween, blink and follow starts. From there `apply` turns the elapsed share of the duration
 * into values on the node, and `finish` writes the end state. The keys live only until `reach`, so
 * what later frames need is copied into members there. Time the step does not use is returned, for
 * whatever follows it.
 */
#include "host/anim/AnimationStep.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/anim/animNames.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {

namespace an = animNames;
namespace {

using core::Value;

// A key that is missing or holds something other than a number gives the fallback.
double number(const core::TablePtr& t, const core::Name& key, double fallback) {
    const Value v = t->get(key);
    return v.isNumber() ? v.asNumber() : fallback;
}

Point lerp(Point a, Point b, double f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

core::EaseFn easeFor(const Value& name) {
    const core::Str& s = name.asStr();
    if (s == an::easeIn) return core::jcurve;
    if (s == an::easeOut) return core::rcurve;
    if (s == an::easeInOut) return core::scurve;
    if (s == an::easeInOvershoot) return core::overshoot;
    // An interned name that matches none of the four above runs linear without a lookup; only a
    // name that is not interned is looked up by its text.
    return s.interned() ? core::linear : core::easeByName(s.view());
}

}  // namespace

AnimationStep::AnimationStep(core::TablePtr desc) : desc_(std::move(desc)) {}

AnimationStep::AnimationStep(core::TablePtr desc, std::uint64_t notInAdvance) : desc_(std::move(desc)), notInAdvance_(notInAdvance) {}

// Set only from nodes: no dynamic cast on the per-frame path.
GameNode* AnimationStep::target() const { return static_cast<GameNode*>(target_.get()); }

// Keys that are not strings, and names without a slot, are passed over. Either `obsolete` or
// `remove` is enough to set `removes`, and a false value in one does not undo the other.
void AnimationStep::read(Keys& k) const {
    desc_->forEach([&k](const Value& key, const Value& v) {
        if (!key.isString()) return;
        const core::Str& s = key.asStr();
        const std::pair<const core::Name*, Value*> slots[] = {
            {&an::visible, &k.visible},   {&an::enabled, &k.enabled},   {&an::text, &k.text},
            {&an::alpha, &k.alpha},       {&an::scale, &k.scale},       {&an::scaleX, &k.scaleX},
            {&an::scaleY, &k.scaleY},     {&an::x, &k.x},               {&an::y, &k.y},
            {&an::rotation, &k.rotation}, {&an::color, &k.color},       {&an::blink, &k.blink},
            {&an::follow, &k.follow},     {&an::sound, &k.sound},       {&an::volume, &k.volume},
            {&an::particle, &k.particle}, {&an::emitter, &k.emitter},   {&an::ex, &k.ex},
            {&an::ey, &k.ey},             {&an::eScale, &k.eScale},     {&an::speedMultiplier, &k.speedMultiplier},
            {&an::loop, &k.loop},         {&core::names::class_, &k.cls},  {&an::call, &k.call},
            {&an::update, &k.update},     {&an::duration, &k.duration}, {&an::delay, &k.delay},
            {&an::ease, &k.ease},
        };
        for (const auto& [name, slot] : slots) {
            if (s == *name) {
                *slot = v;
                return;
            }
        }
        if ((s == an::obsolete || s == an::remove) && v.truthy()) k.removes = true;
    });
    // Iteration passes over a reference to a removed node as nil; the step must see it.
    k.target = desc_->get(an::target);
}

// Needs a live target, which `reach` checks before calling. The start is the node's value at this
// moment, so a tween begins from where the node stands after the delay, not from where it stood
// when the step was queued. A value that is not a number adds no tween, which lets `reach` pass
// absent keys straight in.
void AnimationStep::addTween(Prop prop, const Value& to) {
    if (!to.isNumber()) return;
    GameNode* n = target();
    double from = 0;
    switch (prop) {
        case Prop::Alpha: from = n->alpha(); break;
        case Prop::ScaleX: from = n->scaleX(); break;
        case Prop::ScaleY: from = n->scaleY(); break;
        case Prop::X: from = n->x(); break;
        case Prop::Y: from = n->y(); break;
        case Prop::Rotation: from = n->rotation(); break;
        case Prop::ColorA: from = n->color().a; break;
        case Prop::ColorR: from = n->color().r; break;
        case Prop::ColorG: from = n->color().g; break;
        case Prop::ColorB: from = n->color().b; break;
    }
    tweens_.push_back(Tween{prop, from, to.asNumber()});
}

void AnimationStep::reach(double at, ModifierRoot& root) {
    core::Runtime& rt = root.runtime();
    root.engine().setNow(at);
    phase_ = Phase::Acting;
    // Moving the keys into a local frees them on every way out of this method, the early return
    // included.
    const std::unique_ptr<Keys> held = std::move(keys_);
    const Keys& k = *held;
    if (k.target.isObjectRef()) {
        // A step aimed at a node that has gone (or at no node) does nothing.
        auto* aimed = k.target.as<GameNode>();
        target_ = aimed ? aimed->ref() : core::ObjectRef();
        // An explicit target that has gone must not fall back to the root's node, or the step
        // would change the wrong one. With neither a target nor a root node the step still goes
        // on, so its sound, particle and call keys take effect.
        targetGone_ = !aimed;
    } else if (GameNode* n = root.node()) {
        target_ = n->ref();
    }
    if (targetGone_) return;
    duration_ = std::max(0.0, k.duration.asNumber(0));
    ease_ = easeFor(k.ease);
    update_ = k.update;
    removes_ = k.removes;

    if (GameNode* n = target()) {
        if (!k.visible.isNil()) n->set(an::visible, k.visible);
        if (!k.enabled.isNil()) n->set(an::enabled, k.enabled);
        if (!k.text.isNil()) n->set(an::text, k.text);
        addTween(Prop::Alpha, k.alpha);
        Point s;
        if (pointFromValue(k.scale, s)) {
            addTween(Prop::ScaleX, Value(s.x));
            addTween(Prop::ScaleY, Value(s.y));
        } else {
            addTween(Prop::ScaleX, k.scale);
            addTween(Prop::ScaleY, k.scale);
        }
        // These come after `scale` so that they win: tweens are applied in order. With `scale` 2
        // and `scaleX` 3, the x axis gets tweens to 2 and then 3 and ends at 3, while y ends at 2.
        addTween(Prop::ScaleX, k.scaleX);
        addTween(Prop::ScaleY, k.scaleY);
        addTween(Prop::X, k.x);
        addTween(Prop::Y, k.y);
        addTween(Prop::Rotation, k.rotation);
        Color c;
        if (!k.color.isNil() && colorFromValue(k.color, c)) {
            // Each channel is a tween of its own, starting from the node's current colour.
            addTween(Prop::ColorA, Value(c.a));
            addTween(Prop::ColorR, Value(c.r));
            addTween(Prop::ColorG, Value(c.g));
            addTween(Prop::ColorB, Value(c.b));
        }
        if (const core::TablePtr b = k.blink.asTable()) {
            Blink bl;
            bl.startAlpha = number(b, an::startAlpha, 1);
            bl.endAlpha = number(b, an::endAlpha, 0);
            bl.fadeIn = std::max(0.0, number(b, an::fadeIn, 0));
            bl.fadeOut = std::max(0.0, number(b, an::fadeOut, 0));
            bl.loops = std::max(0.0, number(b, an::loops, 1));
            // Without a `duration` the blink sets the length: 3 loops of 100 ms in and 200 ms out
            // last 900 ms. A given `duration` stands, even if it cuts a loop short.
            if (k.duration.isNil()) duration_ = bl.loops * (bl.fadeIn + bl.fadeOut);
            blink_ = bl;
        }
        if (const core::TablePtr f = k.follow.asTable()) {
            Follow fo;
            fo.start = n->position();
            const Value aim = f->get(an::target);
            if (auto* node = aim.as<GameNode>()) {
                fo.targetNode = node->ref();
                fo.followsNode = true;
            } else {
                pointFromValue(aim, fo.end);
            }
            const Value offset = f->get(an::offset);
            // A plain number lifts the curve vertically only: 50 becomes the offset (0, 50).
            if (!pointFromValue(offset, fo.offset)) fo.offset = Point{0, offset.asNumber(0)};
            follow_ = fo;
        }
    }

    if (k.sound.isString()) {
        rt.service<Log>().recordAt(at, "sound", k.sound.asStr().view(), core::numberToString(k.volume.asNumber(1)));
    }
    if (!k.particle.isNil() || !k.emitter.isNil()) playParticle(at, root, k);
    // The call runs after the start values are taken, so a tweened value it changes on the node is
    // overwritten by the next `apply`.
    if (!k.call.isNil()) rt.call(k.call, {});
}

// Without a node there is nothing to attach an effect to, so only the log entry is made. Otherwise
// the effect becomes a child of the target and is played at once.
void AnimationStep::playParticle(double at, ModifierRoot& root, const Keys& k) {
    core::Runtime& rt = root.runtime();
    const core::Str library = core::fromValue<core::Str>(k.particle);
    const core::Str emitter = core::fromValue<core::Str>(k.emitter);
    GameNode* n = target();
    if (!n) {
        rt.service<Log>().recordAt(at, "particle", emitter.view(), library.view());
        return;
    }
    // Looping is the default, and an effect that does not loop is told to remove itself when
    // finished.
    const bool loop = !k.loop.isFalse();
    auto setup = core::Table::of({
        {core::names::class_, k.cls.isString() ? k.cls : Value(an::ParticleEffect)},
        {an::library, library},
        {an::emitter, emitter},
        {an::x, k.ex.asNumber(0)},
        {an::y, k.ey.asNumber(0)},
        {an::scale, k.eScale.asNumber(1)},
        {an::speedMultiplier, k.speedMultiplier.asNumber(1)},
        {an::loop, loop},
        {an::removeWhenFinished, !loop},
    });
    GameNode& effect = n->newChild(setup);
    effect.call(an::play);
}

// Takes the plain share of the duration, from 0 to 1. Tweens and follow go through the ease; blink
// uses the plain share, so its rhythm stays even. Blink is written after the tweens and therefore
// overrides an alpha tween in the same step.
void AnimationStep::apply(double fraction) {
    GameNode* n = target();
    if (!n) return;
    const double f = ease_(fraction);
    for (const Tween& t : tweens_) {
        const double v = t.from + (t.to - t.from) * f;
        // Read anew for each tween: a colour channel is written by setting the whole colour, so a
        // copy taken before the loop would undo the channels already written.
        Color c = n->color();
        switch (t.prop) {
            case Prop::Alpha: n->setAlpha(v); break;
            case Prop::ScaleX: n->setScaleX(v); break;
            case Prop::ScaleY: n->setScaleY(v); break;
            case Prop::X: n->setX(v); break;
            case Prop::Y: n->setY(v); break;
            case Prop::Rotation: n->setRotation(v); break;
            case Prop::ColorA: c.a = v; n->setColor(c); break;
            case Prop::ColorR: c.r = v; n->setColor(c); break;
            case Prop::ColorG: c.g = v; n->setColor(c); break;
            case Prop::ColorB: c.b = v; n->setColor(c); break;
        }
    }
    if (blink_) {
        const Blink& b = *blink_;
        const double period = b.fadeIn + b.fadeOut;
        const double t = fraction * duration_;
        // A blink ends at its start opacity. The test on the period also keeps `fmod` from a zero
        // divisor.
        if (period <= 0 || fraction >= 1) {
            n->setAlpha(b.startAlpha);
        } else {
            const double u = std::fmod(t, period);
            // With 100 ms in, 200 ms out and opacity from 1 to 0, t = 350 gives u = 50 and opacity
            // 0.5 on the way to 0; t = 200 gives 0.5 on the way back. A zero fade is never divided
            // by: with `fadeIn` 0 the first branch is not taken, with `fadeOut` 0 the second is
            // not.
            n->setAlpha(u < b.fadeIn ? b.startAlpha + (b.endAlpha - b.startAlpha) * (u / b.fadeIn)
                                     : b.endAlpha + (b.startAlpha - b.endAlpha) * ((u - b.fadeIn) / b.fadeOut));
        }
    }
    if (follow_) {
        Follow& fo = *follow_;
        if (fo.followsNode) {
            if (auto* aim = fo.targetNode.as<GameNode>()) {
                const Point global = aim->toGlobal({0, 0});
                // Positions are relative to the parent, so the followed node's origin is converted
                // into that space. Once that node has gone, the last end point stays in use.
                fo.end = n->parent() ? n->parent()->toLocal(global) : global;
            }
        }
        // A curve through a control point lifted by the offset from the middle of the way.
        const Point mid = lerp(fo.start, fo.end, 0.5);
        const Point control{mid.x + fo.offset.x, mid.y + fo.offset.y};
        const double g = fraction >= 1 ? 1 : f;
        // From (0, 0) to (100, 0) with offset (0, -50) the control point is (50, -50). At g = 0.5,
        // a is (25, -25) and b is (75, -25), so the node is at (50, -25): the curve rises by half
        // the offset.
        const Point a = lerp(fo.start, control, g), b = lerp(control, fo.end, g);
        n->setPosition(fraction >= 1 ? fo.end : lerp(a, b, g));
    }
}

void AnimationStep::finish() {
    phase_ = Phase::Done;
    GameNode* n = target();
    if (!n) return;
    // The targets exactly, whatever the curve gave at the last frame.
    for (Tween& t : tweens_) t.from = t.to;
    apply(1);
    // Comes last, after the end values are written. With no target the method has already
    // returned, with the step still marked done.
    if (removes_) n->setObsolete(true);
}

std::optional<double> AnimationStep::advance(double budget, double at, ModifierRoot& root) {
    if (phase_ == Phase::Done) return budget;
    if (phase_ == Phase::Waiting) {
        // A step queued during an advance takes none of that advance's time; it first counts time
        // in the next one.
        if (notInAdvance_ && *notInAdvance_ == root.engine().advanceCount()) return std::nullopt;
        // The table is read on the first advance that counts, so changes made to it during the
        // delay have no effect.
        if (!keys_) {
            keys_ = std::make_unique<Keys>();
            read(*keys_);
            delay_ = std::max(0.0, keys_->delay.asNumber(0));
        }
        // With a delay of 30 and a budget of 50, the step is reached 30 ms in and the other 20 go
        // to its duration in this same call.
        const double wait = std::min(budget, delay_ - waited_);
        waited_ += wait;
        budget -= wait;
        at += wait;
        if (waited_ < delay_) return std::nullopt;
        reach(at, root);
        if (targetGone_) {
            phase_ = Phase::Done;
            // Only the delay was spent; the duration of a step whose target has gone is skipped.
            return budget;
        }
    }
    // With 90 of 100 ms elapsed and a budget of 16, 10 are used and 6 are handed back. A zero
    // duration ends in the call that reaches it. A step with `update` does not end here, since its
    // duration only shapes the fraction.
    if (update_.isNil() && elapsed_ + budget >= duration_) {
        const double used = duration_ - elapsed_;
        elapsed_ = duration_;
        root.engine().setNow(at + used);
        finish();
        return budget - used;
    }
    elapsed_ += budget;
    apply(duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1);
    if (!update_.isNil()) {
        // The callback gets the time of this frame left after any delay. When it ends the step,
        // the whole budget counts as spent, hence the 0 returned.
        const bool over = core::first(root.runtime().call(update_, {Value(budget)})).truthy();
        if (over) {
            root.engine().setNow(at + budget);
            finish();
            return 0.0;
        }
    }
    return std::nullopt;
}

}  // namespace atelier::host
