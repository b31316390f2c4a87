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

namespace atelier::host {

namespace nn = nodeNames;
namespace {

using core::Value;
using core::Values;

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
    if (&node == this || node.isAncestorOf(*this)) {
        throw core::Error("cannot add " + node.toText() + " below itself");
    }
    if (node.parent_) return node.detach();
    if (auto back = runtime().service<NodeWorld>().reclaim(node)) return back;
    if (auto adopted = runtime().release(&node)) {
        adopted.release();
        return std::unique_ptr<GameNode>(&node);
    }
    throw core::Error("cannot move " + node.toText() + ": it has no parent to take it from");
}

GameNode& GameNode::addChild(std::unique_ptr<GameNode> child) {
    if (!child) throw core::Error("addChild: no node given");
    child->parent_ = this;
    child->discarded_ = false;
    children_.push_back(std::move(child));
    return *children_.back();
}

GameNode& GameNode::newChild(const core::TablePtr& setup) {
    if (!setup) throw core::Error("newChild of " + toText() + ": the setup must be a table");
    const Value cls = setup->get(core::names::class_);
    const core::Str className = cls.isString() ? cls.asStr() : nn::Sprite;
    std::unique_ptr<core::Object> built = runtime().registry().build(className, setup);
    auto* node = dynamic_cast<GameNode*>(built.get());
    if (!node) throw core::Error("newChild of " + toText() + ": class '" + className.str() + "' is not a node class");
    built.release();
    return addChild(std::unique_ptr<GameNode>(node));
}

GameNode& GameNode::addChild(const Value& setupOrNode) {
    if (const core::TablePtr& setup = setupOrNode.asTable()) return newChild(setup);
    auto* node = setupOrNode.as<GameNode>();
    if (!node) throw core::Error("addChild of " + toText() + ": expected a setup table or a node, got " + setupOrNode.describe());
    return addChild(takeOwnership(*node));
}

std::unique_ptr<GameNode> GameNode::detach() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<GameNode> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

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
    if (parent_ == &parent) return;
    parent.addChild(parent.takeOwnership(*this));
}

void GameNode::sendToBack() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::rotate(siblings.begin(), it, it + 1);
}

GameNode* GameNode::getChild(const core::Str& name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (GameNode* deeper = c->getChild(name)) return deeper;
    }
    return nullptr;
}

GameNode* GameNode::findChild(std::string_view path) const {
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
    for (const GameNode* n = this; n && n != root; n = n->parent_) {
        const GameNode* p = n->parent_;
        if (!p) break;
        auto it = std::find_if(p->children_.begin(), p->children_.end(), [n](const auto& c) { return c.get() == n; });
        if (++it != p->children_.end()) return it->get();
    }
    return nullptr;
}

bool GameNode::isAncestorOf(const GameNode& node) const {
    for (const GameNode* p = node.parent_; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

bool GameNode::isDeleted() const {
    for (const GameNode* n = this; n; n = n->parent_) {
        if (n->discarded_) return true;
    }
    return false;
}

void GameNode::addChildren(const Value& list) {
    const core::TablePtr& t = list.asTable();
    if (!t) throw core::Error("children of " + toText() + " must be a list, got " + list.describe());
    for (const Value& entry : t->array()) addChild(entry);
}

GameNode* GameNode::buildKeyedChild(const Value& setupOrNode, const core::Str& defaultName) {
    if (setupOrNode.isNil()) return nullptr;
    GameNode& child = addChild(setupOrNode);
    if (child.name_.empty()) child.name_ = defaultName;
    return &child;
}

// --- placement ---

Point GameNode::anchorPoint() const {
    Point p;
    if (pointFromValue(anchor_, p)) return p;
    const std::string_view a = anchor_.asStr().view();
    const double w = width_, h = height_;
    struct Named {
        const char* name;
        double fx, fy;
    };
    static constexpr Named kNamed[] = {
        {"center", 0.5, 0.5}, {"centre", 0.5, 0.5},   {"left", 0, 0.5},       {"right", 1, 0.5},
        {"top", 0.5, 0},      {"bottom", 0.5, 1},     {"topleft", 0, 0},      {"topright", 1, 0},
        {"bottomleft", 0, 1}, {"bottomright", 1, 1},
    };
    for (const Named& n : kNamed) {
        if (equalsIgnoreCase(a, n.name)) return {w * n.fx, h * n.fy};
    }
    return {0, 0};
}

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
    obsolete_ = v;
    if (v) runtime().service<NodeWorld>().markObsolete(*this);
}

// --- coordinates ---

Point GameNode::toParent(Point local) const {
    const double qx = local.x * scaleX_, qy = local.y * scaleY_;
    if (rotation_ == 0) return {x_ + qx, y_ + qy};
    const double rad = rotation_ * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    return {x_ + qx * c - qy * s, y_ + qx * s + qy * c};
}

Point GameNode::fromParent(Point p) const {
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

Point GameNode::toGlobal(Point local) const {
    Point p = local;
    for (const GameNode* n = this; n; n = n->parent_) p = n->toParent(p);
    return p;
}

Point GameNode::toLocal(Point global) const {
    std::vector<const GameNode*> chain;
    for (const GameNode* n = this; n; n = n->parent_) chain.push_back(n);
    Point p = global;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = (*it)->fromParent(p);
    return p;
}

bool GameNode::isInside(Point global) const { return localRect().contains(toLocal(global)); }

Point GameNode::center() const {
    const Rect r = localRect();
    return toParent({r.x + r.width / 2, r.y + r.height / 2});
}

Point GameNode::overheadPosition() const {
    if (overhead_) return *overhead_;
    const Rect r = localRect();
    return toParent({r.x + r.width / 2, r.y});
}

Point GameNode::floaterPosition() const { return floater_ ? *floater_ : overheadPosition(); }

// --- per-frame work ---

void GameNode::tick(double /*dt*/) {}

void GameNode::onTick(double dt) { tick(dt); }

Value GameNode::onClick() { return {}; }

// --- animation ---

ModifierRoot& GameNode::beginAnimation(const core::Str& name) {
    ModifierRoot& root = runtime().service<AnimationEngine>().newRoot(this, name);
    collecting_ = root.ref();
    collectingGroup_ = false;
    return root;
}

void GameNode::addSequentialAnimation(double /*position*/, const core::TablePtr& step) {
    auto* root = collecting_.as<ModifierRoot>();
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
    collectingGroup_ = true;
}

void GameNode::endSimultaneousAnimation() {
    if (auto* root = collecting_.as<ModifierRoot>()) root->endGroup();
    collectingGroup_ = false;
}

void GameNode::cancelAnimations() { runtime().service<AnimationEngine>().cancelFor(*this); }

// --- binding ---

void GameNode::bind(core::ClassBuilder<GameNode>& b) {
    using N = GameNode;
    auto num = [](const Value& v) { return v.asNumber(0); };
    b.property(nn::name, [](const N& n) { return Value(n.name_); },
               [](N& n, const Value& v) { n.name_ = core::fromValue<core::Str>(v); });
    b.property(nn::x, [](const N& n) { return n.x_; }, [num](N& n, const Value& v) { n.x_ = num(v); });
    b.property(nn::y, [](const N& n) { return n.y_; }, [num](N& n, const Value& v) { n.y_ = num(v); });
    auto getPos = [](const N& n) { return pointToValue(n.position()); };
    auto setPos = [](N& n, const Value& v) {
        Point p;
        if (pointFromValue(v, p)) n.setPosition(p);
    };
    b.property(nn::location, getPos, setPos);
    b.property(nn::position, getPos, setPos);
    b.property(nn::scale, [](const N& n) { return pointToValue({n.scaleX_, n.scaleY_}); },
               [](N& n, const Value& v) {
                   Point p;
                   if (pointFromValue(v, p)) {
                       n.scaleX_ = p.x;
                       n.scaleY_ = p.y;
                   } else {
                       n.setScale(v.asNumber(1));
                   }
               });
    b.property(nn::scaleX, [](const N& n) { return n.scaleX_; }, [](N& n, const Value& v) { n.scaleX_ = v.asNumber(1); });
    b.property(nn::scaleY, [](const N& n) { return n.scaleY_; }, [](N& n, const Value& v) { n.scaleY_ = v.asNumber(1); });
    b.property(nn::rotation, [](const N& n) { return n.rotation_; }, [num](N& n, const Value& v) { n.rotation_ = num(v); });
    b.property(nn::alpha, [](const N& n) { return n.alpha_; }, [](N& n, const Value& v) { n.alpha_ = v.asNumber(1); });
    b.property(nn::color, [](const N& n) { return colorToValue(n.color_); },
               [](N& n, const Value& v) { colorFromValue(v, n.color_); });
    b.property(nn::visible, [](const N& n) { return n.visible_; }, [](N& n, const Value& v) { n.visible_ = v.truthy(); });
    b.property(nn::clickable, [](const N& n) { return n.clickable_; },
               [](N& n, const Value& v) { n.clickable_ = v.truthy(); });
    b.property(nn::enabled, [](const N& n) { return n.enabled_; }, [](N& n, const Value& v) { n.setEnabled(v.truthy()); });
    b.property(nn::obsolete, [](const N& n) { return n.obsolete_; }, [](N& n, const Value& v) { n.setObsolete(v.truthy()); });
    b.getter(nn::deleted, [](const N& n) { return n.isDeleted(); });
    b.property(nn::floor, [](const N& n) { return n.floor_; }, [num](N& n, const Value& v) { n.floor_ = num(v); });
    b.property(nn::worldFloor, [](const N& n) { return n.worldFloor_; }, [num](N& n, const Value& v) { n.worldFloor_ = num(v); });
    b.getter(nn::worldY, [](const N& n) { return n.toGlobal({0, 0}).y; });
    b.getter(nn::screenY, [](const N& n) { return n.toGlobal({0, 0}).y; });
    b.property(nn::anchor, [](const N& n) { return n.anchor_; }, [](N& n, const Value& v) { n.anchor_ = v; });
    b.property(nn::width, [](const N& n) { return n.width(); }, [num](N& n, const Value& v) { n.setWidth(num(v)); });
    b.property(nn::height, [](const N& n) { return n.height(); }, [num](N& n, const Value& v) { n.setHeight(num(v)); });
    b.property(nn::isInsidePriority, [](const N& n) { return n.isInsidePriority_; },
               [num](N& n, const Value& v) { n.isInsidePriority_ = num(v); });
    b.property(nn::overheadPosition, [](const N& n) { return pointToValue(n.overheadPosition()); },
               [](N& n, const Value& v) {
                   Point p;
                   if (pointFromValue(v, p)) n.overhead_ = p;
                   else n.overhead_.reset();
               });
    b.property(nn::floaterPosition, [](const N& n) { return pointToValue(n.floaterPosition()); },
               [](N& n, const Value& v) {
                   Point p;
                   if (pointFromValue(v, p)) n.floater_ = p;
                   else n.floater_.reset();
               });
    b.getter(nn::center, [](const N& n) { return pointToValue(n.center()); });
    b.getter(nn::spriteCenter, [](const N& n) {
        const Rect r = n.localRect();
        return pointToValue({r.x + r.width / 2, r.y + r.height / 2});
    });
    b.getter(nn::scaledSpriteCenter, [](const N& n) {
        const Rect r = n.localRect();
        return pointToValue({(r.x + r.width / 2) * n.scaleX_, (r.y + r.height / 2) * n.scaleY_});
    });
    b.getter(nn::clipShape, [](const N& n) { return n.clip_ ? rectToValue(*n.clip_) : Value(); });
    b.property(
        nn::children,
        [](const N& n) {
            auto list = core::Table::make();
            for (const auto& c : n.children_) list->append(Value(c.get()));
            return Value(list);
        },
        [](N& n, const Value& v) { n.addChildren(v); });

    b.rawMethod(nn::clipRect, [](N& n, const Values& a) -> Values {
        Rect r;
        if (!rectFromValue(core::arg(a, 0), r)) {
            r = Rect{core::arg(a, 0).asNumber(), core::arg(a, 1).asNumber(), core::arg(a, 2).asNumber(), core::arg(a, 3).asNumber()};
        }
        n.setClipRect(r);
        return {};
    });
    b.method(nn::removeClipShape, &N::removeClipShape);
    b.rawMethod(nn::newChild, [](N& n, const Values& a) -> Values { return {Value(&n.newChild(core::arg(a, 0).asTable()))}; });
    b.rawMethod(nn::addChild, [](N& n, const Values& a) -> Values { return {Value(&n.addChild(core::arg(a, 0)))}; });
    b.method(nn::removeFromParent, &N::removeFromParent);
    b.rawMethod(nn::remove, [](N& n, const Values&) -> Values {
        n.removeFromParent();
        return {};
    });
    b.rawMethod(nn::becomeChildOf, [](N& n, const Values& a) -> Values {
        auto* parent = core::arg(a, 0).as<GameNode>();
        if (!parent) throw core::Error("becomeChildOf: expected a node, got " + core::arg(a, 0).describe());
        n.becomeChildOf(*parent);
        return {};
    });
    b.method(nn::sendToBack, &N::sendToBack);
    b.rawMethod(nn::getChild, [](N& n, const Values& a) -> Values {
        return {Value(n.getChild(core::fromValue<core::Str>(core::arg(a, 0))))};
    });
    b.rawMethod(nn::findChild, [](N& n, const Values& a) -> Values {
        return {Value(n.findChild(core::fromValue<std::string>(core::arg(a, 0))))};
    });
    b.rawMethod(nn::getSpriteExt, [](N& n, const Values& a) -> Values {
        return {Value(dynamic_cast<SpriteExt*>(n.getChild(core::fromValue<core::Str>(core::arg(a, 0)))))};
    });
    b.rawMethod(nn::getParent, [](N& n, const Values&) -> Values { return {Value(n.parent_)}; });
    b.rawMethod(nn::getNext, [](N& n, const Values& a) -> Values { return {Value(n.getNext(core::arg(a, 0).as<GameNode>()))}; });
    b.rawMethod(nn::toGlobal, [](N& n, const Values& a) -> Values { return {pointToValue(n.toGlobal(pointFromArgs(a, 0)))}; });
    b.rawMethod(nn::toLocal, [](N& n, const Values& a) -> Values { return {pointToValue(n.toLocal(pointFromArgs(a, 0)))}; });
    b.rawMethod(nn::isInside, [](N& n, const Values& a) -> Values { return {Value(n.isInside(pointFromArgs(a, 0)))}; });
    b.method(nn::tick, &N::tick);
    b.method(nn::onTick, &N::onTick);
    b.method(nn::onClick, &N::onClick);
    b.rawMethod(nn::beginAnimation, [](N& n, const Values& a) -> Values {
        return {Value(&n.beginAnimation(core::fromValue<core::Str>(core::arg(a, 0))))};
    });
    b.rawMethod(nn::addSequentialAnimation, [](N& n, const Values& a) -> Values {
        const core::TablePtr& step = core::arg(a, 1).asTable();
        if (!step) throw core::Error("addSequentialAnimation: the step must be a table, got " + core::arg(a, 1).describe());
        n.addSequentialAnimation(core::arg(a, 0).asNumber(), step);
        return {};
    });
    b.method(nn::beginSimultaneousAnimation, &N::beginSimultaneousAnimation);
    b.method(nn::endSimultaneousAnimation, &N::endSimultaneousAnimation);
    b.method(nn::cancelAnimations, &N::cancelAnimations);
}

}  // namespace atelier::host
