/*
 * Holds the scene tree together and gives its nodes their geometry, animation calls and script
 * names. A parent owns its children through unique pointers while each child points back to it, so
 * moves pass through takeOwnership, detach and addChild, which keep both sides in step and tell
 * NodeWorld of the change. Coordinates rest on one pair of inverse maps, toParent and fromParent,
 * chained through the ancestors for global points. Animation calls collect their steps in the root
 * opened last. The binding at the end uses small adapters where data may give a value in several
 * shapes.
 */
#include "host/nodes/GameNode.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "host/anim/AnimationEngine.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/SpriteExt.hpp"
#include "host/nodes/nodeNames.hpp"
#include "host/nodes/overheads.hpp"

namespace atelier::host {

namespace nn = nodeNames;
namespace {

using core::Value;
using core::Values;

// The size test comes first because std::equal here reads as many characters of b as a has. The
// casts matter since std::tolower is undefined for negative char values.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char c, char d) {
        return std::tolower(static_cast<unsigned char>(c)) == std::tolower(static_cast<unsigned char>(d));
    });
}

}  // namespace

GameNode::GameNode(core::Runtime& rt, core::ClassInfo* cls) : Object(rt, cls) {}

GameNode::~GameNode() {
    // Children go first, deepest first, while their parent pointer is still good.
    while (!children_.empty()) children_.pop_back();
}

// --- tree ---

std::unique_ptr<GameNode> GameNode::takeOwnership(GameNode& node) {
    // Owning pointers must not form a ring: a node placed below itself would have no owner outside
    // the ring and could not be reached from the tree.
    if (&node == this || node.isAncestorOf(*this)) {
        throw core::Error("cannot add " + node.toText() + " below itself");
    }
    // The possible owners are asked in turn: the parent, then NodeWorld for a node waiting to be
    // destroyed, then the runtime for a node it holds itself. If none gives the node up, the move
    // fails, since a second owner would destroy it twice.
    if (node.parent_) return node.detach();
    if (auto back = runtime().service<NodeWorld>().reclaim(node)) return back;
    if (auto adopted = runtime().release(&node)) {
        // The pointer from the runtime lets go without deleting, and the same object is wrapped
        // again as a GameNode.
        adopted.release();
        return std::unique_ptr<GameNode>(&node);
    }
    throw core::Error("cannot move " + node.toText() + ": it has no parent to take it from");
}

GameNode& GameNode::addChild(std::unique_ptr<GameNode> child) {
    if (!child) throw core::Error("addChild: no node given");
    child->parent_ = this;
    // A node taken back from the removal list must stop reading as deleted.
    child->discarded_ = false;
    children_.push_back(std::move(child));
    runtime().service<NodeWorld>().treeChanged();
    return *children_.back();
}

GameNode& GameNode::newChild(const core::TablePtr& setup) {
    if (!setup) throw core::Error("newChild of " + toText() + ": the setup must be a table");
    const Value cls = setup->get(core::names::class_);
    const core::Str className = cls.isString() ? cls.asStr() : nn::Sprite;
    std::unique_ptr<core::Object> built = runtime().registry().build(className, setup);
    auto* node = core::objectCast<GameNode>(built.get());
    // Until this check passes `built` still owns the object, so the throw destroys it. The node
    // gets its parent only after the registry has finished building it.
    if (!node) throw core::Error("newChild of " + toText() + ": class '" + className.str() + "' is not a node class");
    built.release();
    return addChild(std::unique_ptr<GameNode>(node));
}

GameNode& GameNode::addChild(const Value& setupOrNode) {
    if (const core::TablePtr& setup = setupOrNode.asTable()) return newChild(setup);
    auto* node = setupOrNode.as<GameNode>();
    if (!node) throw core::Error("addChild of " + toText() + ": expected a setup table or a node, got " + setupOrNode.describe());
    // A node that is already a child here is detached and appended again, so it ends up last in
    // the list.
    return addChild(takeOwnership(*node));
}

std::unique_ptr<GameNode> GameNode::detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // The owning pointer is moved out before the erase; erasing it in place would destroy this
    // node in the middle of its own method. The search cannot fail, because a set parent_ means
    // the node is in that parent's list.
    std::unique_ptr<GameNode> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    runtime().service<NodeWorld>().treeChanged();
    return self;
}

// Whether the parent or the runtime held the node, ownership passes to NodeWorld, so the node
// outlives this call. When neither holds it, nothing happens.
void GameNode::removeFromParent() {
    NodeWorld& world = runtime().service<NodeWorld>();
    if (parent_) {
        world.discard(detach());
    } else if (auto adopted = runtime().release(this)) {
        adopted.release();
        world.discard(std::unique_ptr<GameNode>(this));
    }
}

void GameNode::becomeChildOf(GameNode& parent) {
    // Keeps the node's place among its siblings, where addChild would move it to the end.
    if (parent_ == &parent) return;
    parent.addChild(parent.takeOwnership(*this));
}

void GameNode::sendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Moves this node to the front and keeps the order of the others: with children a, b, c,
    // sending c back gives c, a, b.
    std::rotate(siblings.begin(), it, it + 1);
    runtime().service<NodeWorld>().treeChanged();
}

// The whole subtree of one child is searched before the next child is looked at, so a match deep
// below the first child wins over a direct child further on.
GameNode* GameNode::getChild(const core::Str& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameNode* deeper = c->getChild(name)) return deeper;
    }
    return nullptr;
}

SpriteExt* GameNode::getSpriteExt(const core::Str& name) const { return core::objectCast<SpriteExt>(getChild(name)); }

// For "a/b.c" this finds a below this node, b below a, then c below b. Each step uses getChild, so
// a name may match at any depth and intermediate levels can be left out. A step without a match
// ends the search with null, and so does an empty path, because cur is then still this node.
GameNode* GameNode::findChild(const std::string& pathText) const {
    std::string_view path = pathText;
    const GameNode* cur = this;
    while (cur && !path.empty()) {
        const auto cut = path.find_first_of("/.");
        cur = cur->getChild(core::Str(path.substr(0, cut)));
        path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return cur == this ? nullptr : const_cast<GameNode*>(cur);
}

GameNode* GameNode::getNext(const GameNode* root) const {
    if (!children_.empty()) return children_.front().get();
    // With no children to enter, the walk climbs until some ancestor-or-self has a later sibling.
    // It stops at root before looking at root's own siblings; with a null root it runs on to the
    // end of the whole tree.
    for (const GameNode* n = this; n && n != root; n = n->parent_) {
        const GameNode* p = n->parent_;
        if (!p) break;
        auto it = std::find_if(p->children_.begin(), p->children_.end(), [n](const auto& c) { return c.get() == n; });
        if (++it != p->children_.end()) return it->get();
    }
    return nullptr;
}

// A node does not count as its own ancestor, which is why takeOwnership compares the two nodes
// separately.
bool GameNode::isAncestorOf(const GameNode& node) const {
    for (const GameNode* p = node.parent_; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

// Looks at discarded_ all the way up, since a removed node keeps its children and only the top one
// carries the mark. A node that is merely obsolete is not deleted yet.
bool GameNode::isDeleted() const {
    for (const GameNode* n = this; n; n = n->parent_) {
        if (n->discarded_) return true;
    }
    return false;
}

// Serves as the setter of `children`, yet it appends: children already present stay. If an entry
// throws, the ones before it remain attached.
void GameNode::addChildren(const Value& list) {
    const core::TablePtr& t = list.asTable();
    if (!t) throw core::Error("children of " + toText() + " must be a list, got " + list.describe());
    for (const Value& entry : t->array()) addChild(entry);
}

// A name given in the setup wins over the default. Nil builds nothing and gives null.
GameNode* GameNode::buildKeyedChild(const Value& setupOrNode, const core::Str& defaultName) {
    if (setupOrNode.isNil()) return nullptr;
    GameNode& child = addChild(setupOrNode);
    if (child.name_.empty()) child.setName(defaultName);
    return &child;
}

void GameNode::setName(core::Str n) {
    if (n == name_) return;
    name_ = std::move(n);
    if (parent_) runtime().service<NodeWorld>().treeChanged();
}

// --- placement ---

Point GameNode::anchorPoint() const {
    Point p;
    // A point is taken as pixels and does not follow the size, whereas a named anchor is a share
    // of it.
    if (pointFromValue(anchor_, p)) return p;
    const std::string_view a = anchor_.asStr().view();
    const double w = width_, h = height_;
    struct Named {
        std::string_view name;  // sized here, not measured on every look
        double fx, fy;
    };
    static constexpr Named kNamed[] = {
        {"center", 0.5, 0.5}, {"centre", 0.5, 0.5},   {"left", 0, 0.5},       {"right", 1, 0.5},
        {"top", 0.5, 0},      {"bottom", 0.5, 1},     {"topleft", 0, 0},      {"topright", 1, 0},
        {"bottomleft", 0, 1}, {"bottomright", 1, 1},
    };
    // On a node 200 wide and 100 high, "bottom" gives {100, 100}. A name not in the table falls
    // through to the top-left corner.
    for (const Named& n : kNamed) {
        if (equalsIgnoreCase(a, n.name)) return {w * n.fx, h * n.fy};
    }
    return {0, 0};
}

// A node of 200 by 100 anchored at "center" gets the box {-100, -50, 200, 100}, so scaling and
// turning happen about the anchor.
Rect GameNode::localRect() const {
    const Point a = anchorPoint();
    return Rect{-a.x, -a.y, width_, height_};
}

bool GameNode::isShown() const {
    for (const GameNode* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

void GameNode::setObsolete(bool v) {
    NodeWorld& world = runtime().service<NodeWorld>();
    // Only a change of the flag counts as a change of the tree, while setting it to true hands the
    // node to NodeWorld each time.
    if (v != obsolete_) world.treeChanged();
    obsolete_ = v;
    if (v) world.markObsolete(*this);
}

// --- coordinates ---

Point GameNode::toParent(Point local) const {
    // The order is scale, turn, then move. With scale 2, rotation 90 and position {5, 5}, the
    // local point {10, 0} becomes {20, 0}, then {0, 20}, then {5, 25}. fromParent must stay the
    // exact inverse.
    const double qx = local.x * scaleX_, qy = local.y * scaleY_;
    if (rotation_ == 0) return {x_ + qx, y_ + qy};
    const double rad = rotation_ * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    return {x_ + qx * c - qy * s, y_ + qx * s + qy * c};
}

Point GameNode::fromParent(Point p) const {
    // Undoes toParent in reverse order: {5, 25} from the example there gives {0, 20} after the
    // move, {20, 0} after turning back and {10, 0} after dividing by the scale.
    double dx = p.x - x_, dy = p.y - y_;
    if (rotation_ != 0) {
        const double rad = rotation_ * std::numbers::pi / 180.0;
        const double c = std::cos(rad), s = std::sin(rad);
        const double ux = dx * c + dy * s, uy = -dx * s + dy * c;
        dx = ux;
        dy = uy;
    }
    // A node scaled to nothing covers no point.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {scaleX_ == 0 ? nan : dx / scaleX_, scaleY_ == 0 ? nan : dy / scaleY_};
}

// Applies this node's own transform first and the topmost ancestor's last. For a node outside the
// tree, "global" means the space around its own topmost ancestor.
Point GameNode::toGlobal(Point local) const {
    Point p = local;
    for (const GameNode* n = this; n; n = n->parent_) p = n->toParent(p);
    return p;
}

Point GameNode::toLocal(Point global) const {
    // From the root down, each node taking the point into its own coordinates.
    return fromParent(parent_ ? parent_->toLocal(global) : global);
}

// The point is brought into the node's space rather than the box out of it, so a turned or scaled
// box is tested exactly. Visibility and the clip rectangle play no part.
bool GameNode::isInside(Point global) const { return localRect().contains(toLocal(global)); }

Point GameNode::center() const {
    const Rect r = localRect();
    return toParent({r.x + r.width / 2, r.y + r.height / 2});
}

// A position that was set is returned as stored; the default is the middle of the box's top edge,
// in the parent's coordinates.
Point GameNode::overheadPosition() const {
    if (overhead_) return *overhead_;
    const Rect r = localRect();
    return toParent({r.x + r.width / 2, r.y});
}

// Without a point of its own the floater follows the overhead position, including one that was set
// by hand.
Point GameNode::floaterPosition() const { return floater_ ? *floater_ : overheadPosition(); }

void GameNode::setOverheadPosition(const Value& pointOrNil) {
    Point p;
    if (pointFromValue(pointOrNil, p)) overhead_ = p;
    else overhead_.reset();
}

void GameNode::setFloaterPosition(const Value& pointOrNil) {
    Point p;
    if (pointFromValue(pointOrNil, p)) floater_ = p;
    else floater_.reset();
}

// --- per-frame work ---

void GameNode::tick(double /*dt*/) {}

void GameNode::onTick(double dt) { tick(dt); }

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wpedantic"
// GCC can turn a member function pointer bound to an object into the plain address of the function
// the virtual call would reach. The caller can then invoke it with the node as first argument and
// skip the virtual dispatch.
GameNode::TickFn GameNode::classTick() const {
    // The functions the virtual calls reach on this object, against the base's own.
    auto* self = const_cast<GameNode*>(this);
    const auto onTickFn = reinterpret_cast<TickFn>(self->*(&GameNode::onTick));
    // An overridden onTick takes precedence even when tick is overridden too, because it decides
    // for itself whether to call tick.
    if (onTickFn != reinterpret_cast<TickFn>(&GameNode::onTick)) return onTickFn;
    // The base's onTick only calls tick.
    const auto tickFn = reinterpret_cast<TickFn>(self->*(&GameNode::tick));
    return tickFn != reinterpret_cast<TickFn>(&GameNode::tick) ? tickFn : nullptr;
}
#pragma GCC diagnostic pop
#else
// Without that extension the answer is never null, so classTicks is true for every node and each
// one goes through the ordinary virtual call.
GameNode::TickFn GameNode::classTick() const {
    return [](GameNode* node, double dt) { node->onTick(dt); };
}
#endif

Value GameNode::onClick() { return {}; }

// --- animation ---

ModifierRoot& GameNode::beginAnimation(const core::Str& name) {
    ModifierRoot& root = runtime().service<AnimationEngine>().newRoot(this, name);
    collecting_ = root.ref();
    // A group left open in an earlier animation must not swallow the steps of the new one.
    collectingGroup_ = false;
    return root;
}

void GameNode::addSequentialAnimation(double /*position*/, const core::TablePtr& step) {
    if (!step) throw core::Error("addSequentialAnimation: the step must be a table");
    auto* root = collecting_.as<ModifierRoot>();
    // With no animation open, or with the earlier one gone, an unnamed one is started.
    // beginAnimation also clears collectingGroup_, so the step then goes in as a step of its own
    // and not as a group member.
    if (!root) root = &beginAnimation(core::Str());
    if (collectingGroup_) {
        root->addGroupMember(step);
    } else {
        root->addStep(step);
    }
}

void GameNode::beginSimultaneousAnimation() {
    auto* root = collecting_.as<ModifierRoot>();
    if (!root) root = &beginAnimation(core::Str());
    root->beginGroup();
    // Set last, because beginAnimation above may have just cleared it.
    collectingGroup_ = true;
}

// The flag is cleared even when the animation has gone, so later steps are not taken for group
// members.
void GameNode::endSimultaneousAnimation() {
    if (auto* root = collecting_.as<ModifierRoot>()) root->endGroup();
    collectingGroup_ = false;
}

void GameNode::cancelAnimations() { runtime().service<AnimationEngine>().cancelFor(*this); }

// --- binding ---

namespace {

// Scale and opacity that data leaves unreadable stay whole.
void setScaleXOrWhole(GameNode& n, const Value& v) { n.setScaleX(v.asNumber(1)); }
void setScaleYOrWhole(GameNode& n, const Value& v) { n.setScaleY(v.asNumber(1)); }
void setAlphaOrWhole(GameNode& n, const Value& v) { n.setAlpha(v.asNumber(1)); }

// A value that is no point or colour leaves the node where it is.
void placeAt(GameNode& n, const Value& v) {
    Point p;
    if (pointFromValue(v, p)) n.setPosition(p);
}
void tint(GameNode& n, const Value& v) {
    Color c = n.color();
    if (colorFromValue(v, c)) n.setColor(c);
}

// A point, or one number for both axes.
Value scaleOf(const GameNode& n) { return pointToValue({n.scaleX(), n.scaleY()}); }
void setScaleFromData(GameNode& n, const Value& v) {
    Point p;
    if (pointFromValue(v, p)) {
        n.setScaleX(p.x);
        n.setScaleY(p.y);
    } else {
        // A value that is neither a point nor a number gives scale 1 on both axes.
        n.setScale(v.asNumber(1));
    }
}

// The local origin is where the anchor sits, so this is the anchor's height on the global axis,
// not the top of the box.
double worldY(const GameNode& n) { return n.toGlobal({0, 0}).y; }
// Given in the node's own coordinates, unlike center(), which answers in the parent's. For a
// centred anchor it is {0, 0}.
Point spriteCenter(const GameNode& n) {
    const Rect r = n.localRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}
// Applies the scale but neither turn nor position: a 200 by 100 node anchored top left at scale 2
// gives {200, 100}.
Point scaledSpriteCenter(const GameNode& n) {
    const Point c = spriteCenter(n);
    return {c.x * n.scaleX(), c.y * n.scaleY()};
}
Value clipShapeOf(const GameNode& n) { return n.clipShape() ? rectToValue(*n.clipShape()) : Value(); }
// Builds a new table on each read, so a script that changes the list does not change the tree.
Value childList(const GameNode& n) {
    auto list = core::Table::make();
    for (const auto& c : n.children()) list->append(c.get());
    return list;
}

// A rectangle, or its four numbers.
Values clipRectFromArgs(GameNode& n, const Values& a) {
    Rect r;
    if (!rectFromValue(core::arg(a, 0), r)) {
        r = Rect{core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber(), core::arg(a, 2).asNumber(), core::arg(a, 3).asNumber()};
    }
    n.setClipRect(r);
    return {};
}
// A point, or its two numbers.
Values toGlobalFromArgs(GameNode& n, const Values& a) { return {pointToValue(n.toGlobal(pointFromArgs(a, 0)))}; }
Values toLocalFromArgs(GameNode& n, const Values& a) { return {pointToValue(n.toLocal(pointFromArgs(a, 0)))}; }
Values isInsideFromArgs(GameNode& n, const Values& a) { return {n.isInside(pointFromArgs(a, 0))}; }

// The binder converts results by value: these hand data the node they give by reference.
Values newChildFromArgs(GameNode& n, const Values& a) { return {&n.newChild(core::arg(a, 0).asTable())}; }
Values addChildFromArgs(GameNode& n, const Values& a) { return {&n.addChild(core::arg(a, 0))}; }
Values beginAnimationFromArgs(GameNode& n, const Values& a) {
    return {&n.beginAnimation(core::fromValue<core::Str>(core::arg(a, 0)))};
}

}  // namespace

void GameNode::bind(core::ClassBuilder<GameNode>& b) {
    using N = GameNode;
    b.property<&N::name, &N::setName>("name");
    b.property<&N::x, &N::setX>("x");
    b.property<&N::y, &N::setY>("y");
    b.property<&N::position, &placeAt>("location");
    b.property<&N::position, &placeAt>("position");
    b.property<&scaleOf, &setScaleFromData>("scale");
    b.property<&N::scaleX, &setScaleXOrWhole>("scaleX");
    b.property<&N::scaleY, &setScaleYOrWhole>("scaleY");
    b.property<&N::rotation, &N::setRotation>("rotation");
    b.property<&N::alpha, &setAlphaOrWhole>("alpha");
    b.property<&N::color, &tint>("color");
    b.property<&N::visible, &N::setVisible>("visible");
    b.property<&N::clickable, &N::setClickable>("clickable");
    b.property<&N::enabled, &N::setEnabled>("enabled");
    b.property<&N::obsolete, &N::setObsolete>("obsolete");
    b.getter<&N::isDeleted>("__deleted");
    b.property<&N::floor, &N::setFloor>("floor");
    // Bound as a plain field: a write goes straight to the member without a setter.
    b.field<&N::worldFloor_>("worldFloor");
    b.getter<&worldY>("worldY");
    b.getter<&worldY>("screenY");
    b.field<&N::anchor_>("anchor");
    // Goes through the setter so that a size given by data also sets sizeFixed_, which keeps a new
    // image from resizing the node.
    b.property<&N::width, &N::setWidth>("width");
    b.property<&N::height, &N::setHeight>("height");
    b.field<&N::isInsidePriority_>("isInsidePriority");
    b.property<&N::overheadPosition, &N::setOverheadPosition>("overheadPosition");
    b.property<&N::floaterPosition, &N::setFloaterPosition>("floaterPosition");
    b.getter<&N::center>("center");
    b.getter<&spriteCenter>("spriteCenter");
    b.getter<&scaledSpriteCenter>("scaledSpriteCenter");
    b.getter<&clipShapeOf>("clipShape");
    // Reading gives a fresh list, while assigning adds to the present children instead of
    // replacing them.
    b.property<&childList, &N::addChildren>("children");

    b.rawMethod<&clipRectFromArgs>("clipRect");
    b.method<&N::removeClipShape>("removeClipShape");
    b.rawMethod<&newChildFromArgs>("newChild");
    b.rawMethod<&addChildFromArgs>("addChild");
    b.method<&N::removeFromParent>("removeFromParent");
    b.method<&N::removeFromParent>("remove");
    b.method<&N::becomeChildOf>("becomeChildOf");
    b.method<&N::sendToBack>("sendToBack");
    b.method<&N::getChild>("getChild");
    b.method<&N::findChild>("findChild");
    b.method<&N::getSpriteExt>("getSpriteExt");
    b.method<&N::parent>("getParent");
    b.method<&N::getNext>("getNext");
    b.rawMethod<&toGlobalFromArgs>("toGlobal");
    b.rawMethod<&toLocalFromArgs>("toLocal");
    b.rawMethod<&isInsideFromArgs>("isInside");
    // Bound beside onTick so that an onTick supplied by data can still run the engine's own
    // update.
    b.method<&N::tick>("tick");
    b.op(ops::onTick);
    b.op(ops::onClick);
    b.rawMethod<&beginAnimationFromArgs>("beginAnimation");
    b.method<&N::addSequentialAnimation>("addSequentialAnimation");
    b.method<&N::beginSimultaneousAnimation>("beginSimultaneousAnimation");
    b.method<&N::endSimultaneousAnimation>("endSimultaneousAnimation");
    b.method<&N::cancelAnimations>("cancelAnimations");
    b.rawMethod<&createOverhead>("createOverhead");
    b.rawMethod<&removeOverhead>("removeOverhead");
}

}  // namespace atelier::host
