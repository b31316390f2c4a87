/*
 * Shows a fraction as a bar by clipping the front child's image and writing a percentage into the
 * label child. The base init takes in the setup before the three children are built from it, and a
 * first update draws the empty bar. After that setProgress stores the fraction, refreshes the
 * label and calls update, which derives the clip from the stored fraction and the front's current
 * place and size. Changing a clip margin or the direction shows only at the next update.
 */
#include "game/objects/ProgressBar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/objects/objectNames.hpp"
#include "host/nodes/Label.hpp"

namespace atelier::game {

namespace n = objectNames;
namespace {

using core::Value;

// A setup that is not a table gives an empty reference, so a bar may lack any of its children; the
// users of front and label test for null.
core::ObjectRef build(host::GameNode& bar, const Value& setup) {
    if (!setup.isTable()) return {};
    return bar.newChild(setup.asTable()).ref();
}

}  // namespace

void ProgressBar::init(const core::TablePtr& setup) {
    // Set ahead of the base init, so that a maxPercentage in the setup replaces the 99 instead of
    // being overwritten by it.
    progress_ = 0;
    maxPercentage_ = 99;
    SpriteExt::init(setup);
    // Only an explicit false makes the bar vertical; a missing key leaves it horizontal.
    horizontal_ = !(setup && setup->get(n::horizontal).isFalse());
    back_ = build(*this, backSetup_);
    front_ = build(*this, frontSetup_);
    label_ = build(*this, labelSetup_);
    startClip_ = setup ? setup->get(n::startClip).asNumber(0) : 0;
    endClip_ = setup ? setup->get(n::endClip).asNumber(0) : 0;
    update();
}

std::string ProgressBar::percentText(double fraction) const {
    if (fraction >= 1) return "100%";
    // Written as a negated test so that NaN, which fails every comparison, also reads "0%".
    if (!(fraction > 0)) return "0%";
    char buf[32];
    // The cap keeps an unfinished bar from reading "100%": 0.996 gives 99.6, which would round to
    // 100, but is cut to 99 first.
    std::snprintf(buf, sizeof buf, "%.0f", std::min(maxPercentage_, fraction * 100));
    return std::string(buf) + "%";
}

void ProgressBar::setProgress(double fraction) {
    // NaN would poison the clip; it counts as nothing done.
    progress_ = fraction > 0 ? fraction : 0;
    if (host::GameNode* l = label()) {
        if (auto* text = dynamic_cast<host::Label*>(l)) {
            text->setText(percentText(fraction));
        } else {
            l->set(n::text, percentText(fraction));
        }
    }
    update();
}

void ProgressBar::update() {
    host::GameNode* fill = front();
    if (!fill) return;
    // Without a clip the whole image shows, including the end margin that partial progress leaves
    // hidden.
    if (progress_ >= 1) {
        fill->removeClipShape();
        return;
    }
    const host::Point anchor = fill->anchorPoint();
    const double left = fill->x() - anchor.x, top = fill->y() - anchor.y;
    const double w = fill->width(), h = fill->height();
    if (horizontal_) {
        // With width 200, startClip 10 and endClip 20, half progress shows 10 + 170 * 0.5 = 95
        // from the left.
        fill->setClipRect({left, top, startClip_ + (w - startClip_ - endClip_) * progress_, h});
    } else {
        // Measured from the bottom: with height 100, startClip 10 and endClip 20, half progress
        // shows 70 * 0.5 + 20 = 55, so the clip begins 45 below the top.
        const double shown = (h - startClip_ - endClip_) * progress_ + endClip_;
        fill->setClipRect({left, top + h - shown, w, shown});
    }
}

void ProgressBar::finish() { setProgress(1); }

void ProgressBar::bind(core::ClassBuilder<ProgressBar>& b) {
    using T = ProgressBar;
    b.method<&T::setProgress>("setProgress");
    b.method<&T::update>("update");
    b.method<&T::finish>("finish");
    b.getter<&T::progress>("progress");
    b.field<&T::maxPercentage_>("maxPercentage");
    b.field<&T::startClip_>("startClip");
    b.field<&T::endClip_>("endClip");
    b.field<&T::horizontal_>("horizontal");
    b.property<&T::child<&T::back_, &T::backSetup_>, &T::setChild<&T::backSetup_>>("back");
    b.property<&T::child<&T::front_, &T::frontSetup_>, &T::setChild<&T::frontSetup_>>("front");
    b.property<&T::child<&T::label_, &T::labelSetup_>, &T::setChild<&T::labelSetup_>>("label");
}

}  // namespace atelier::game
