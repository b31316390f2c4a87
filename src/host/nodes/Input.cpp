/*
 * Queues pointer events and turns them into handler calls and clicks on nodes of the stage. The
 * click, press, move and release calls add to the queue, and `deliver` drains it in order. A press
 * remembers the node it fell on; later moves and the release go to that node, and a release over
 * it becomes a click. Between events nodes are kept as refs and resolved again at use, so one that
 * has gone in the meantime comes back as null.
 */
#include "host/nodes/Input.hpp"

#include <algorithm>
#include <numeric>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/nodes/nodeNames.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {

namespace nn = nodeNames;
namespace {

// The best candidate so far in a walk. While `node` is null the other two fields mean nothing.
struct Hit {
    GameNode* node = nullptr;
    double priority = 0;
    bool inDialog = false;
};

// Strictly less, so equal floors count as already in order and a stable sort leaves them as added.
const auto below = [](const GameNode* a, const GameNode* b) { return a->floor() < b->floor(); };

// Mostly children stand on one floor already, in the order they were added.
bool inDrawOrder(const std::vector<std::unique_ptr<GameNode>>& children) {
    for (std::size_t i = 1; i < children.size(); ++i) {
        if (below(children[i].get(), children[i - 1].get())) return false;
    }
    return true;
}

// Children in drawing order: by `floor`, then as added.
std::vector<GameNode*> drawOrder(const GameNode& node) {
    std::vector<GameNode*> out;
    out.reserve(node.children().size());
    for (const auto& c : node.children()) out.push_back(c.get());
    // Must be stable: floors 1, 0, 1 for children a, b, c give b, a, c, with a still drawn before
    // c.
    std::stable_sort(out.begin(), out.end(), below);
    return out;
}

// An open dialog stands over everything that is not in a dialog, whatever the priorities.
template <class Takes>
void collectHit(GameNode& node, Point p, Hit& best, const Takes& takes, bool inDialog = false) {
    // Stopping here also hides the children, so a visible child of an invisible node cannot be
    // hit.
    if (!node.visible()) return;
    inDialog = inDialog || core::objectCast<const Dialog>(&node) != nullptr;
    // The walk goes in drawing order, so `>=` lets a later node win a tie: priorities 5 and 5 pick
    // the second, 5 and 4 keep the first. The dialog flag is compared before priority: a node in a
    // dialog with priority 0 beats one outside with 10, even if that one is drawn later.
    const bool outranks = !best.node || inDialog > best.inDialog || (inDialog == best.inDialog && node.isInsidePriority() >= best.priority);
    // The children are walked whether or not this node was hit, so a child lying outside its
    // parent's bounds can still be found.
    if (outranks && takes(node) && node.isInside(p)) best = Hit{&node, node.isInsidePriority(), inDialog};
    // The walk leaves the tree as it is, so children already in drawing order are walked in place.
    if (inDrawOrder(node.children())) {
        for (const auto& c : node.children()) collectHit(*c, p, best, takes, inDialog);
    } else {
        for (GameNode* c : drawOrder(node)) collectHit(*c, p, best, takes, inDialog);
    }
}

}  // namespace

Input::Input(core::Runtime& rt) : rt_(rt) {}

GameNode* Input::find(std::string_view nameOrPath) const {
    return rt_.service<NodeWorld>().stage().findChild(std::string(nameOrPath));
}

// Looks at clickable nodes alone, where `pointerTarget` also takes nodes with a handler. A node
// that merely has a handler can thus be pressed and held, but its release makes no click.
GameNode* Input::hitTest(Point p) const {
    Hit best;
    collectHit(rt_.service<NodeWorld>().stage(), p, best, [](const GameNode& n) { return n.clickable(); });
    return best.node;
}

GameNode* Input::pointerTarget(Point p, const core::Str& handlerName) const {
    Hit best;
    collectHit(rt_.service<NodeWorld>().stage(), p, best,
               [&handlerName](const GameNode& n) { return n.clickable() || core::respondsTo(n, handlerName); });
    return best.node;
}

GameNode* Input::held() const { return pressed_.as<GameNode>(); }

void Input::click(std::string_view nameOrPath) {
    GameNode* node = find(nameOrPath);
    if (!node) throw core::Error("no node '" + std::string(nameOrPath) + "' to click");
    click(*node);
}

// These checks raise at the call, where the mistake is made; `deliver` tests the same conditions
// again, and there a failure is a silent miss.
void Input::click(GameNode& node) {
    if (!node.isShown()) throw core::Error("cannot click " + node.toText() + ": it is hidden");
    if (!node.clickable()) throw core::Error("cannot click " + node.toText() + ": it is not clickable");
    queue_.push_back(Event{Kind::ClickNode, {}, node.ref()});
}

void Input::clickAt(Point p) { queue_.push_back(Event{Kind::ClickAt, p, {}}); }
void Input::press(Point p) { queue_.push_back(Event{Kind::Press, p, {}}); }
void Input::move(Point p) { queue_.push_back(Event{Kind::Move, p, {}}); }
void Input::release(Point p) { queue_.push_back(Event{Kind::Release, p, {}}); }

void Input::deliver() {
    std::vector<Event> events;
    // Events queued by a handler during delivery land in the emptied queue and wait for the next
    // `deliver`, so the vector being walked does not change under the loop.
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Kind::ClickNode: {
                auto* node = e.node.as<GameNode>();
                // The node may have gone or changed since the click was queued; then it misses.
                if (node && node->isShown() && node->clickable()) {
                    // A click on a given node aims at the centre of its local rectangle: x -40 and
                    // width 80 give 0. It goes straight to `deliverClick` without a hit test, so a
                    // node covered by another is still clicked, and no press or release handler
                    // runs.
                    const Rect r = node->localRect();
                    deliverClick(node, node->toGlobal({r.x + r.width / 2, r.y + r.height / 2}));
                }
                break;
            }
            case Kind::ClickAt:
                pointer_ = e.at;
                doPress(e.at);
                doRelease(e.at);
                break;
            case Kind::Press: doPress(e.at); break;
            case Kind::Move: doMove(e.at); break;
            case Kind::Release: doRelease(e.at); break;
        }
    }
}

void Input::handler(GameNode& node, const core::Str& name, Point at) {
    core::callIfBound(&node, name, {at.x, at.y, node.isInside(at)});
}

void Input::doPress(Point p) {
    pointer_ = p;
    GameNode* node = pointerTarget(p, nn::onMouseLeftDown);
    // Set before the handler runs, so `held()` already answers with this node inside it. A press
    // on nothing leaves an empty ref, which `doRelease` reads as a press on empty ground.
    pressed_ = node ? node->ref() : core::ObjectRef();
    pressedInside_ = node != nullptr;
    if (!node) return;
    if (auto* b = core::objectCast<Button>(node)) b->setState(2);
    handler(*node, nn::onMouseLeftDown, p);
}

void Input::doMove(Point p) {
    pointer_ = p;
    if (auto* held = pressed_.as<GameNode>()) {
        handler(*held, nn::onMouseMoved, p);
        // A held node hears when the pointer leaves it, as a hovered one does.
        if (auto* still = pressed_.as<GameNode>()) {
            const bool inside = still->isInside(p);
            // Fires on the step from inside to outside: positions in, out, out give one
            // `onMouseOut`, and coming back in arms it again.
            if (pressedInside_ && !inside) core::callIfBound(still, nn::onMouseOut);
            pressedInside_ = inside;
        }
        return;
    }
    GameNode* node = pointerTarget(p, nn::onMouseMoved);
    auto* before = hovered_.as<GameNode>();
    // The node being left hears `onMouseOut` before the new one hears of the move. This part is
    // not reached while a node is held, so `hovered_` stays as it was until the release.
    if (before && before != node) {
        core::callIfBound(before, nn::onMouseOut);
    }
    hovered_ = node ? node->ref() : core::ObjectRef();
    if (node) handler(*node, nn::onMouseMoved, p);
}

void Input::doRelease(Point p) {
    pointer_ = p;
    auto* held = pressed_.as<GameNode>();
    // Tells a press on nothing from a press on a node that has since gone. In the second case
    // `held` is null too, but the release must not count as a click on empty ground.
    const bool pressedSomething = static_cast<bool>(pressed_.identity());
    pressed_ = core::ObjectRef();
    if (held) {
        if (auto* b = core::objectCast<Button>(held)) b->setState(0);
        handler(*held, nn::onMouseLeftUp, p);
        // Tested after `onMouseLeftUp`, so a handler that hides the node or covers it with a
        // clickable one calls the click off, as does releasing elsewhere.
        if (hitTest(p) == held) deliverClick(held, p);
    } else if (!pressedSomething && !hitTest(p)) {
        deliverClick(nullptr, p);
    }
}

// Offers the click to the task system, then to the interceptors in the order they were added; the
// first to take it ends the delivery, and the listeners do not hear of it either.
void Input::deliverClick(GameNode* node, Point at) {
    const core::ObjectRef ref = node ? node->ref() : core::ObjectRef();
    if (TaskSystem* system = TaskSystem::of(rt_); system && system->click()) return;
    for (const ClickInterceptor& f : interceptors_) {
        if (f(ref.as<GameNode>(), at)) return;
    }
    // An interceptor may have removed the node, so the pointer passed in is no longer relied on.
    node = ref.as<GameNode>();
    if (node && node->enabled()) {
        node->clicked();
        ops::onClick(*node);
    }
    // Reached for disabled nodes as well. The ref is resolved for each listener, so one called
    // after the node has gone gets null.
    for (const ClickListener& f : listeners_) f(ref.as<GameNode>(), at);
}

}  // namespace atelier::host
