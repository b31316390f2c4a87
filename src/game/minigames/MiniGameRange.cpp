/*
 * Swings a meter between two angles and judges a press by where it stands. Init picks the green
 * zone at random, setup wires the button, and each unpaused tick moves the meter and redraws it
 * until the step is done. A hit fills the strips and reports the step; a miss puts `state` on
 * Missed, which stops both movement and presses until the blink animation calls back and restores
 * the old direction. Movement, drawing and judging share greenStart and meter, so the shining zone
 * and the hit test agree.
 */
#include "game/minigames/MiniGameRange.hpp"

#include "core/Runtime.hpp"
#include "core/random.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {
// The extra keys are set last, so they can replace the defaults, the bottom anchor included.
TablePtr part(const core::Str& name, const char* image, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{n::class_, n::Sprite}, {n::name, name}, {n::image, image}, {n::anchor, "bottom"}});
    for (const auto& e : more) t->set(e.first, e.second);
    return t;
}
}  // namespace

TablePtr MiniGameRange::blueprint(core::Runtime& rt) {
    // A child of the green zone, so it turns with the rotation init gives that zone.
    const TablePtr shining = Table::of({{n::class_, n::Sprite},
                                        {n::name, n::greenRangeShining},
                                        {n::image, "images/gui/minigames/range_green_easy_shining"},
                                        {n::visible, false}});
    // A child of the meter, so the arrow follows its rotation without code of its own.
    const TablePtr arrow = Table::of({{n::class_, n::Sprite}, {n::name, "rangeArrow"}, {n::image, "images/gui/minigames/range_meter_arrows"}});
    return Table::of(
        {{n::class_, "MiniGameRange"},
         {n::children,
          Table::list({holder(n::beforeImages, true), holder(n::afterImages, false),
                       Table::of({{n::class_, n::Button},
                                  {n::name, n::button},
                                  {n::image, "images/gui/minigames/range_circle"},
                                  {n::anchor, n::center},
                                  {n::scale, 2},
                                  {n::children,
                                   Table::list({part(n::redRange, "images/gui/minigames/range_red"),
                                                part(n::greenRange, "images/gui/minigames/range_green_easy", {{n::children, Table::list({shining})}}),
                                                part("border", "images/gui/minigames/range_border"),
                                                part(n::borderMiss, "images/gui/minigames/range_border_miss", {{n::alpha, 0}}),
                                                part(n::rangeMeter, "images/gui/minigames/range_meter", {{n::children, Table::list({arrow})}}),
                                                withPreset(rt, n::outline,
                                                           {{n::class_, n::Label},
                                                            {n::name, n::text},
                                                            {n::anchor, n::center},
                                                            {n::textSize, 45},
                                                            {n::textId, "BUTTON_CLICK"}})})}})})}});
}

// The base init runs first, since the green zone is then looked up among the children. The zone
// begins between 0 and 84 and is 55 long. Begun at 84 it ends at 139, past the meter's top of 135,
// so 84 to 135 is the part that can be hit.
void MiniGameRange::init(const TablePtr& setup) {
    MiniGameElement::init(setup);
    greenStart = core::random(runtime(), 0, 84);
    if (host::GameNode* green = getChild(n::greenRange)) green->setRotation(greenStart);
    // Starts just under kLow; the first rise passes it, and later swings turn at 1.
    meter = 0;
    state = Increasing;
}

void MiniGameRange::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    takePosition(item);
    host::GameNode* btn = node(n::button);
    if (btn) {
        // The fallback of 2 equals the blueprint's scale, so an item without a scale changes
        // nothing.
        btn->setScale(item->get(n::scale).asNumber(2));
        onPointer(*btn, n::onMouseLeftDown, static_cast<PointerHandler>(&MiniGameRange::onRangeMouseLeftDown));
    }
    takeTrait(item);
    setupImages(item);
}

void MiniGameRange::onTick(double dt) {
    // Runs before the checks, so the base tick goes on even when the step is done or the level is
    // paused.
    tick(dt);
    if (done_) return;
    const host::Level* level = host::Level::current(runtime());
    // Without a current level the meter counts as not paused and keeps moving.
    if (level && level->isPaused()) return;
    updateMeter(dt);
}

// At 0.1 degrees per ms a 16 ms tick moves 1.6 degrees, and a swing from 1 to 135 takes 1340 ms.
// The overshoot at an end is dropped, not reflected: 134.5 + 1.6 becomes 135, and the next tick
// goes down from there.
void MiniGameRange::updateMeter(double dt) {
    if (state == Missed) return;
    if (state == Increasing) {
        meter += kSpeed * dt;
        if (meter >= kHigh) {
            meter = kHigh;
            state = Decreasing;
        }
    } else {
        meter -= kSpeed * dt;
        if (meter <= kLow) {
            meter = kLow;
            state = Increasing;
        }
    }
    showMeter();
}

// The shine is worked out afresh with each movement. When the meter stops, after a hit or a miss,
// it stays as last drawn.
void MiniGameRange::showMeter() {
    if (host::GameNode* m = getChild(n::rangeMeter)) m->setRotation(meter);
    if (host::GameNode* shine = getChild(n::greenRangeShining)) shine->setVisible(isMeterInsideRange());
}

// Both ends count as inside: a zone that begins at 30 takes 30 to 85.
bool MiniGameRange::isMeterInsideRange() const { return greenStart <= meter && meter <= greenStart + kGreenLength; }

void MiniGameRange::onRangeMouseLeftDown(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool flag) {
    // Presses during the blink are dropped. Letting one through to onMiss would save Missed as the
    // state to return to, and the meter would stay frozen.
    if (!flag || done_ || state == Missed) return;
    if (!isMeterInsideRange()) {
        onMiss();
        return;
    }
    // Strips go to their last frame before the report, so the owner's stepDone finds the picture
    // complete.
    stepStripsFull(1);
    reportStep(*this);
}

// Remembers the direction, so the meter goes on the way it was moving. The four fades of 200 ms
// hold it still for about 800 ms.
void MiniGameRange::onMiss() {
    stateBeforeMiss_ = state;
    state = Missed;
    host::GameNode* blink = getChild(n::borderMiss);
    // With no border to blink there would be no callback to end the miss, so it ends right here.
    if (!blink) {
        onMissAnimationEnd();
        return;
    }
    const core::ObjectRef self = ref();
    const auto to = [](double alpha) { return Value(Table::of({{n::alpha, alpha}, {n::duration, 200}})); };
    // The callback is the last step of the sequence, so the meter is released once the border has
    // faded out again.
    animate(*blink, {to(1), to(0), to(1), to(0), Value(Table::of({{n::call, core::makeFunction(n::call, [self](const core::Values&) -> core::Values {
                                                                       if (auto* me = self.as<MiniGameRange>()) me->onMissAnimationEnd();
                                                                       return {};
                                                                   })}}))});
}

void MiniGameRange::onMissAnimationEnd() {
    // Checked because init may have set a new state during the blink, which the saved one must not
    // overwrite.
    if (state == Missed) state = stateBeforeMiss_;
}

void MiniGameRange::bind(core::ClassBuilder<MiniGameRange>& b) {
    bindElement(b);
    using T = MiniGameRange;
    b.readOnly<&T::greenStart>("greenStart");
    b.readOnly<&T::meter>("meter");
    // Scripts see the plain number: 1 for falling, 2 for rising, 3 for missed.
    b.readOnly<&T::state>("state");
    b.method<&T::isMeterInsideRange>("isMeterInsideRange");
    // A direct call moves the meter without the done and pause checks, which are made in onTick.
    b.method<&T::updateMeter>("updateMeter");
}

}  // namespace atelier::game
