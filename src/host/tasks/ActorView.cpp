/*
 * Reads and drives an actor through its named members, with a shortcut for its position.
 * position() and moveTo() ask placedNode() whether x and y still lead to the node's own accessors;
 * if so they use the node directly, otherwise they read and write by name. Walk speed and walk
 * animation are taken from the first usable source in a fixed order.
 */
#include "host/tasks/ActorView.hpp"

#include "core/ClassInfo.hpp"
#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "core/objectCast.hpp"
#include "core/protocol.hpp"
#include "host/nodes/GameNode.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

namespace n = taskNames;

namespace {

// Whether the class reads and writes `x` and `y` through the node's own accessors: no raw
// field of those names on its chain, and the getters and setters are the ones the node binds.
bool classPlacesNode(const core::ClassInfo& cls) {
    // Comparing the accessor functions themselves catches a class that replaces just one of them:
    // with its own setter for x the test fails, and writes by name still reach that setter.
    const auto own = [&cls](const core::Str& name, core::Accessor::GetFn get, core::Accessor::SetFn set) {
        const core::Accessor* getter = cls.findGetter(name);
        const core::Accessor* setter = cls.setterOf(name);
        return cls.rawLookup(name).isNil() && getter && getter->getFn == get && setter && setter->setFn == set;
    };
    return own(n::x, &core::detail::computedGet<GameNode, &GameNode::x>, &core::detail::computedSet<GameNode, &GameNode::setX>) &&
           own(n::y, &core::detail::computedGet<GameNode, &GameNode::y>, &core::detail::computedSet<GameNode, &GameNode::setY>);
}

// classPlacesNode, kept per class while the classes stay as they are. The class is known by
// its life token, held here, so another class made where a freed one stood is not mistaken.
bool classPlacesNodeKept(const core::ClassInfo& cls) {
    struct Known {
        // Held as an owner, so the token's address cannot be reused while the pointer comparison
        // below depends on it.
        std::shared_ptr<core::LifeToken> token;
        std::uint64_t classes = 0;
        bool places = false;
    };
    static thread_local Known known[16];
    // The slot comes from address bits 6 to 9, so classes at 0x1000 and 0x1400 share slot 0. They
    // push each other out, which costs a new check but never mixes up their answers, as the token
    // is compared.
    Known& k = known[(reinterpret_cast<std::uintptr_t>(&cls) >> 6) & 15];
    const std::uint64_t classes = cls.runtime().registry().version();
    if (k.token.get() != cls.lifeToken().get() || k.classes != classes) k = Known{cls.lifeToken(), classes, classPlacesNode(cls)};
    return k.places;
}

}  // namespace

GameNode* ActorView::placedNode(core::Object& object) {
    auto* node = core::objectCast<GameNode>(&object);
    if (!node || !node->classInfo()) return nullptr;
    // Own fields belong to the single object, so they are looked at on each call and stay out of
    // the answer kept per class.
    if (const core::TablePtr& own = node->ownFieldsIfAny(); own && (own->find(n::x) || own->find(n::y))) return nullptr;
    return classPlacesNodeKept(*node->classInfo()) ? node : nullptr;
}

Point ActorView::position() const {
    if (const GameNode* node = placedNode(object_)) return node->position();
    return {object_.get(n::x).asNumber(0), object_.get(n::y).asNumber(0)};
}

void ActorView::moveTo(Point p) {
    if (GameNode* node = placedNode(object_)) {
        node->setX(p.x);
        node->setY(p.y);
        return;
    }
    object_.set(n::x, p.x);
    object_.set(n::y, p.y);
}

double ActorView::walkSpeed(const core::Value& forThisWalk) const {
    for (const core::Value& v : {forThisWalk, object_.get(n::overriddenWalkSpeed), object_.get(n::walkSpeed)}) {
        // Zero, negative and non-number values pass on to the next source: 0 for this walk, no
        // override and a walkSpeed of 120 give 120.
        if (v.isNumber() && v.asNumber() > 0) return v.asNumber();
    }
    return kDefaultWalkSpeed;
}

core::Value ActorView::walkAnimation(const core::Value& forThisWalk) const {
    // An empty text counts as not given, here and for the actor's own animation.
    if (forThisWalk.isString() && !forThisWalk.asStr().empty()) return forThisWalk;
    const core::Value own = object_.get(n::walkAnimation);
    if (own.isString() && !own.asStr().empty()) return own;
    return n::walk;
}

void ActorView::playAnimation(const core::Value& name, double cycles, double frameTime) {
    core::callIfBound(&object_, n::playAnimation, {name, cycles, frameTime});
}

void ActorView::playDefaultAnimation() { core::callIfBound(&object_, n::playDefaultAnimation); }

void ActorView::face(const core::Value& direction) {
    // Without a usable direction the actor keeps the way it is facing.
    if (direction.isString() && !direction.asStr().empty()) object_.set(n::direction, direction);
}

void ActorView::setFlipped(bool flipped) { object_.set(n::flipHorizontal, flipped); }

void ActorView::setAlpha(double alpha) { object_.set(n::alpha, alpha); }

std::optional<double> ActorView::animationDuration(const core::Value& name, double frameTime) const {
    const core::Value ms = core::askIfBound(&object_, n::getAnimationDuration, {name, frameTime});
    // A length of 0 is a valid answer and is passed on; a negative one means the length is not
    // known.
    if (!ms.isNumber() || ms.asNumber() < 0) return std::nullopt;
    return ms.asNumber();
}

}  // namespace atelier::host
