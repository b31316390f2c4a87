/*
 * Carries a button to a target through three pointer handlers. The press records the pointer and
 * sets dragged, the moves shift the button by the pointer's change, and the release either ends
 * the step through onEnded or sends the button to returnTo. The button's clickable flag is the
 * lock between them: the release clears it, the press is refused while it is clear, and the end of
 * the return flight sets it again.
 */
#include "game/minigames/MiniGameDragAndDrop.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {
// Gap kept between the dragged button and the owner's edges.
constexpr double kMargin = 20;
}

TablePtr MiniGameDragAndDrop::blueprint(core::Runtime& rt) {
    return Table::of({{n::class_, "MiniGameDragAndDrop"},
                      {n::children, Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                                                 Table::of({{n::class_, n::Sprite}, {n::name, n::endPos}}),
                                                 withPreset(rt, n::silent_btn,
                                                            {{n::class_, n::Button},
                                                             {n::name, n::button},
                                                             {n::image, "images/gui/minigames/mg_default_btn"},
                                                             {n::anchor, n::center}})})}});
}

void MiniGameDragAndDrop::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    host::GameNode* target = node(n::endPos);
    host::GameNode* btn = node(n::button);
    if (const TablePtr end = item->get(n::endPos).asTable(); end && target) {
        target->setPosition({end->get(n::x).asNumber(0), end->get(n::y).asNumber(0)});
        targetRadius = end->get(n::radius).asNumber(100);
        if (auto* s = dynamic_cast<host::Sprite*>(target); s && end->get(n::image).isString()) s->setImage(end->get(n::image).asStr());
    }
    if (const TablePtr drag = item->get(n::dragButton).asTable(); drag && btn) {
        btn->setPosition({drag->get(n::x).asNumber(btn->x()), drag->get(n::y).asNumber(btn->y())});
        if (auto* s = dynamic_cast<host::Sprite*>(btn); s && drag->get(n::image).isString()) s->setImage(drag->get(n::image).asStr());
    }
    // Read after dragButton has placed the button, so by default it returns to where it started.
    // returnInfo may replace either coordinate alone: a start of (10, 20) with just x = 50 given
    // returns to (50, 20).
    returnTo = btn ? btn->position() : host::Point{};
    returnDuration = 100;
    if (const TablePtr back = item->get(n::returnInfo).asTable()) {
        returnTo = {back->get(n::x).asNumber(returnTo.x), back->get(n::y).asNumber(returnTo.y)};
        returnDuration = back->get(n::duration).asNumber(100);
    }
    sound = item->get(n::sound);
    takeTrait(item);
    setupImages(item);
    if (btn) {
        btn->setClickable(true);
        onPointer(*btn, n::onMouseLeftDown, static_cast<PointerHandler>(&MiniGameDragAndDrop::onMouseLeftDown));
        onPointer(*btn, n::onMouseMoved, static_cast<PointerHandler>(&MiniGameDragAndDrop::onMouseMoved));
        onPointer(*btn, n::onMouseLeftUp, static_cast<PointerHandler>(&MiniGameDragAndDrop::onMouseLeftUp));
    }
}

void MiniGameDragAndDrop::onMouseLeftDown(host::GameNode& btn, double x, double y, bool flag) {
    if (!flag || !btn.clickable() || done_) return;
    previous_ = host::Point{x, y};
    dragged = true;
}

// Works on pointer differences, so the button is not snapped to the pointer. previous_ follows the
// pointer even past the limits, so turning back at an edge moves the button at once.
void MiniGameDragAndDrop::onMouseMoved(host::GameNode& btn, double x, double y, bool /*flag*/) {
    if (dragged && previous_) {
        const double ownerW = ownerField(n::width).asNumber(0);
        const double ownerH = ownerField(n::height).asNumber(0);
        const double w = btn.width() * btn.scaleX();
        const double h = btn.height() * btn.scaleY();
        const double nx = btn.x() + (x - previous_->x);
        const double ny = btn.y() + (y - previous_->y);
        // Positions are measured from the owner's middle: with an owner 1075 wide and a button 100
        // wide, x stays within 537.5 - 50 - 20 = 467.5 either way. The floor of 0 keeps
        // std::clamp's bounds in order when the owner is too small or gives no size; the button is
        // then held at 0.
        const double limitX = std::max(0.0, ownerW / 2 - w / 2 - kMargin);
        const double limitY = std::max(0.0, ownerH / 2 - h / 2 - kMargin);
        btn.setPosition({std::clamp(nx, -limitX, limitX), std::clamp(ny, -limitY, limitY)});
    }
    previous_ = host::Point{x, y};
}

// Compares squares, with the edge included: at radius 100 an offset of (60, 80) gives 10000 and
// counts, while (60, 81) gives 10161 and does not. Without a target node the distance is taken
// from (0, 0).
bool MiniGameDragAndDrop::buttonNearEndPos(const host::GameNode& btn) const {
    const host::GameNode* target = node(n::endPos);
    const host::Point t = target ? target->position() : host::Point{};
    const double dx = btn.x() - t.x;
    const double dy = btn.y() - t.y;
    return dx * dx + dy * dy <= targetRadius * targetRadius;
}

void MiniGameDragAndDrop::onMouseLeftUp(host::GameNode& btn, double /*x*/, double /*y*/, bool /*flag*/) {
    // A release with no drag under way is ignored, so it can neither end the step nor start a
    // second return.
    if (!dragged) return;
    previous_.reset();
    dragged = false;
    btn.setClickable(false);
    if (buttonNearEndPos(btn)) {
        btn.setEnabled(false);
        if (!sound.isNil()) playSample(sound);
        onEnded();
        return;
    }
    flash(btn, host::Color{1, 0, 0, 0}, 500, nullptr);
    const core::ObjectRef held = btn.ref();
    // The call stands after the move in the list, so the lock is lifted on arrival.
    animate(btn, {Value(Table::of({{n::x, returnTo.x}, {n::y, returnTo.y}, {n::duration, returnDuration}})),
                  Value(Table::of({{n::call, core::makeFunction(n::call, [held](const core::Values&) -> core::Values {
                                        if (auto* b = held.as<host::GameNode>()) b->setClickable(true);
                                        return {};
                                    })}}))});
}

void MiniGameDragAndDrop::onEnded() {
    stepStripsByCount();
    reportStep(*this);
}

void MiniGameDragAndDrop::setItemVisible(bool visible) {
    for (const core::Str* name : {&n::button, &n::endPos}) {
        if (host::GameNode* part = node(*name)) part->setVisible(visible);
    }
}

// Gives the target's place, not the button's, with y subtracted as in MiniGameCircle.
Value MiniGameDragAndDrop::getCompletePosition() {
    const host::GameNode* target = node(n::endPos);
    return host::pointToValue({x() + (target ? target->x() : 0), y() - (target ? target->y() : 0)});
}

void MiniGameDragAndDrop::bind(core::ClassBuilder<MiniGameDragAndDrop>& b) {
    bindElement(b);
    using T = MiniGameDragAndDrop;
    b.readOnly<&T::dragged>("dragged");
    b.readOnly<&T::targetRadius>("targetRadius");
    b.method<&T::onEnded>("onEnded");
}

}  // namespace atelier::game
