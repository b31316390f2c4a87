#include "game/objects/ProgressBar.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/foundation/nodeModuleNames.hpp"
#include "host/nodes/Label.hpp"

namespace atelier::game {

namespace nn = nodeModuleNames;
namespace {

using core::Value;

core::ObjectRef build(host::GameNode& bar, const Value& setup) {
    if (!setup.isTable()) return {};
    return bar.newChild(setup.asTable()).ref();
}

}  // namespace

void ProgressBar::init(const core::TablePtr& setup) {
    progress_ = 0;
    maxPercentage_ = 99;
    SpriteExt::init(setup);
    horizontal_ = !(setup && setup->get(nn::horizontal).isFalse());
    back_ = build(*this, backSetup_);
    front_ = build(*this, frontSetup_);
    label_ = build(*this, labelSetup_);
    startClip_ = setup ? setup->get(nn::startClip).asNumber(0) : 0;
    endClip_ = setup ? setup->get(nn::endClip).asNumber(0) : 0;
    update();
}

std::string ProgressBar::percentText(double fraction) const {
    if (fraction >= 1) return "100%";
    if (!(fraction > 0)) return "0%";
    char buf[32];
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
            l->set(nn::text, Value(percentText(fraction)));
        }
    }
    update();
}

void ProgressBar::update() {
    host::GameNode* fill = front();
    if (!fill) return;
    if (progress_ >= 1) {
        fill->removeClipShape();
        return;
    }
    const host::Point anchor = fill->anchorPoint();
    const double left = fill->x() - anchor.x, top = fill->y() - anchor.y;
    const double w = fill->width(), h = fill->height();
    if (horizontal_) {
        fill->setClipRect({left, top, startClip_ + (w - startClip_ - endClip_) * progress_, h});
    } else {
        const double shown = (h - startClip_ - endClip_) * progress_ + endClip_;
        fill->setClipRect({left, top + h - shown, w, shown});
    }
}

void ProgressBar::finish() { setProgress(1); }

void ProgressBar::bind(core::ClassBuilder<ProgressBar>& b) {
    b.rawMethod(nn::setProgress, [](ProgressBar& p, const core::Values& a) -> core::Values {
        p.setProgress(core::arg(a, 0).asNumber(0));
        return {};
    });
    b.method(nn::update, &ProgressBar::update);
    b.method(nn::finish, &ProgressBar::finish);
    b.getter(nn::progress, [](const ProgressBar& p) { return p.progress_; });
    b.field(nn::maxPercentage, &ProgressBar::maxPercentage_);
    b.field(nn::startClip, &ProgressBar::startClip_);
    b.field(nn::endClip, &ProgressBar::endClip_);
    b.field(nn::horizontal, &ProgressBar::horizontal_);
    // The three child setups are kept while the setup is copied and built by `init`, in order.
    auto child = [&b](const core::Name& key, Value ProgressBar::*setup, core::ObjectRef ProgressBar::*built) {
        b.property(key, [setup, built](const ProgressBar& p) { return (p.*built) ? Value(p.*built) : p.*setup; },
                   [setup](ProgressBar& p, const Value& v) { p.*setup = v; });
    };
    child(nn::back, &ProgressBar::backSetup_, &ProgressBar::back_);
    child(nn::front, &ProgressBar::frontSetup_, &ProgressBar::front_);
    child(nn::label, &ProgressBar::labelSetup_, &ProgressBar::label_);
}

}  // namespace atelier::game
