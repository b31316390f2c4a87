/*
 * Holds the state of a focus effect that scripts set through bound fields and start with `show`.
 * While visible, each `tick` moves the layer to its target, looked up by name in the current
 * level. `hide` ends the effect with a fade and `skip` ends it at once; both clear
 * `targetInFront_`, which `show` leaves as it is.
 */
#include "host/story/FocusLayer.hpp"

#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/story/storyNames.hpp"

namespace atelier::host {

namespace n = storyNames;

void FocusLayer::show(const core::Value& focusType, double alpha) {
    focusType_ = focusType;
    // Cancelled first, or a fade still running from `hide` could dim the layer again and switch it
    // off after it was shown.
    cancelAnimations();
    setAlpha(alpha);
    setVisible(true);
    levelLog(runtime(), "story", "focus", runtime().toText(focusType) + " on " + runtime().toText(followTarget_));
}

void FocusLayer::hide() {
    if (!visible()) return;
    targetInFront_ = false;
    levelLog(runtime(), "story", "focusEnds");
    beginAnimation(n::focusHide);
    // The order matters: the layer stays visible while it fades for 500, so `tick` keeps following
    // the target, and the next step then turns it off.
    addSequentialAnimation(0, core::Table::of({{n::duration, 500}, {n::alpha, 0}}));
    addSequentialAnimation(0, core::Table::of({{n::visible, false}}));
}

void FocusLayer::skip() {
    cancelAnimations();
    targetInFront_ = false;
    setVisible(false);
}

GameNode* FocusLayer::target() const {
    Level* level = Level::current(runtime());
    // Looked up on each call instead of keeping a pointer, so a change of level leaves nothing
    // stale. Null when there is no level or the target is not a string.
    return level && followTarget_.isString() ? level->getObject(followTarget_.asStr()) : nullptr;
}

void FocusLayer::tick(double dt) {
    GameNode::tick(dt);
    if (!visible()) return;
    // The light follows its figure, with the offset it was given.
    if (const GameNode* figure = target()) {
        Point at = figure->position();
        if (const core::TablePtr offset = followOffset_.asTable()) {
            // A missing coordinate counts as 0: a figure at (100, 50) with an offset of only y =
            // -20 puts the layer at (100, 30).
            at.x += offset->get(n::x).asNumber(0);
            at.y += offset->get(n::y).asNumber(0);
        }
        setPosition(at);
    }
}

void FocusLayer::bind(core::ClassBuilder<FocusLayer>& b) {
    using T = FocusLayer;
    b.field<&T::targetScale_>("setTargetScale");
    b.field<&T::followOffset_>("setFollowOffset");
    b.field<&T::followTarget_>("setFollowTarget");
    b.field<&T::customImage_>("setCustomImage");
    b.readOnly<&T::focusType_>("focusType");
    b.readOnly<&T::targetInFront_>("targetInFront");
    b.method<&T::show>("show");
    b.method<&T::showTargetInFront>("showTargetInFront");
    b.method<&T::hide>("hide");
    b.method<&T::skip>("skip");
}

}  // namespace atelier::host
