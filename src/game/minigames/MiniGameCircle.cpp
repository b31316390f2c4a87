/*
 * Turns a drag into progress round a ring. setup puts the handle on the ring and hooks its press
 * and release, which start and stop the drag. The dragging itself happens in onTick, which polls
 * the pointer, projects the handle's new place back onto the ring and adds the turn to angle.
 * Linked strips follow the share of goalAngle covered, and the step is reported once angle has
 * passed it.
 */
#include "game/minigames/MiniGameCircle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/Input.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

host::Point NormalizeVector(double x, double y) {
    const double len = std::hypot(x, y);
    return len > 0 ? host::Point{x / len, y / len} : host::Point{0, 0};
}

// The angle has no sign (0 to pi), so direction needs the separate test in IsMovingClockwise. A
// zero vector gives a dot product of 0 and therefore pi / 2.
double CalculateAngleBetweenVectors(double x1, double y1, double x2, double y2) {
    const host::Point a = NormalizeVector(x1, y1);
    const host::Point b = NormalizeVector(x2, y2);
    // Clamped, so rounding never takes the arc cosine out of its domain.
    return std::acos(std::clamp(a.x * b.x + a.y * b.y, -1.0, 1.0));
}

TablePtr MiniGameCircle::blueprint(core::Runtime& rt) {
    return Table::of({{n::class_, "MiniGameCircle"},
                      {n::children, Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                                                 Table::of({{n::class_, n::Sprite},
                                                            {n::name, n::circle},
                                                            {n::image, "images/gui/minigames/mg_circle"},
                                                            {n::x, 0},
                                                            {n::y, 0},
                                                            {n::anchor, n::center}}),
                                                 withPreset(rt, n::silent_btn,
                                                            {{n::class_, n::Button},
                                                             {n::name, n::button},
                                                             {n::image, "images/gui/minigames/mg_gesture_btn"},
                                                             {n::anchor, n::center}})})}});
}

void MiniGameCircle::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    // A full turn less 80 * pi / 360, that is 360 - 40 = 320 degrees, about 5.585 radians.
    goalAngle = 2 * std::numbers::pi - 80 * std::numbers::pi / 360;
    angle = 0;
    takePosition(item);
    host::GameNode* handle = node(n::button);
    if (handle) {
        // y is derived from x so that the handle starts on the ring: sqrt(62500 - 10000) is about
        // 229.1.
        handle->setPosition({-100, std::sqrt(kRadius * kRadius - 100 * 100)});
        if (item->get(n::scale).isNumber()) handle->setScale(item->get(n::scale).asNumber());
        onPointer(*handle, n::onMouseLeftDown, static_cast<PointerHandler>(&MiniGameCircle::OnButtonMouseLeftDown));
        onPointer(*handle, n::onMouseLeftUp, static_cast<PointerHandler>(&MiniGameCircle::OnButtonMouseLeftUp));
    }
    takeTrait(item);
    setupImages(item);
}

void MiniGameCircle::OnButtonMouseLeftDown(host::GameNode& /*node*/, double x, double y, bool flag) {
    if (!flag) return;
    holding = true;
    // Kept in local coordinates, like the pointer in onTick, so the first move is measured from
    // the point of the press.
    previous_ = toLocal({x, y});
}

void MiniGameCircle::OnButtonMouseLeftUp(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool /*flag*/) { holding = false; }

// The sign of the cross product decides: from (250, 0) to (0, 250) it is 62500 and counts, the
// reverse gives -62500. Equal or opposite directions give 0 and do not count.
bool MiniGameCircle::IsMovingClockwise(double oldX, double oldY, double newX, double newY) { return oldX * newY - oldY * newX > 0; }

void MiniGameCircle::onTick(double dt) {
    tick(dt);
    if (done_) return;
    host::GameNode* handle = node(n::button);
    if (angle > goalAngle) {
        reportStep(handle ? *handle : static_cast<core::Object&>(*this));
        return;
    }
    if (!holding || !handle) return;
    const host::Point pointer = toLocal(runtime().service<host::Input>().pointer());
    const host::Point move{pointer.x - previous_.x, pointer.y - previous_.y};
    if (move.x == 0 && move.y == 0) return;
    // Advanced before the direction check, so a refused backward move is dropped and not carried
    // over into the next tick.
    previous_ = pointer;
    const host::Point at = handle->position();
    // The pointer's movement is added to the handle and the sum pulled back to the ring: from
    // (250, 0) a move of (0, 50) gives (250, 50), then about (245.1, 49.0), a turn of some 0.197
    // radians.
    const host::Point unit = NormalizeVector(at.x + move.x, at.y + move.y);
    const host::Point candidate{unit.x * kRadius, unit.y * kRadius};
    if (!IsMovingClockwise(at.x, at.y, candidate.x, candidate.y)) return;
    angle += CalculateAngleBetweenVectors(at.x, at.y, candidate.x, candidate.y);
    // The last turn may overshoot goalAngle, so the share is capped at 1.
    stepStripsSpread(std::clamp(angle / goalAngle, 0.0, 1.0));
    handle->setPosition(candidate);
}

void MiniGameCircle::setItemVisible(bool visible) {
    for (const core::Str* name : {&n::button, &n::circle}) {
        if (host::GameNode* part = node(*name)) part->setVisible(visible);
    }
}

// The handle's x is added but its y subtracted: an element at (100, 50) with the handle at (-100,
// 229.1) yields (0, -179.1).
Value MiniGameCircle::getCompletePosition() {
    const host::GameNode* handle = node(n::button);
    return host::pointToValue({x() + (handle ? handle->x() : 0), y() - (handle ? handle->y() : 0)});
}

namespace {
core::Values normalizeVectorFromArgs(const core::Values& a) {
    const host::Point p = NormalizeVector(core::arg(a, 0).asNumber(0), core::arg(a, 1).asNumber(0));
    return {p.x, p.y};
}
core::Values angleBetweenFromArgs(const core::Values& a) {
    return {CalculateAngleBetweenVectors(core::arg(a, 0).asNumber(0), core::arg(a, 1).asNumber(0), core::arg(a, 2).asNumber(0),
                                         core::arg(a, 3).asNumber(0))};
}
}  // namespace

void MiniGameCircle::bind(core::ClassBuilder<MiniGameCircle>& b) {
    bindElement(b);
    using T = MiniGameCircle;
    b.readOnly<&T::angle>("angle");
    b.readOnly<&T::goalAngle>("goalAngle");
    b.readOnly<&T::holding>("holding");
}

void defineCircleHelpers(core::Runtime& rt) {
    rt.defineFunction("NormalizeVector", &normalizeVectorFromArgs);
    rt.defineFunction("CalculateAngleBetweenVectors", &angleBetweenFromArgs);
}

}  // namespace atelier::game
