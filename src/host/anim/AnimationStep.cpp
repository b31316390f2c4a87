#include "host/anim/AnimationStep.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/nodes/nodeNames.hpp"

namespace atelier::host {
namespace {

using core::Value;

double number(const core::TablePtr& t, const core::Name& key, double fallback) {
    const Value v = t->get(key);
    return v.isNumber() ? v.asNumber() : fallback;
}

Point lerp(Point a, Point b, double f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f}; }

}  // namespace

AnimationStep::AnimationStep(core::TablePtr desc) : desc_(std::move(desc)) {}

AnimationStep::AnimationStep(core::TablePtr desc, std::uint64_t notInAdvance) : desc_(std::move(desc)), notInAdvance_(notInAdvance) {}

GameNode* AnimationStep::target() const { return target_.as<GameNode>(); }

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
    rt.service<AnimationEngine>().setNow(at);
    phase_ = Phase::Acting;
    const Value aimed = desc_->get(names::target);
    if (aimed.isObjectRef()) {
        target_ = aimed.asObjectRef();
        // A step aimed at a node that has gone does nothing.
        targetGone_ = !target();
    } else if (GameNode* n = root.node()) {
        target_ = n->ref();
    }
    if (targetGone_) return;
    duration_ = std::max(0.0, number(desc_, names::duration, 0));
    const Value ease = desc_->get(names::ease);
    ease_ = core::easeByName(ease.asStr().view());
    update_ = desc_->get(names::update);

    if (GameNode* n = target()) {
        for (const core::Name* key : {&names::visible, &names::enabled, &names::text}) {
            const Value v = desc_->get(*key);
            if (!v.isNil()) n->set(*key, v);
        }
        addTween(Prop::Alpha, desc_->get(names::alpha));
        const Value scale = desc_->get(names::scale);
        Point s;
        if (pointFromValue(scale, s)) {
            addTween(Prop::ScaleX, Value(s.x));
            addTween(Prop::ScaleY, Value(s.y));
        } else {
            addTween(Prop::ScaleX, scale);
            addTween(Prop::ScaleY, scale);
        }
        addTween(Prop::ScaleX, desc_->get(names::scaleX));
        addTween(Prop::ScaleY, desc_->get(names::scaleY));
        addTween(Prop::X, desc_->get(names::x));
        addTween(Prop::Y, desc_->get(names::y));
        addTween(Prop::Rotation, desc_->get(names::rotation));
        Color c;
        if (colorFromValue(desc_->get(names::color), c)) {
            addTween(Prop::ColorA, Value(c.a));
            addTween(Prop::ColorR, Value(c.r));
            addTween(Prop::ColorG, Value(c.g));
            addTween(Prop::ColorB, Value(c.b));
        }
        if (const core::TablePtr b = desc_->get(names::blink).asTable()) {
            Blink bl;
            bl.startAlpha = number(b, names::startAlpha, 1);
            bl.endAlpha = number(b, names::endAlpha, 0);
            bl.fadeIn = std::max(0.0, number(b, names::fadeIn, 0));
            bl.fadeOut = std::max(0.0, number(b, names::fadeOut, 0));
            bl.loops = std::max(0.0, number(b, names::loops, 1));
            if (!desc_->has(Value(names::duration))) duration_ = bl.loops * (bl.fadeIn + bl.fadeOut);
            blink_ = bl;
        }
        if (const core::TablePtr f = desc_->get(names::follow).asTable()) {
            Follow fo;
            fo.start = n->position();
            const Value aim = f->get(names::target);
            if (auto* node = aim.as<GameNode>()) {
                fo.targetNode = node->ref();
                fo.followsNode = true;
            } else {
                pointFromValue(aim, fo.end);
            }
            const Value offset = f->get(names::offset);
            if (!pointFromValue(offset, fo.offset)) fo.offset = Point{0, offset.asNumber(0)};
            follow_ = fo;
        }
    }

    const Value sound = desc_->get(names::sound);
    if (sound.isString()) {
        rt.service<Log>().recordAt(at, "sound", sound.asStr().view(), core::numberToString(number(desc_, names::volume, 1)));
    }
    if (desc_->has(Value(names::particle)) || desc_->has(Value(names::emitter))) playParticle(at, root);
    const Value call = desc_->get(names::call);
    if (!call.isNil()) rt.call(call, {});
}

void AnimationStep::playParticle(double at, ModifierRoot& root) {
    core::Runtime& rt = root.runtime();
    const core::Str library = core::fromValue<core::Str>(desc_->get(names::particle));
    const core::Str emitter = core::fromValue<core::Str>(desc_->get(names::emitter));
    GameNode* n = target();
    if (!n) {
        rt.service<Log>().recordAt(at, "particle", emitter.view(), library.view());
        return;
    }
    const Value cls = desc_->get(core::names::class_);
    const bool loop = !desc_->get(names::loop).isFalse();
    auto setup = core::Table::of({
        {Value(core::names::class_), cls.isString() ? cls : Value(names::ParticleEffect)},
        {Value(names::library), Value(library)},
        {Value(names::emitter), Value(emitter)},
        {Value(names::x), Value(number(desc_, names::ex, 0))},
        {Value(names::y), Value(number(desc_, names::ey, 0))},
        {Value(names::scale), Value(number(desc_, names::eScale, 1))},
        {Value(names::speedMultiplier), Value(number(desc_, names::speedMultiplier, 1))},
        {Value(names::loop), Value(loop)},
        {Value(names::removeWhenFinished), Value(!loop)},
    });
    GameNode& effect = n->newChild(setup);
    effect.call(names::play);
}

void AnimationStep::apply(double fraction) {
    GameNode* n = target();
    if (!n) return;
    const double f = ease_(fraction);
    for (const Tween& t : tweens_) {
        const double v = t.from + (t.to - t.from) * f;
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
        if (period <= 0 || fraction >= 1) {
            n->setAlpha(b.startAlpha);
        } else {
            const double u = std::fmod(t, period);
            n->setAlpha(u < b.fadeIn ? b.startAlpha + (b.endAlpha - b.startAlpha) * (u / b.fadeIn)
                                     : b.endAlpha + (b.startAlpha - b.endAlpha) * ((u - b.fadeIn) / b.fadeOut));
        }
    }
    if (follow_) {
        Follow& fo = *follow_;
        if (fo.followsNode) {
            if (auto* aim = fo.targetNode.as<GameNode>()) {
                const Point global = aim->toGlobal({0, 0});
                fo.end = n->parent() ? n->parent()->toLocal(global) : global;
            }
        }
        // A curve through a control point lifted by the offset from the middle of the way.
        const Point mid = lerp(fo.start, fo.end, 0.5);
        const Point control{mid.x + fo.offset.x, mid.y + fo.offset.y};
        const double g = fraction >= 1 ? 1 : f;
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
    if (desc_->get(names::obsolete).truthy() || desc_->get(names::remove).truthy()) n->setObsolete(true);
}

std::optional<double> AnimationStep::advance(double budget, double at, ModifierRoot& root) {
    if (phase_ == Phase::Done) return budget;
    if (phase_ == Phase::Waiting) {
        if (notInAdvance_ && *notInAdvance_ == root.runtime().service<AnimationEngine>().advanceCount()) return std::nullopt;
        if (!delayRead_) {
            delayRead_ = true;
            delay_ = std::max(0.0, number(desc_, names::delay, 0));
        }
        const double wait = std::min(budget, delay_ - waited_);
        waited_ += wait;
        budget -= wait;
        at += wait;
        if (waited_ < delay_) return std::nullopt;
        reach(at, root);
        if (targetGone_) {
            phase_ = Phase::Done;
            return budget;
        }
    }
    if (update_.isNil() && elapsed_ + budget >= duration_) {
        const double used = duration_ - elapsed_;
        elapsed_ = duration_;
        root.runtime().service<AnimationEngine>().setNow(at + used);
        finish();
        return budget - used;
    }
    elapsed_ += budget;
    apply(duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1);
    if (!update_.isNil()) {
        const bool over = core::first(root.runtime().call(update_, {Value(budget)})).truthy();
        if (over) {
            root.runtime().service<AnimationEngine>().setNow(at + budget);
            finish();
            return 0.0;
        }
    }
    return std::nullopt;
}

}  // namespace atelier::host
