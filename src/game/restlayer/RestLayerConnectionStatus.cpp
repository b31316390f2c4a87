/*
 * Drives the busy icon as a small state machine advanced by onTick. setup must run before the
 * first show, since it finds the two children and derives the slide's end points from the icon's
 * placed position. showStatus and hideStatus pick the state and restart the timer; the movement,
 * the fading and the final hiding happen over the following ticks. A full run goes through states
 * 1, 2 and 3 and back to 0, with state 2 lasting until one of those two methods is called.
 */
#include "game/restlayer/RestLayerConnectionStatus.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "game/restlayer/restLayerNames.hpp"
#include "host/nodes/NodeWorld.hpp"

namespace atelier::game {

namespace n = restLayerNames;
using core::Table;
using core::TablePtr;
using core::Value;

RestLayerConnectionStatus::RestLayerConnectionStatus(core::Runtime& rt, core::ClassInfo* cls) : host::Dialog(rt, cls) { modal = false; }

TablePtr RestLayerConnectionStatus::blueprint(core::Runtime& rt) {
    // Sizes are read when the blueprint is built, so the background and the icon's position
    // reflect the screen units at that moment.
    const host::NodeWorld& screen = rt.service<host::NodeWorld>();
    return Table::of({{"class", "RestLayerConnectionStatus"},
                      {"modal", false},
                      {"children", Table::list({Value(Table::of({{"class", "Sprite"}, {"name", "Background"}, {"image", "images/gui/hud/black"}, {"anchor", "topLeft"},
                                                                 {"width", screen.unitWidth()}, {"height", screen.unitHeight()}, {"alpha", 0}})),
                                                Value(Table::of({{"class", "Sprite"}, {"name", "ConnectionNotification"}, {"image", "images/gui/screen_start/icon_cloudsave_progress"},
                                                                 {"anchor", "center"}, {"x", screen.unitWidth() / 2}, {"y", screen.unitHeight() - 148}}))})}});
}

void RestLayerConnectionStatus::init(const TablePtr& setupTable) {
    host::Dialog::init(setupTable);
    animationSpeed = setupTable ? setupTable->get(n::animationSpeed).asNumber(400) : 400;
    animationCycleDuration = setupTable ? setupTable->get(n::animationCycleDuration).asNumber(100) : 100;
    animationState = 0;
    rotationSteps = 12;
    // The 360.0 keeps this a floating-point division: 360 / 12 gives 30 degrees a step.
    rotationFraction = 360.0 / rotationSteps;
    timer = 0;
}

void RestLayerConnectionStatus::setup() {
    host::GameNode* icon = getChild(n::ConnectionNotification);
    host::GameNode* back = getChild(n::Background);
    loadIndicator = icon ? Value(icon) : Value();
    background = back ? Value(back) : Value();
    if (back) back->setVisible(false);
    if (icon) {
        targetY = icon->y();
        targetAlpha = 0.75;
        // The blueprint's position is the resting place, so targetY is read before the icon is
        // moved 200 down to its start. With targetY 1000, sourceY becomes 1200 and vectorY -200.
        icon->setY(icon->y() + 200);
        sourceY = icon->y();
    }
    vectorY = targetY - sourceY;
    runtime().setGlobal(n::RestLayerConnectionStatusInstance, Value(this));
}

void RestLayerConnectionStatus::showStatus(const Value& modalShow) {
    animationState = 1;
    timer = 0;
    setVisible(true);
    if (auto* back = background.as<host::GameNode>()) back->setVisible(true);
    // A later non-modal call does not clear this, so the darkening lasts until the slide-out ends.
    if (modalShow.truthy()) shownModal = true;
}

void RestLayerConnectionStatus::hideStatus() {
    animationState = 3;
    timer = 0;
}

void RestLayerConnectionStatus::onTick(double dt) {
    auto* icon = loadIndicator.as<host::GameNode>();
    auto* back = background.as<host::GameNode>();
    if (!icon || animationState == 0) return;
    timer += dt;
    if (animationState == 1) {
        const double f = timer / animationSpeed;
        if (f > 1) {
            // A tick can overshoot the duration, so the exact end values are written here rather
            // than extrapolated.
            icon->setY(targetY);
            if (back && shownModal) back->setAlpha(targetAlpha);
            animationState = 2;
            timer = 0;
        } else {
            icon->setY(sourceY + f * vectorY);
            if (back && shownModal) back->setAlpha(f * targetAlpha);
        }
    } else if (animationState == 2) {
        // Counts whole cycles and wraps: at timer 350 with a cycle of 100 the step is 3, or 90
        // degrees; at 1250, step 12 wraps to 0.
        const auto step = static_cast<long long>(std::floor(timer / animationCycleDuration)) % rotationSteps;
        icon->setRotation(rotationFraction * static_cast<double>(step));
    } else if (animationState == 3) {
        const double f = timer / animationSpeed;
        if (f > 1) {
            icon->setY(sourceY);
            animationState = 0;
            timer = 0;
            if (back) {
                back->setAlpha(0);
                back->setVisible(false);
            }
            // Cleared only now, because the fade-out below needs it on the ticks before the end.
            shownModal = false;
            setVisible(false);
        } else {
            // Retraces the slide: halfway from 1000 with vectorY -200, the icon is at 1000 + 100 =
            // 1100.
            icon->setY(targetY - f * vectorY);
            if (back && shownModal) back->setAlpha(targetAlpha - f * targetAlpha);
        }
    }
}

void RestLayerConnectionStatus::bind(core::ClassBuilder<RestLayerConnectionStatus>& b) {
    using T = RestLayerConnectionStatus;
    b.field<&T::animationSpeed>("animationSpeed");
    b.field<&T::animationCycleDuration>("animationCycleDuration");
    b.field<&T::animationState>("animationState");
    b.field<&T::rotationSteps>("rotationSteps");
    b.field<&T::rotationFraction>("rotationFraction");
    b.field<&T::timer>("timer");
    b.field<&T::loadIndicator>("loadIndicator");
    b.field<&T::background>("background");
    b.field<&T::targetY>("targetY");
    b.field<&T::sourceY>("sourceY");
    b.field<&T::vectorY>("vectorY");
    b.field<&T::targetAlpha>("targetAlpha");
    b.method<&T::setup>("setup");
    // Registered as `show` and `hide`, the names the debug panel calls, not the C++ names.
    b.method<&T::showStatus>("show");
    b.method<&T::hideStatus>("hide");
}

}  // namespace atelier::game
