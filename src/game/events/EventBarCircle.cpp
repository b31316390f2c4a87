/*
 * Shows a level event as an arc that fills with its steps, with marks between the steps, an icon,
 * a closing check mark and a sliding explanation panel. onSetupEvent finds the child nodes and has
 * to come before the other callbacks, which work on those stored nodes. Changes in steps or
 * progress end in updateProgressBar, which redraws the fill from the event's own counts plus
 * stepFraction. The panel's state lives in openDesc and paused, so that a close releases only a
 * pause the panel itself made.
 */
#include "game/events/EventBarCircle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "game/events/eventNames.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "host/events/Event.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

host::GameNode* node(const Value& v) { return v.as<host::GameNode>(); }

TablePtr step(std::initializer_list<std::pair<Value, Value>> keys) { return Table::of(keys); }

// A click handler that reaches the widget while it lives.
Value opener(EventBarCircle& bar) {
    core::ObjectRef ref = bar.ref();
    return Value(core::makeFunction(n::openDescription, [ref](const Values&) -> Values {
        // The nil argument marks a click by the player, as opposed to the automatic opening, so
        // the level pauses.
        if (auto* me = ref.as<EventBarCircle>()) me->openDescription(Value());
        return {Value(true)};
    }));
}

}  // namespace

// The arc lies evenly about the angle -pi/2: a kArc of pi would run from -pi to 0.
double EventBarCircle::startAngle() { return -kArc / 2 - std::numbers::pi / 2; }

host::Event* EventBarCircle::levelEvent() const { return event.as<host::Event>(); }

// True only when there is an event, which is why onSetupEvent may use ev inside this test without
// checking it again.
bool EventBarCircle::hasExplanation() const {
    const host::Event* ev = levelEvent();
    const Value text = ev ? ev->get(n::eventText) : Value();
    return text.isString() && !text.asString().empty();
}

bool EventBarCircle::barShown() const {
    const host::GameNode* b = node(bar);
    return b && b->visible();
}

// A child that is absent or of another type is tolerated, because the nodes are cast and tested
// before use.
void EventBarCircle::onSetupEvent() {
    background = Value(getChild(n::background));
    slider = Value(getChild(n::slider));
    sliderText = Value(getChild(n::explanation));
    sliderButton = Value(getChild(n::slider_button));
    bar = Value(getChild(n::bar));
    barFill = Value(getChild(n::bar_fill));
    icon = Value(getChild(n::icon));
    check = Value(getChild(n::check));
    host::Event* ev = levelEvent();
    if (auto* i = icon.as<host::Sprite>()) {
        // The icon stays hidden until onEventStart shows it after its delay.
        i->setVisible(false);
        const Value image = ev ? ev->get(n::image) : Value();
        if (image.isString()) i->setImage(image.asStr());
    }
    paused = false;
    if (hasExplanation()) {
        if (auto* label = sliderText.as<host::Label>()) {
            label->setText(runtime().service<host::Texts>().printfText(ev->get(n::eventText), {Value(ev->eventSteps)}));
        }
        // Background and button get the click handler only when there is a text to show.
        if (host::GameNode* b = node(background)) b->set(n::onClick, opener(*this));
        if (host::GameNode* b = node(sliderButton)) {
            b->set(n::onClick, opener(*this));
            b->set(n::image, n::sliderButtonOut);
        }
    }
    openDesc = false;
    stepFraction = 0;
    // A fresh table, so createBrackets makes its marks anew for this setup instead of reusing
    // earlier ones.
    brackets = Value(Table::make());
    createBrackets(ev ? ev->eventSteps : 0);
    if (host::GameNode* s = node(slider)) s->setClipRect(host::Rect{-s->width(), -100, s->width(), 200});
}

// Puts a mark at each border between steps, so 4 steps get 3 marks at quarters of the arc. Marks
// are kept in brackets under their index and reused when the number of steps changes. While the
// bar is hidden nothing is made and the fill is left alone.
void EventBarCircle::createBrackets(double steps) {
    if (!barShown()) return;
    const TablePtr marks = brackets.asTable();
    const double perStep = steps > 0 ? kArc / steps : 0;
    const auto made = static_cast<std::int64_t>(marks->length());
    // The loop also covers marks made earlier: going from 5 steps to 3 leaves 4 marks, of which 1
    // and 2 are moved and 3 and 4 hidden.
    const auto last = std::max(static_cast<std::int64_t>(std::ceil(steps)) - 1, made);
    for (std::int64_t i = 1; i <= last; ++i) {
        host::GameNode* mark = node(marks->get(i));
        if (static_cast<double>(i) >= steps) {
            if (mark) mark->setVisible(false);
            continue;
        }
        if (!mark) {
            // barShown has already proved that the bar node exists.
            mark = &node(bar)->newChild(
                Table::of({{n::class_, n::Sprite}, {n::name, n::bracket}, {n::image, n::bracketImage}, {n::anchor, n::center}}));
            marks->set(i, Value(mark));
        }
        const double theta = startAngle() + static_cast<double>(i) * perStep;
        mark->setVisible(true);
        mark->setX(kMarkRadius * std::cos(theta));
        mark->setY(kMarkRadius * std::sin(theta) + 4);
        // The angle is turned into degrees and shifted so that a mark at -pi/2 has no rotation.
        mark->setRotation((theta + std::numbers::pi / 2) * 180 / std::numbers::pi);
    }
    const host::Event* ev = levelEvent();
    // An event of no steps fills nothing: there is no step to divide the arc by.
    fractionPerStep = ev && ev->eventSteps > 0 ? 1 / ev->eventSteps : 0;
    // The share of the arc per step has just changed, so the fill has to follow.
    updateProgressBar();
}

// Draws the fill as a fan: point 0 is the centre and points 1 to 6 lie on the rim, dividing the
// filled arc into five equal slices.
void EventBarCircle::updateProgressBar() {
    if (!barShown()) return;
    auto* fan = barFill.as<host::ClipFanSprite>();
    const host::Event* ev = levelEvent();
    if (!fan || !ev) return;
    // More passed than there are steps (steps removed after they passed) is a full arc.
    const double filled = std::clamp(fractionPerStep * (ev->eventStepsPassed + stepFraction), 0.0, 1.0);
    // With 4 steps, 1 passed and a stepFraction of 0.5, filled is 0.25 * 1.5 = 0.375 of the arc.
    const double swept = kArc * filled;
    // Indexes 0 to 6 are written below, so the sprite needs seven points.
    if (fan->pointCount() < 7) return;
    fan->setClipFanPointLocation(0, {0, 0});
    for (std::size_t i = 1; i <= 6; ++i) {
        // Point 1 stays at the start of the arc and point 6 marks its end; with nothing filled all
        // six coincide and the fan has no area.
        const double angle = startAngle() + static_cast<double>(i - 1) * swept / 5;
        fan->setClipFanPointLocation(i, {kFillRadius * std::cos(angle), kFillRadius * std::sin(angle)});
    }
}

void EventBarCircle::addScoreFloater(double points, const Value& text) {
    core::Runtime& rt = runtime();
    const host::Level* level = host::Level::current(rt);
    const TablePtr base = rt.global(n::FloaterEventScore).asTable();
    // A copy, so that the all-done text stays with its own floater.
    TablePtr desc = base ? core::copy(base) : Table::make();
    // The floater is placed in global coordinates, starting from this widget's origin.
    desc->set(n::startLocation, host::pointToValue(toGlobal({0, 0})));
    // The shown score includes the level's multiplier, taken as 1 when there is no level or it has
    // no number for it.
    desc->set(n::score, points * (level ? level->get(n::scoreMultiplier).asNumber(1) : 1));
    if (!text.isNil()) desc->set(n::text, text);
    core::callIfBound(rt.global(n::floaterManager), n::addFloater, {desc});
}

// A new number of steps moves the marks as well as the fill, so this goes through createBrackets
// rather than straight to updateProgressBar.
void EventBarCircle::onStepsChanged() {
    const host::Event* ev = levelEvent();
    createBrackets(ev ? ev->eventSteps : 0);
}

void EventBarCircle::onPassStep(double /*count*/) {
    updateProgressBar();
    const host::Event* ev = levelEvent();
    // Events that give no score per step show no floater.
    if (ev && ev->scoreOneDone > 0) addScoreFloater(ev->scoreOneDone, Value());
}

void EventBarCircle::onFailStep(double /*count*/) { updateProgressBar(); }
void EventBarCircle::onRemoveStep(double /*count*/) { updateProgressBar(); }

// The fraction is a share of one step, not of the whole arc: 1 fills one step's slice on top of
// those passed.
void EventBarCircle::onProgressChanged(double fraction) {
    stepFraction = fraction;
    updateProgressBar();
}

void EventBarCircle::onEventStart() {
    // The true marks an automatic opening, which leaves the level running.
    if (hasExplanation()) openDescription(Value(true));
    animate(*this, {step({{n::delay, 400}, {n::particle, n::effects}, {n::emitter, n::map_star_unlock}, {n::loop, false}})});
    if (host::GameNode* i = node(icon)) animate(*i, {step({{n::delay, 400}, {n::visible, true}})});
}

void EventBarCircle::onEventEnd(bool passed) {
    // The shift is over: an open panel goes, and a pause it made with it.
    if (openDesc) closeDescription();
    auto* mark = check.as<host::Sprite>();
    if (!mark) return;
    // Frame 1 is for a failed event; a passed one keeps the frame the sprite has.
    if (!passed) mark->setFrame(1);
    // Starts at a tenth of its size so that the animation below has something to grow from.
    mark->setScale(0.1);
    core::ObjectRef ref = this->ref();
    // Runs as the step after the mark has grown, so the widget and its event are looked up again
    // by then. The bonus needs a passed event with a scoreAllDone above 0.
    const Value floater(core::makeFunction(n::call, [ref, passed](const Values&) -> Values {
        auto* me = ref.as<EventBarCircle>();
        const host::Event* ev = me ? me->levelEvent() : nullptr;
        if (ev && passed && ev->scoreAllDone > 0) me->addScoreFloater(ev->scoreAllDone, Value(n::EVENT_ALL_BONUS));
        return {};
    }));
    animate(*mark, {step({{n::scale, 1},
                          {n::duration, 300},
                          {n::ease, n::easeInOvershoot},
                          {n::visible, true},
                          {n::particle, n::effects},
                          {n::emitter, n::event_score},
                          {n::eScale, 2},
                          {n::loop, false}}),
                    step({{n::call, floater}})});
}

void EventBarCircle::onCreateEventPassedEffect() {
    host::GameNode* mark = node(check);
    if (!mark) return;
    animate(*mark, {step({{n::particle, n::effects}, {n::emitter, n::score_explosion}, {n::eScale, 3}, {n::loop, false}, {n::sound, n::eventCompletedSound}})});
}

// Replaces the icon with a text. The label is made at the first call and kept in textLabel, so
// later calls only change its text.
void EventBarCircle::setText(const Value& text) {
    if (host::GameNode* i = node(icon)) i->setVisible(false);
    auto* label = textLabel.as<host::Label>();
    if (!label) {
        const TablePtr preset = runtime().global(n::setups).asTable();
        const TablePtr base = preset ? preset->get(n::outline_small).asTable() : nullptr;
        // The preset is shared through the global setups, so a copy takes the keys set below,
        // which win over the preset's own.
        TablePtr setup = base ? core::copy(base) : Table::make();
        for (const auto& [k, v] : Table::of({{"class", "Label"},
                                              {"color0", 16777215},
                                              {"color1", 270416},
                                              {"textSize", 25},
                                              {"maxWidth", 200},
                                              {"wrapStyle", "word"},
                                              {"align", "center"},
                                              {"anchor", "center"}})
                                      ->entries()) {
            setup->set(k, v);
        }
        label = dynamic_cast<host::Label*>(&newChild(setup));
        textLabel = Value(label);
    }
    if (label) label->set(n::text, text);
}

void EventBarCircle::pauseLevel(bool pause) { core::callIfBound(runtime().global(n::scene), n::pauseForEvent, {pause}); }

// Works as a toggle: a call while the panel is open closes it, whoever opened it. A truthy
// argument opens it without pause, background or sound.
void EventBarCircle::openDescription(const Value& automatic) {
    if (openDesc) {
        closeDescription();
        return;
    }
    host::GameNode* s = node(slider);
    if (!automatic.truthy()) {
        pauseLevel(true);
        showBackground = true;
        // Remembers that this panel paused the level, so closeDescription knows to resume it.
        paused = true;
    } else {
        paused = false;
    }
    openDesc = true;
    if (host::GameNode* b = node(sliderButton)) b->set(n::image, n::sliderButtonIn);
    if (!s) return;
    core::ObjectRef ref = this->ref();
    const Value autoClose(core::makeFunction(n::call, [ref](const Values&) -> Values {
        // The panel may have been closed by then, and closing it again would start another slide.
        if (auto* me = ref.as<EventBarCircle>(); me && me->openDesc) me->closeDescription();
        return {};
    }));
    // A slide still under way, or the close of an earlier opening, gives way to this one.
    s->cancelAnimations();
    TablePtr slide = step({{n::x, 0}, {n::duration, kSlideMs}, {n::ease, n::easeOut}});
    if (!automatic.truthy()) slide->set(n::sound, n::checkboxOn);
    // One sequence on the slider: slide in for kSlideMs, stay for kOpenMs, then close. Cancelling
    // the slider's animations therefore cancels the timed close too.
    animate(*s, {slide, step({{n::delay, kOpenMs}}), step({{n::call, autoClose}})});
}

void EventBarCircle::closeDescription() {
    openDesc = false;
    showBackground = false;
    // After an automatic opening paused is false, so a pause made elsewhere is not lifted here.
    if (paused) {
        pauseLevel(false);
        paused = false;
    }
    if (host::GameNode* b = node(sliderButton)) b->set(n::image, n::sliderButtonOutImage);
    host::GameNode* s = node(slider);
    if (!s) return;
    // Drops the slide in and the waiting timed close, which would otherwise compete with the slide
    // out.
    s->cancelAnimations();
    // Without a numeric closedX the target is the present x, and the slider stays where it is.
    animate(*s, {step({{n::sound, n::checkboxOff}, {n::x, s->get(n::closedX).asNumber(s->x())}, {n::duration, kSlideMs}, {n::ease, n::easeOut}})});
}

void EventBarCircle::bind(core::ClassBuilder<EventBarCircle>& b) {
    using T = EventBarCircle;
    b.field<&T::background>("background");
    b.field<&T::slider>("slider");
    b.field<&T::sliderText>("sliderText");
    b.field<&T::sliderButton>("sliderButton");
    b.field<&T::bar>("bar");
    b.field<&T::barFill>("barFill");
    b.field<&T::icon>("icon");
    b.field<&T::check>("check");
    b.field<&T::brackets>("brackets");
    b.field<&T::textLabel>("textLabel");
    b.field<&T::fractionPerStep>("fractionPerStep");
    b.field<&T::stepFraction>("stepFraction");
    b.field<&T::openDesc>("openDesc");
    b.field<&T::paused>("paused");
    b.field<&T::showBackground>("showBackground");
    b.method<&T::setText>("setText");
    b.method<&T::createBrackets>("createBrackets");
    b.method<&T::updateProgressBar>("updateProgressBar");
    b.method<&T::openDescription>("openDescription");
}

}  // namespace atelier::game
