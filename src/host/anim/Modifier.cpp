/*
 * Keeps modifiers in a tree and runs each one's own work beside its parts. A modifier sits in at
 * most one list, the engine's top list or its holder's parts or followers, and `link_` and
 * `holder_` say which; moves between lists go through `linkTo` and `unlink`. `advance` gives own
 * work and parts the same span of time and reports the least left once all have ended. Followers
 * are not run here: the engine starts them with that remainder.
 */
#include "host/anim/Modifier.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {

Modifier::Modifier(core::Runtime& rt, core::ClassInfo* cls) : Object(rt, cls), engine_(&rt.service<AnimationEngine>()) {}

// The nearest modifier that was given a node decides, even if that node has gone: the answer is
// then null and the search goes no further up. A follower also looks to the modifier it is chained
// after.
GameNode* Modifier::node() const {
    for (const Modifier* m = this; m; m = m->holder_) {
        // Only ever set from a node, so no dynamic cast on this hot path.
        if (m->hasNode_) return static_cast<GameNode*>(m->node_.get());
    }
    return nullptr;
}

void Modifier::setNode(GameNode* node) {
    node_ = node ? node->ref() : core::ObjectRef();
    // Kept apart from the reference so that `advance` can tell a node that has gone from one that
    // was never set.
    hasNode_ = node != nullptr;
}

// Also true for the modifier itself. The chaining methods refuse such links, as they would make a
// loop in which climbing `holder_` never ends.
bool Modifier::follows(const Modifier& other) const {
    for (const Modifier* m = this; m; m = m->holder_) {
        if (m == &other) return true;
    }
    return false;
}

void Modifier::unlink() {
    std::vector<Modifier*>* list = nullptr;
    switch (link_) {
        case Link::Top: list = &engine().top_; break;
        case Link::Part: list = &holder_->parts_; break;
        case Link::Next: list = &holder_->next_; break;
        case Link::None: break;
    }
    if (list) list->erase(std::remove(list->begin(), list->end(), this), list->end());
    holder_ = nullptr;
    link_ = Link::None;
}

void Modifier::linkTo(Modifier* holder, Link link) {
    // Leaving the old list first makes this a move, so a modifier is never run from two lists.
    unlink();
    holder_ = holder;
    link_ = link;
    switch (link) {
        case Link::Top: engine().top_.push_back(this); break;
        case Link::Part: holder->parts_.push_back(this); break;
        case Link::Next: holder->next_.push_back(this); break;
        case Link::None: break;
    }
}

Modifier& Modifier::add(Modifier& part) {
    if (follows(part)) throw core::Error("an animation cannot become a part of itself");
    if (isDone() || removed_) {
        // A finished or removed holder will not run its parts again, so the newcomer runs on its
        // own from the top list.
        part.linkTo(nullptr, Link::Top);
    } else {
        part.linkTo(this, Link::Part);
    }
    return part;
}

Modifier& Modifier::also(Modifier& other) {
    if (&other == this) return other;
    if (follows(other)) throw core::Error("an animation cannot run beside what holds it");
    if (link_ == Link::Part || link_ == Link::Next) {
        other.linkTo(holder_, link_);
    } else {
        other.linkTo(nullptr, Link::Top);
    }
    return other;
}

Modifier& Modifier::atEnd(Modifier& next) {
    if (follows(next)) throw core::Error("an animation cannot follow itself");
    if (isDone() || removed_) {
        next.linkTo(nullptr, Link::Top);
    } else {
        next.linkTo(this, Link::Next);
    }
    return next;
}

void Modifier::discardAll(std::vector<Modifier*>& list) {
    std::vector<Modifier*> gone;
    // Emptied before the walk, and each link cleared, so the nested `remove` does not erase from
    // the list being walked.
    gone.swap(list);
    for (Modifier* m : gone) {
        m->holder_ = nullptr;
        m->link_ = Link::None;
        m->remove();
    }
}

void Modifier::remove() {
    if (removed_) return;
    removed_ = true;
    unlink();
    // Parts and followers go with it.
    discardAll(parts_);
    discardAll(next_);
}

// Leaves `next_` alone, so the followers still get their turn.
void Modifier::endQuietly() {
    discardAll(parts_);
    ownDone_ = true;
    flags_ |= kIsDone;
}

std::optional<double> Modifier::runOwn(double dt, double /*at*/) { return dt; }

std::optional<double> Modifier::advance(double dt, double at) {
    if (removed_) return std::nullopt;
    if (isDone()) return dt;
    if (hasNode_) {
        auto* n = static_cast<GameNode*>(node_.get());
        if (!n) {
            endQuietly();
            return dt;
        }
        // Nothing is marked as started while paused, so `onStart` waits for the first advance that
        // really runs.
        if (engine().isPaused(*n)) return std::nullopt;
    }
    if (!(flags_ & kInitialized)) {
        flags_ |= kInitialized;
        onStart();
    }
    double left = dt;
    bool running = false;
    if (!ownDone_) {
        if (auto r = runOwn(dt, at)) {
            ownDone_ = true;
            // With dt 50, own work leaving 20 and the parts leaving 5, the result is 5: the
            // slowest one sets the end.
            left = std::min(left, *r);
        } else {
            running = true;
        }
        // Own work can lead to this modifier being removed, which has already discarded its parts
        // and followers.
        if (removed_) return std::nullopt;
    }
    if (!parts_.empty()) {
        if (auto r = engine().runSet(parts_, dt, at, this, static_cast<int>(Link::Part))) {
            left = std::min(left, *r);
        } else {
            running = true;
        }
        if (removed_) return std::nullopt;
    }
    if (running) return std::nullopt;
    flags_ |= kIsDone;
    return left;
}

namespace {

// `add`, `also` and `atEnd` take a handle or a description, and give back by hand the modifier
// they were given by reference.
template <Modifier& (Modifier::*Chain)(Modifier&)>
core::Values chained(Modifier& self, const core::Values& a) {
    Modifier& other = self.engine().modifierFor(core::arg(a, 0));
    return {&(self.*Chain)(other)};
}

}  // namespace

void Modifier::bind(core::ClassBuilder<Modifier>& b) {
    b.constant("kInitialized", kInitialized);
    b.constant("kIsDone", kIsDone);
    b.rawMethod<&chained<&Modifier::atEnd>>("atEnd");
    b.rawMethod<&chained<&Modifier::add>>("add");
    b.rawMethod<&chained<&Modifier::also>>("also");
    b.method<&Modifier::remove>("remove");
    b.method<&Modifier::hasChildren>("hasChildren");
    b.method<&Modifier::hasContents>("hasContents");
    b.getter<&Modifier::flags>("flags");
    b.field<&Modifier::name_>("name");
    b.field<&Modifier::client_>("client");
    b.property<&Modifier::node, &Modifier::setNode>("target");
}

}  // namespace atelier::host
