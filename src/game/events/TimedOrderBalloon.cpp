/*
 * Shows the remaining time of a request as a balloon whose fill is clipped, and animates its
 * appearing and vanishing. registerBlueprint must have run before addTo, which builds a hidden
 * balloon from that blueprint; show and hide then drive it, and setFraction sets the fill. show
 * and hide share openCloseAnim, and each stops what the other left running before it starts.
 */
#include "game/events/TimedOrderBalloon.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/anim/ModifierRoot.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::Value;
using core::Values;

namespace {
constexpr double kOpenCloseMs = 300;
// Where the pop-up starts and the shrinking ends. A balloon of this size is still drawn, so hide
// also makes it invisible.
constexpr double kHiddenScale = 0.01;
}  // namespace

void TimedOrderBalloon::init(const core::TablePtr& setup) {
    Button::init(setup);
    // The children are looked up by name after the base init has had the setup; the names must
    // agree with those in registerBlueprint.
    fill = Value(getChild(n::orderBalloonFill));
    icon = Value(getChild(n::orderBalloonIcon));
}

void TimedOrderBalloon::setFraction(double f) {
    auto* shown = fill.as<host::GameNode>();
    if (!shown) return;
    // Values outside 0 to 1 are clamped, so an overrun time simply shows an empty fill.
    f = std::clamp(f, 0.0, 1.0);
    const host::Rect r = shown->localRect();
    // Scaling y along with the height keeps the bottom edge in place, given that the fill is
    // anchored at its bottom. With y -80 and height 80, a fraction of 0.25 gives y -20 and height
    // 20, the lowest quarter.
    shown->setClipRect(host::Rect{r.x, r.y * f, r.width, r.height * f});
}

void TimedOrderBalloon::shopOpenCloseAnimation() {
    // An animation that has run out has no contents left and needs no removing; the reference is
    // cleared in either case.
    if (auto* anim = openCloseAnim.as<host::ModifierRoot>(); anim && anim->hasContents()) anim->remove();
    openCloseAnim = Value();
}

void TimedOrderBalloon::show() {
    // Stopping first also drops the closing call of a running hide, which would otherwise make the
    // balloon invisible again after it was shown.
    shopOpenCloseAnimation();
    setVisible(true);
    setScale(kHiddenScale);
    openCloseAnim = Value(&animate(*this, {Table::of({{n::scale, 1}, {n::duration, kOpenCloseMs}, {n::ease, n::easeInOvershoot}})}));
}

void TimedOrderBalloon::hide() {
    shopOpenCloseAnimation();
    const core::ObjectRef self = ref();
    const Value done(core::makeFunction(n::hide, [self](const Values&) -> Values {
        if (auto* me = self.as<host::GameNode>()) me->setVisible(false);
        return {};
    }));
    // The two tables run in turn: the balloon shrinks from its present scale, then the call makes
    // it invisible.
    openCloseAnim = Value(&animate(*this, {Table::of({{n::scale, kHiddenScale}, {n::duration, kOpenCloseMs}, {n::ease, n::easeIn}}),
                                           Table::of({{n::call, done}})}));
}

TimedOrderBalloon* TimedOrderBalloon::addTo(host::GameNode& owner) {
    const core::TablePtr blueprints = owner.runtime().global(n::blueprints).asTable();
    const core::TablePtr setup = blueprints ? blueprints->get(n::timed_order_balloon).asTable() : nullptr;
    // A blueprint of another class also gives null here, so callers have to check the result.
    auto* made = setup ? dynamic_cast<TimedOrderBalloon*>(&owner.newChild(setup)) : nullptr;
    if (!made) return nullptr;
    made->setPosition(owner.overheadPosition());
    made->setVisible(false);
    return made;
}

void TimedOrderBalloon::bind(core::ClassBuilder<TimedOrderBalloon>& b) {
    using T = TimedOrderBalloon;
    b.field<&T::fill>("fill");
    b.field<&T::icon>("icon");
    b.field<&T::openCloseAnim>("openCloseAnim");
    b.method<&T::setFraction>("setFraction");
    b.method<&T::show>("show");
    b.method<&T::hide>("hide");
    b.method<&T::shopOpenCloseAnimation>("shopOpenCloseAnimation");
}

void TimedOrderBalloon::registerBlueprint(core::Runtime& rt) {
    const core::TablePtr blueprints = rt.ensureTable(n::blueprints.view());
    // The fill shares the balloon's bottom anchor at (0, 0), which the clipping in setFraction
    // relies on; the icon sits 30 above that point.
    blueprints->set(n::timed_order_balloon,
                    Table::of({{"class", "TimedOrderBalloon"},
                               {"image", "attention_balloon_empty"},
                               {"anchor", "bottom"},
                               {"children", Table::list({Table::of({{"class", "Sprite"},
                                                                    {"name", "orderBalloonFill"},
                                                                    {"image", "event_balloon_full"},
                                                                    {"anchor", "bottom"},
                                                                    {"x", 0},
                                                                    {"y", 0}}),
                                                         Table::of({{"class", "Sprite"},
                                                                    {"name", "orderBalloonIcon"},
                                                                    {"image", "exclamation_icon"},
                                                                    {"anchor", "bottom"},
                                                                    {"x", 0},
                                                                    {"y", -30}})})}}));
}

}  // namespace atelier::game
