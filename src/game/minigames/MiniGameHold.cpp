/*
 * Runs a press-and-hold gesture as a clock: the pointer handlers set or clear `holding`, and
 * onTick turns that flag into heldTime, a fraction from 0 to 1, the meter's shape and the strips'
 * frames. Setup must come first, because it fills parts_, through which the later methods reach
 * their nodes, and gives the fan the points that setProgress moves. The press also starts the
 * sounds, and stopHold ends the loop. Once the step is reported, onTick leaves time and meter as
 * they are.
 */
#include "game/minigames/MiniGameHold.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {
// Half of kArc, 2 radians, before -pi/2, so the full arc lies evenly on both sides of that angle:
// from about -3.57 to about 0.43. A change to kArc needs the 2 changed with it.
constexpr double kArcStart = -(2 + std::numbers::pi / 2);
constexpr double kPictureOffset = 20;
// Point 0 is the pivot and points 1 to 99 lie on the arc.
constexpr std::size_t kFanPoints = 100;
}  // namespace

// The fill is a child of the gutter and so moves with it. Its pointCount of 60 holds until setup
// raises it to kFanPoints; before that setProgress refuses to draw.
TablePtr MiniGameHold::blueprint(core::Runtime& rt) {
    return Table::of(
        {{n::class_, "MiniGameHold"},
         {n::children,
          Table::list({Table::of({{n::class_, n::Sprite}, {n::name, n::linkedImage}}),
                       Table::of({{n::class_, n::Sprite},
                                  {n::name, n::bar_gutter},
                                  {n::image, "images/gui/minigames/mg_meter_socket"},
                                  {n::x, 0},
                                  {n::y, 298},
                                  {n::anchor, n::center},
                                  {n::children, Table::list({Table::of({{n::class_, n::ClipFanSprite},
                                                                        {n::name, n::bar_fill},
                                                                        {n::image, "images/gui/minigames/mg_meter_fill"},
                                                                        {n::anchor, n::center},
                                                                        {"pointCount", 60}})})}}),
                       Table::of({{n::class_, n::Sprite},
                                  {n::name, n::mg_bg_hold},
                                  {n::image, "images/gui/minigames/mg_bg_hold"},
                                  {n::x, 0},
                                  {n::y, 511},
                                  {n::anchor, n::center}}),
                       withPreset(rt, n::btn,
                                  {{n::class_, n::Button}, {n::name, n::button}, {n::image, "images/gui/minigames/mg_hold_btn"}, {n::x, 0}, {n::y, 420}})})}});
}

void MiniGameHold::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    // The order must match the Part enum, whose values index parts_. A node that is not found
    // still gets an empty reference, or the parts after it would shift to the wrong index.
    for (const core::Str* name : {&n::linkedImage, &n::bar_gutter, &n::bar_fill, &n::mg_bg_hold, &n::button}) {
        host::GameNode* part = node(*name);
        parts_.push_back(part ? part->ref() : core::ObjectRef());
    }
    takePosition(item);
    holdTime = item->get(n::holdTime).asNumber(600);
    heldTime = 0;
    // The angle between neighbouring points of a full meter: 4 / 100 = 0.04 radians.
    arcPiece_ = kArc / static_cast<double>(kFanPoints);
    if (auto* fill = part(Part::Fill).as<host::ClipFanSprite>()) {
        fill->setPointCount(kFanPoints);
        fill->setClipFanPointLocation(0, {0, 130});  // the pivot
    }
    takeTrait(item);
    linkStrips(item);
    // The same key names the picture in the item and the node that shows it; without one, the node
    // keeps its place and gets no clip.
    if (!item->get(n::linkedImage).isNil()) initializeClipImage(item);
    if (auto* b = part(Part::Button).as<host::Button>()) {
        b->setSoundId(core::Str(""));
        onPointer(*b, n::onMouseLeftDown, static_cast<PointerHandler>(&MiniGameHold::onHoldButtonMouseLeftDown));
        onPointer(*b, n::onMouseLeftUp, static_cast<PointerHandler>(&MiniGameHold::onHoldButtonMouseLeftUp));
        onPointer(*b, n::onMouseOut, static_cast<PointerHandler>(&MiniGameHold::onHoldButtonMouseOut));
    }
    sound = item->get(n::sound);
    holdSound = item->get(n::holdSound);
    // Comes after the point count is set, so the meter is drawn empty before the first tick.
    setProgress(0);
}

// The offsets add to where the node already stands, so a second call would move it again. With
// offLinkedX 5 the picture goes 25 to the right: 20 fixed and 5 from the item. Missing clip keys
// count as 0.
void MiniGameHold::initializeClipImage(const TablePtr& item) {
    auto* picture = part(Part::Picture).as<host::Sprite>();
    if (!picture) return;
    picture->setImage(core::fromValue<core::Str>(item->get(n::linkedImage)));
    picture->setX(picture->x() + kPictureOffset + item->get(n::offLinkedX).asNumber(0));
    picture->setY(picture->y() + item->get(n::offLinkedY).asNumber(0));
    picture->setClipRect({item->get(n::crX).asNumber(0), item->get(n::crY).asNumber(0), item->get(n::crWidth).asNumber(0),
                          item->get(n::crHeight).asNumber(0)});
}

void MiniGameHold::onHoldButtonMouseLeftDown(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool flag) {
    if (!flag) return;
    // Sounds start when the meter is practically empty. A press that resumes a part-filled meter,
    // or one that comes while already holding, plays nothing new.
    if (!holding && fraction < 0.01) {
        stopLoopSample();
        // The start sound, then the held sound looping.
        TablePtr first = Table::of({{n::duration, 0}});
        if (!sound.isNil()) first->set(n::sound, sound);
        const core::ObjectRef self = ref();
        const Value loop = holdSound;
        // The loop starts from a later animation step, by which time the button may have been let
        // go; checking `holding` there keeps a short tap from leaving the sound running.
        TablePtr then = Table::of({{n::call, core::makeFunction(n::call, [self, loop](const core::Values&) -> core::Values {
                                       auto* me = self.as<MiniGameHold>();
                                       if (me && me->holding && !loop.isNil()) me->loopSample(loop);
                                       return {};
                                   })}});
        animate(*this, {Value(first), Value(then)});
    }
    holding = true;
}

void MiniGameHold::onHoldButtonMouseLeftUp(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool /*flag*/) { stopHold(); }
void MiniGameHold::onHoldButtonMouseOut(host::GameNode& /*node*/, double /*x*/, double /*y*/, bool /*flag*/) { stopHold(); }

// Serves both the release and the pointer leaving the button. heldTime is left alone, since onTick
// decides whether it drains or stays.
void MiniGameHold::stopHold() {
    holding = false;
    stopLoopSample();
}

// With holdTime 600, 300 ms of holding gives a fraction of 0.5; after a release, a 16 ms tick
// brings heldTime to 284 and the fraction to about 0.47. The drain is judged by the fraction of
// the tick before.
void MiniGameHold::onTick(double dt) {
    tick(dt);
    if (done_) return;
    if (holding) {
        heldTime += dt;
        // Exactly holdTime is not enough; it takes a tick beyond it. The rest of this tick still
        // runs after the report, so meter and strips are left full.
        if (heldTime > holdTime) reportStep(*this);
    } else if (fraction > 0.01 && fraction < 0.99) {
        heldTime -= dt;  // drains as fast as it fills
    }
    // A holdTime of 0 or less counts as full, which avoids the division. The clamp hides the last
    // tick's overshoot.
    fraction = holdTime > 0 ? std::clamp(heldTime / holdTime, 0.0, 1.0) : 1.0;
    setProgress(fraction);
    stepStripsFull(fraction);
}

// Spreads points 1 to 99 along the filled part of the arc and leaves the pivot alone. At 0.5 the
// step is 0.02 radians, so point 99 lies 1.98 past the start; at 1 it lies 3.96 past it. It
// changes the drawing and not `fraction`, so the next tick of an unfinished element draws over a
// value set from outside.
void MiniGameHold::setProgress(double f) {
    auto* fill = part(Part::Fill).as<host::ClipFanSprite>();
    // With fewer points, as before setup, the loop would address points the fan does not have.
    if (!fill || fill->pointCount() < kFanPoints) return;
    const double step = arcPiece_ * f;
    // Empty, as it is most frames, every point lies at the start of the arc.
    const host::Point start{kRadius * std::cos(kArcStart), kRadius * std::sin(kArcStart)};
    for (std::size_t i = 1; i < kFanPoints; ++i) {
        if (step == 0) {
            fill->setClipFanPointLocation(i, start);
            continue;
        }
        const double angle = kArcStart + static_cast<double>(i) * step;
        fill->setClipFanPointLocation(i, {kRadius * std::cos(angle), kRadius * std::sin(angle)});
    }
}

// Goes through the kept references, so parts that have been moved to another parent are switched
// too.
void MiniGameHold::setItemVisible(bool visible) {
    for (const core::ObjectRef& r : parts_) {
        if (auto* p = r.as<host::GameNode>()) p->setVisible(visible);
    }
}

Value MiniGameHold::getCompletePosition() {
    const auto* b = part(Part::Button).as<host::GameNode>();
    return host::pointToValue({x() - (b ? b->x() : 0), y() - (b ? b->y() : 0)});
}

// Before setup the list is empty, and an empty reference comes back in place of a read past its
// end.
core::ObjectRef MiniGameHold::part(Part p) const {
    const auto i = static_cast<std::size_t>(p);
    return i < parts_.size() ? parts_[i] : core::ObjectRef();
}

host::GameNode* MiniGameHold::inputNode() const { return part(Part::Button).as<host::GameNode>(); }

namespace {
// Gives scripts the node of one part, or nil when there is none. The part is a template argument,
// so each getter below gets a function of its own.
template <MiniGameHold::Part P>
Value partOf(const MiniGameHold& h) {
    auto* node = h.part(P).as<host::GameNode>();
    return node ? Value(node) : Value();
}
}  // namespace

void MiniGameHold::bind(core::ClassBuilder<MiniGameHold>& b) {
    bindElement(b);
    using T = MiniGameHold;
    b.field<&T::holdTime>(n::holdTime);
    b.readOnly<&T::fraction>("fraction");
    b.readOnly<&T::holding>("holding");
    b.method<&T::setProgress>("setProgress");
    b.method<&T::stopHold>("stopHold");
    // The script names differ from the enum: `bar` is the Socket, `holdBorder` the Backdrop and
    // `sliderButton` the Button.
    b.getter<&partOf<Part::Picture>>("linkedImage");
    b.getter<&partOf<Part::Socket>>("bar");
    b.getter<&partOf<Part::Fill>>("barFill");
    b.getter<&partOf<Part::Backdrop>>("holdBorder");
    b.getter<&partOf<Part::Button>>("sliderButton");
}

}  // namespace atelier::game
