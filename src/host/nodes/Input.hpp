#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Value.hpp"
#include "host/nodes/geometry.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class GameNode;

// Pointer input, as tests and the program give it. Events queue up and are delivered in the
// frame's input phase, in order. A click reaches the topmost visible, clickable node under the
// point (a node in a dialog over any other, then the highest `isInsidePriority`, then the one
// drawn last), unless the running
// tasks of the task runner or an interceptor take it first; the node's own response
// and its `onClick` run unless it is disabled, then every click listener hears of it, with the
// node or nil when the click fell on nothing.
//
// A press, a move and a release reach the topmost visible node under the pointer that is
// clickable or has a handler for it (`onMouseLeftDown`, `onMouseMoved`, `onMouseLeftUp`); while a
// node is held, moves and the release go to it, and leaving it tells it `onMouseOut`. A handler
// is called with the node, the pointer's global x and y, and a flag that is true while the
// pointer lies on the node.
class Input {
public:
    using ClickInterceptor = std::function<bool(GameNode* node, Point at)>;
    using ClickListener = std::function<void(GameNode* node, Point at)>;

    explicit Input(core::Runtime& rt);

    // A node by name (searched below the stage) or by path ("dialog/ok"); clicked at its
    // centre. Raises when there is no such node or it cannot be clicked now.
    void click(std::string_view nameOrPath);
    void click(GameNode& node);
    void clickAt(Point p);
    void press(Point p);
    void move(Point p);
    void release(Point p);

    void deliver();
    std::size_t pending() const { return queue_.size(); }

    GameNode* find(std::string_view nameOrPath) const;
    GameNode* hitTest(Point p) const;
    // The topmost node under the point that takes this pointer handler (or is clickable).
    GameNode* pointerTarget(Point p, const core::Str& handlerName) const;
    // Where the pointer was last seen, in global coordinates.
    Point pointer() const { return pointer_; }
    // The node the pointer holds down, if any.
    GameNode* held() const;

    void addClickInterceptor(ClickInterceptor f) { interceptors_.push_back(std::move(f)); }
    void addClickListener(ClickListener f) { listeners_.push_back(std::move(f)); }

private:
    enum class Kind { ClickNode, ClickAt, Press, Move, Release };
    struct Event {
        Kind kind;
        Point at;
        core::ObjectRef node;
    };
    void doPress(Point p);
    void doMove(Point p);
    void doRelease(Point p);
    void deliverClick(GameNode* node, Point at);
    void handler(GameNode& node, const core::Str& name, Point at);

    core::Runtime& rt_;
    std::vector<Event> queue_;
    std::vector<ClickInterceptor> interceptors_;
    std::vector<ClickListener> listeners_;
    core::ObjectRef pressed_;
    bool pressedInside_ = false;
    core::ObjectRef hovered_;
    Point pointer_;
};

}  // namespace atelier::host
