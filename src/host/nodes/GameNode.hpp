#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bind.hpp"
#include "core/Object.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::host {

class ModifierRoot;
class SpriteExt;

// A node of the scene tree: position, scale, turn, opacity and the flags the game reads, and
// the children it owns. Everything else refers to a node weakly, so a removed node reads as nil.
//
// Children come from setup tables in two ways: the `children` key, a list of child setups built
// in order while the setup's keys are copied (so they exist before `init` runs, whether or not
// a class runs its base `init`); and the few keys a class builds itself (a button's `label`, a
// progress bar's `back`, `front` and `label`). A table with a `class` under any other key stays
// data: setups carry task and dialog descriptions that must not turn into nodes.
class GameNode : public core::Object {
public:
    GameNode(core::Runtime& rt, core::ClassInfo* cls);
    ~GameNode() override;

    // --- tree ---
    GameNode* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameNode>>& children() const { return children_; }
    // Builds a child from a setup (class "Sprite" when the setup names none).
    GameNode& newChild(const core::TablePtr& setup);
    GameNode& addChild(std::unique_ptr<GameNode> child);
    // A table builds a new child; a node is moved here from wherever it is held.
    GameNode& addChild(const core::Value& setupOrNode);
    // Takes the node out of its parent and hands it to the caller.
    std::unique_ptr<GameNode> detach();
    // Leaves the tree now; the node is destroyed at the end of the tick unless added again.
    void removeFromParent();
    void becomeChildOf(GameNode& parent);
    void sendToBack();
    // First match in depth-first order below this node.
    GameNode* getChild(const core::Str& name) const;
    // The first match when it is a sprite-ext node, else null.
    SpriteExt* getSpriteExt(const core::Str& name) const;
    // Names joined by '/' or '.', each looked up below the previous match.
    GameNode* findChild(const std::string& path) const;
    // The next node after this one in depth-first order, staying inside root's subtree.
    GameNode* getNext(const GameNode* root) const;
    // Calls f on this node and every node below it, in the order of getNext; f must leave the
    // tree as it is.
    template <class F>
    void forEachInTree(F&& f) {
        std::vector<GameNode*> stack{this};
        while (!stack.empty()) {
            GameNode* n = stack.back();
            stack.pop_back();
            f(*n);
            for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
        }
    }
    template <class F>
    void forEachInTree(F&& f) const {
        const_cast<GameNode*>(this)->forEachInTree([&f](const GameNode& n) { f(n); });
    }
    bool isAncestorOf(const GameNode& node) const;
    // Removed from the tree and waiting to be destroyed (or below such a node).
    bool isDeleted() const;

    // --- placement ---
    const core::Str& name() const { return name_; }
    // Renaming a node in a tree changes the tree, as far as look-ups by name can tell.
    void setName(core::Str n);
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    Point position() const { return {x_, y_}; }
    void setPosition(Point p) {
        x_ = p.x;
        y_ = p.y;
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    double alpha() const { return alpha_; }
    void setAlpha(double v) { alpha_ = v; }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setWidth(double w) {
        width_ = w;
        sizeFixed_ = true;
    }
    void setHeight(double h) {
        height_ = h;
        sizeFixed_ = true;
    }
    double floor() const { return floor_; }
    void setFloor(double f) { floor_ = f; }
    const core::Value& anchor() const { return anchor_; }
    void setAnchor(core::Value a) { anchor_ = std::move(a); }
    // The anchor in pixels from the node's top-left corner.
    Point anchorPoint() const;
    // The node's box in its own coordinates: the anchor sits at the origin.
    Rect localRect() const;

    // --- flags ---
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    // Visible itself and through every ancestor.
    bool isShown() const;
    bool clickable() const { return clickable_; }
    void setClickable(bool v) { clickable_ = v; }
    bool enabled() const { return enabled_; }
    virtual void setEnabled(bool v) { enabled_ = v; }
    bool obsolete() const { return obsolete_; }
    // Marks the node for removal at the end of the tick.
    void setObsolete(bool v);
    double isInsidePriority() const { return isInsidePriority_; }

    // --- coordinates ---
    Point toParent(Point local) const;
    Point fromParent(Point inParent) const;
    Point toGlobal(Point local) const;
    Point toLocal(Point global) const;
    // Whether a point of the screen falls on the node's box.
    bool isInside(Point global) const;
    Point center() const;  // the box's centre in the parent's coordinates
    Point overheadPosition() const;
    Point floaterPosition() const;
    // A point places the overhead (or floater) position; anything else goes back to the default.
    void setOverheadPosition(const core::Value& pointOrNil);
    void setFloaterPosition(const core::Value& pointOrNil);

    // --- clipping ---
    const std::optional<Rect>& clipShape() const { return clip_; }
    void setClipRect(const Rect& r) { clip_ = r; }
    void removeClipShape() { clip_.reset(); }

    // --- per-frame work ---
    // The engine's own update of the node (a typing label, a running clock).
    virtual void tick(double dt);
    // What the frame calls on every node; game classes override it and call `tick` themselves.
    virtual void onTick(double dt);
    // False when the node's class keeps the base's empty `tick` and `onTick`, so a frame may
    // pass it by unless data stored an `onTick` on it.
    bool classTicks() const { return classTick() != nullptr; }
    // The function a frame's `onTick` of this node reaches (its class's onTick, or its tick
    // under the base's onTick), called directly; null when the class does not tick.
    using TickFn = void (*)(GameNode*, double);
    TickFn classTick() const;
    // The node's click handler: true when handled, nothing when it has no opinion.
    virtual core::Value onClick();
    // The engine's own response to a click, before `onClick` (a button's sound, a switch's toggle).
    virtual void clicked() {}

    // --- animation (the engine side of `animate`) ---
    ModifierRoot& beginAnimation(const core::Str& name);
    // Raises when the step is no table.
    void addSequentialAnimation(double position, const core::TablePtr& step);
    void beginSimultaneousAnimation();
    void endSimultaneousAnimation();
    void cancelAnimations();

    static void bind(core::ClassBuilder<GameNode>& b);

protected:
    // A child setup under a class's own key (a button's `label`): built and named by the key.
    GameNode* buildKeyedChild(const core::Value& setupOrNode, const core::Str& defaultName);
    // Whether the node was given a size, so that a new image does not resize it.
    bool sizeFixed() const { return sizeFixed_; }
    void setSize(double w, double h) {
        width_ = w;
        height_ = h;
    }

private:
    friend class NodeWorld;
    std::unique_ptr<GameNode> takeOwnership(GameNode& node);
    void addChildren(const core::Value& list);

    GameNode* parent_ = nullptr;  // the owner; valid exactly as long as this node sits in its list
    std::vector<std::unique_ptr<GameNode>> children_;
    core::Str name_;
    double x_ = 0, y_ = 0;
    double scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    Color color_;
    double width_ = 0, height_ = 0;
    double floor_ = 0;
    double worldFloor_ = 0;
    double isInsidePriority_ = 0;
    core::Value anchor_;
    std::optional<Point> overhead_;
    std::optional<Point> floater_;
    std::optional<Rect> clip_;
    bool sizeFixed_ = false;
    bool visible_ = true;
    bool clickable_ = false;
    bool enabled_ = true;
    bool obsolete_ = false;
    bool discarded_ = false;  // set while the node waits in the world's removal list
    core::ObjectRef collecting_;  // the animation `beginAnimation` opened
    bool collectingGroup_ = false;
};

// What data may replace on one node.
namespace ops {
inline const core::Op<&GameNode::onTick> onTick{"onTick"};
inline const core::Op<&GameNode::onClick> onClick{"onClick"};
}  // namespace ops

}  // namespace atelier::host
