/*
 * Moves a button along a track and turns its place into a fraction from 0 to 1. `setup` sizes and
 * turns the track, picks the arrow picture and places the optional linked picture; after that
 * `onTick` does the work by polling the pointer while the button is held. The fraction drives the
 * filler, the linked picture, the sound and the frame strips, and the step is reported once when
 * it passes 0.95. The button and both bars are children of the track node, so their positions are
 * in the track's own turned axes.
 */
#include "game/minigames/MiniGameSlider.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {
// With `empty` the width is set to 0, so the filler shows nothing until the button is moved; the
// left anchor lets it grow from the start of the track.
TablePtr bar(const core::Str& name, const char* image, bool empty) {
    TablePtr t = Table::of({{n::class_, n::BorderSprite},
                            {n::name, name},
                            {"scaleY", 0.4},
                            {n::image, image},
                            {n::anchor, n::left},
                            {"borders", Table::of({{n::left, 30}, {n::right, 30}, {"bottom", 0}, {n::top, 0}})}});
    if (empty) t->set(n::width, 0);
    return t;
}
// Node rotations are in degrees, while `std::cos` and `std::sin` take radians.
double radians(double degrees) { return degrees * std::numbers::pi / 180; }
}  // namespace

// The linked picture sits beside the track container, not in it, so turning the track does not
// turn the picture.
TablePtr MiniGameSlider::blueprint(core::Runtime& /*rt*/) {
    return Table::of({{n::class_, "MiniGameSlider"},
                      {n::children, Table::list({Table::of({{n::class_, n::Sprite}, {n::name, n::linkedImage}}),
                                                 Table::of({{n::class_, n::Sprite},
                                                            {n::name, n::sliderContainer},
                                                            {n::children, Table::list({bar(n::sliderBar, "images/gui/minigames/mg_bar", false),
                                                                                       bar(n::sliderFiller, "images/gui/minigames/mg_bar_fill", true),
                                                                                       Table::of({{n::class_, n::Button},
                                                                                                  {n::name, n::button},
                                                                                                  {n::image, "images/gui/minigames/mg_default_btn"},
                                                                                                  {n::anchor, n::center}})})}})})}});
}

host::GameNode* MiniGameSlider::button() const { return node(n::button); }

void MiniGameSlider::setup(const Value& itemValue) {
    const TablePtr item = itemValue.asTable();
    if (!item) return;
    takePosition(item);
    length = item->get(n::length).asNumber(0);
    if (host::GameNode* b = node(n::sliderBar)) b->setWidth(length);
    sound = item->get(n::sound);
    looping = item->get(n::looping).truthy();
    host::GameNode* btn = button();
    // The button keeps its present scale unless the item gives a number.
    if (btn && item->get(n::scale).isNumber()) btn->setScale(item->get(n::scale).asNumber());
    takeTrait(item);
    linkStrips(item);
    alternateStrips = item->get(n::useAlternateStepFrameStripCalculation).truthy();
    if (!item->get(n::linkedImage).isNil()) initializeClipImage(item);
    const double rotation = item->get(n::rotation).asNumber(0);
    if (host::GameNode* track = node(n::sliderContainer)) track->setRotation(rotation);
    setSliderButtonImage(rotation);
    ended = false;
    // Let go, the button stays where it is.
    if (btn) btn->rawset(n::onMouseLeftUp, Value(core::makeFunction(n::onMouseLeftUp, [](const core::Values&) -> core::Values { return {}; })));
}

// Places the picture at its start point and remembers both ends for `onTick`. `hasImage_` is set
// only when the node really is a sprite, and it is what lets `onTick` move the picture. Missing
// coordinates count as 0.
void MiniGameSlider::initializeClipImage(const TablePtr& item) {
    auto* picture = dynamic_cast<host::Sprite*>(node(n::linkedImage));
    if (!picture) return;
    picture->setImage(core::fromValue<core::Str>(item->get(n::linkedImage)));
    hasImage_ = true;
    imageStart_ = {item->get(n::startX).asNumber(0), item->get(n::startY).asNumber(0)};
    imageEnd_ = {item->get(n::endX).asNumber(0), item->get(n::endY).asNumber(0)};
    picture->setPosition(imageStart_);
    if (!item->get(n::imageAnchor).isNil()) picture->setAnchor(item->get(n::imageAnchor));
    picture->setClipRect({item->get(n::crX).asNumber(0), item->get(n::crY).asNumber(0), item->get(n::crWidth).asNumber(0),
                          item->get(n::crHeight).asNumber(0)});
}

// Picks the arrow for the nearest of four directions. A track turned by 90 gets the down arrow and
// a button turn of -90, which adds up to 0; one turned by 30 keeps the right arrow and tilts with
// the track. Exactly 45 and 135 belong to the up and down cases, and the sign of the rotation
// decides between those two.
void MiniGameSlider::setSliderButtonImage(double rotation) {
    const double r = std::abs(rotation);
    runtime().assertion(r <= 180, "Slider rotation should not exceed 180 degrees.");
    auto* btn = dynamic_cast<host::Sprite*>(button());
    if (!btn) return;
    // The button's turn offsets the track's, so the arrow stands upright.
    if (r < 45) {
        btn->setImage(core::Str("images/gui/minigames/mg_btn_right"));
    } else if (r > 135) {
        btn->setImage(core::Str("images/gui/minigames/mg_btn_left"));
        btn->setRotation(180);
    } else if (rotation > 0) {
        btn->setImage(core::Str("images/gui/minigames/mg_btn_down"));
        btn->setRotation(-90);
    } else {
        btn->setImage(core::Str("images/gui/minigames/mg_btn_up"));
        btn->setRotation(90);
    }
}

void MiniGameSlider::stepFrameStrip(double f) {
    if (alternateStrips) {
        stepStripsSpread(f);
    } else {
        stepStripsFull(f);
    }
}

void MiniGameSlider::onTick(double dt) {
    tick(dt);
    // Kept before the fraction changes, so the sound check below sees how far this one tick moved
    // the button.
    previousFraction_ = fraction;
    auto* btn = dynamic_cast<host::Button*>(button());
    host::GameNode* track = node(n::sliderContainer);
    if (!btn || !track) return;
    if (btn->state() == 2 || btn->state() == 3) {
        // Converting to the track's axes makes x the distance along the track whatever its
        // rotation, and y can be ignored.
        const host::Point at = track->toLocal(runtime().service<host::Input>().pointer());
        // `std::clamp` needs an upper bound not below the lower one, hence the `max` for a
        // negative length.
        btn->setX(std::clamp(at.x, 0.0, std::max(0.0, length)));
        if (host::GameNode* filler = node(n::sliderFiller)) filler->setWidth(btn->x());
        // A track without length counts as fully pushed as soon as the button is held, which also
        // avoids dividing by zero.
        fraction = length > 0 ? btn->x() / length : 1;
        if (hasImage_) {
            if (host::GameNode* picture = node(n::linkedImage)) {
                // Straight line between the two ends: from x 100 to x 300, a fraction of 0.5 gives
                // 200.
                picture->setPosition({imageStart_.x + (imageEnd_.x - imageStart_.x) * fraction,
                                      imageStart_.y + (imageEnd_.y - imageStart_.y) * fraction});
            }
        }
        // The sound starts on a move of more than 1% of the track within one tick, over 5 units on
        // a track of 500. `soundAllowed_` then stays false until the button is let go, so one push
        // starts it once.
        if (std::abs(fraction - previousFraction_) > 0.01 && soundAllowed_) {
            soundAllowed_ = false;
            if (!sound.isNil()) {
                if (looping) {
                    loopSample(sound);
                } else {
                    playSample(sound);
                }
            }
        }
        stepFrameStrip(fraction);
    } else {
        soundAllowed_ = true;
    }
    // On a track of 400 the step is done beyond 380. `ended` keeps later ticks from reporting
    // again, since the fraction stays above the limit.
    if (fraction > 0.95 && !ended) {
        ended = true;
        btn->setEnabled(false);
        reportStep(*btn);
    }
}

void MiniGameSlider::setItemVisible(bool visible) {
    for (const core::Str* name : {&n::sliderContainer, &n::sliderBar, &n::button, &n::sliderFiller, &n::linkedImage}) {
        if (host::GameNode* part = node(*name)) part->setVisible(visible);
    }
}

// Finds the far end of the track by going `length` from the element's position along the track's
// rotation, with y negated in the result. At (100, 50) with length 200 and rotation 90 it gives
// (100, -250).
Value MiniGameSlider::getCompletePosition() {
    const host::GameNode* track = node(n::sliderContainer);
    const double rotation = radians(track ? track->rotation() : 0);
    return host::pointToValue({x() + length * std::cos(rotation), -(y() + length * std::sin(rotation))});
}

void MiniGameSlider::bind(core::ClassBuilder<MiniGameSlider>& b) {
    bindElement(b);
    using T = MiniGameSlider;
    b.readOnly<&T::length>(n::length);
    b.readOnly<&T::fraction>("fraction");
    b.readOnly<&T::ended>("ended");
    b.method<&T::setSliderButtonImage>("setSliderButtonImage");
    b.method<&T::stepFrameStrip>("stepFrameStrip");
}

}  // namespace atelier::game
