/*
 * Supplies what gesture elements share: building blueprint tables, taking keys from an item,
 * wiring pointer events, moving frame strips and reporting the step. The owner is looked up
 * through a runtime global at each call and not stored here. A derived setup has to take the trait
 * before it links strips, since linking sends the trait to the owner; the answer stays in
 * linkedFrameStrips, which the step methods read later. Pointer events reach a member handler
 * through a function stored on the node, and reportStep ends the path by calling the owner's
 * stepDone.
 */
#include "game/minigames/MiniGameElement.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

// Fills a fresh table, so the node's own keys never alter the shared preset. The preset goes in
// first and the own keys second, which lets an own key win over a preset key of the same name.
TablePtr MiniGameElement::withPreset(core::Runtime& rt, const core::Str& preset, std::initializer_list<std::pair<Value, Value>> own) {
    const TablePtr t = Table::make();
    const Value setups = rt.global(n::setups);
    // Without a `setups` table, or without this preset in it, the result holds just the own keys.
    if (const TablePtr p = setups.isTable() ? setups.asTable()->get(preset).asTable() : nullptr) {
        p->forEach([&t](const Value& k, const Value& v) { t->set(k, v); });
    }
    for (const auto& e : own) t->set(e.first, e.second);
    return t;
}

TablePtr MiniGameElement::holder(const core::Str& name, bool visible) {
    return Table::of({{n::class_, n::Sprite}, {n::name, name}, {n::visible, visible}});
}

void MiniGameElement::setup(const Value& /*item*/) {}

void MiniGameElement::setItemVisible(bool visible) {
    if (host::GameNode* input = inputNode()) input->setVisible(visible);
}

Value MiniGameElement::getCompletePosition() { return host::pointToValue(position()); }

host::GameNode* MiniGameElement::inputNode() const { return node(n::button); }

void MiniGameElement::SetLinkedFrameStripsVisible(bool visible) {
    for (host::GameNode* s : strips()) s->setVisible(visible);
}

void MiniGameElement::SetButtonEnabled(bool enabled) {
    if (host::GameNode* input = inputNode()) input->setEnabled(enabled);
}

core::Object* MiniGameElement::owner() const { return runtime().global(n::CallBackActive).asObject(); }

Value MiniGameElement::ownerField(const core::Str& name) const {
    core::Object* o = owner();
    return o ? o->get(name) : Value();
}

// A missing or non-numeric coordinate falls back to the node's present one, so an item may give x
// alone.
void MiniGameElement::takePosition(const TablePtr& item) {
    setX(item->get(n::x).asNumber(x()));
    setY(item->get(n::y).asNumber(y()));
}

void MiniGameElement::takeTrait(const TablePtr& item) { hasTrait = item->get(n::hasTrait).truthy(); }

void MiniGameElement::setupImages(const TablePtr& item) {
    for (const core::Str* holder : {&n::beforeImages, &n::afterImages}) {
        host::GameNode* into = node(*holder);
        const TablePtr list = item->get(*holder).asTable();
        // An item without a list, or an element without that holder, is skipped; the other holder
        // and the strips are still handled.
        if (!into || !list) continue;
        for (const Value& picture : list->array()) {
            if (const TablePtr setup = picture.asTable()) into->newChild(setup);
        }
    }
    linkStrips(item);
}

// Sends hasTrait along with the names, so takeTrait must have run before, or the owner is told the
// old value.
void MiniGameElement::linkStrips(const TablePtr& item) {
    const Value names = item->get(n::linkedFrameStrip);
    // Cleared before the early return, so an item that names no strips leaves nil and the step
    // methods have nothing to move.
    linkedFrameStrips = {};
    if (names.isNil()) return;
    linkedFrameStrips = core::askIfBound(owner(), n::createFrameStrips, {names, hasTrait});
}

std::vector<host::GameNode*> MiniGameElement::strips() const {
    std::vector<host::GameNode*> out;
    if (const TablePtr list = linkedFrameStrips.asTable()) {
        for (const Value& v : list->array()) {
            if (auto* s = v.as<host::GameNode>()) out.push_back(s);
        }
    }
    return out;
}

namespace {
host::Sprite* asStrip(host::GameNode* node) { return dynamic_cast<host::Sprite*>(node); }
// A sprite with no frames gives 0, not -1, which keeps the clamp in stepStripsFull valid.
int lastFrame(const host::Sprite& s) { return std::max(0, s.frameCount() - 1); }
}  // namespace

// Zero means one frame further, counted from the first strip, and all strips then take that same
// frame. With 5 frames, a first strip on frame 2 moves all to 3; on frame 4 it is at its end and
// nothing moves. Any other jumpTo is used as the frame itself.
void MiniGameElement::stepStripsByCount(int jumpTo) {
    const std::vector<host::GameNode*> list = strips();
    if (list.empty()) return;
    int frame = jumpTo;
    if (frame == 0) {
        const host::Sprite* first = asStrip(list.front());
        if (!first || first->frame() >= lastFrame(*first)) return;
        frame = first->frame() + 1;
    }
    for (host::GameNode* s : list) {
        if (host::Sprite* strip = asStrip(s)) strip->setFrame(frame);
    }
}

// Divides the progress evenly among the frames, so the last one appears before the end: with 5
// frames, 0.5 gives floor(2.5) = 2 and 0.9 gives floor(4.5) = 4.
void MiniGameElement::stepStripsFull(double fraction) {
    for (host::GameNode* s : strips()) {
        host::Sprite* strip = asStrip(s);
        if (!strip) continue;
        const int frame = fraction >= 1 ? lastFrame(*strip) : static_cast<int>(std::floor(fraction * strip->frameCount()));
        strip->setFrame(std::clamp(frame, 0, lastFrame(*strip)));
    }
}

// Scales by the last frame's index, so that frame is reached at 1 and not before: with 5 frames,
// 0.9 gives floor(3.6) = 3, where stepStripsFull would give 4.
void MiniGameElement::stepStripsSpread(double fraction) {
    for (host::GameNode* s : strips()) {
        if (host::Sprite* strip = asStrip(s)) strip->setFrame(static_cast<int>(std::floor(fraction * lastFrame(*strip))));
    }
}

void MiniGameElement::reportStep(core::Object& reporter) {
    if (done_) return;
    // Set before the owner is called, so a call that comes back here during stepDone does not
    // report a second time.
    done_ = true;
    core::callIfBound(owner(), n::stepDone, {&reporter});
}

// The stored function keeps a reference to the element, not a bare pointer, and converts it on
// each event. If the element or the node argument does not convert, the event is dropped. Missing
// coordinates count as 0 and a missing flag as false.
void MiniGameElement::onPointer(host::GameNode& target, const core::Str& event, PointerHandler handler) {
    const core::ObjectRef self = ref();
    target.rawset(event, Value(core::makeFunction(event, [self, handler](const Values& a) -> Values {
        auto* element = self.as<MiniGameElement>();
        auto* at = core::arg(a, 0).as<host::GameNode>();
        if (element && at) (element->*handler)(*at, core::arg(a, 1).asNumber(0), core::arg(a, 2).asNumber(0), core::arg(a, 3).truthy());
        return {};
    })));
}

void MiniGameElement::flash(host::GameNode& target, const host::Color& from, double ms, const char* sound) {
    // Running animations are cancelled first, or an earlier one could go on changing the node
    // under the new tint.
    target.cancelAnimations();
    target.setColor(from);
    TablePtr step = Table::of({{n::color, host::colorToValue(host::Color{})}, {n::duration, ms}});
    if (sound) step->set(n::sound, sound);
    animate(target, {Value(step)});
}

}  // namespace atelier::game
