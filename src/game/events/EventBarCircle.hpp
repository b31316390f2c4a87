#pragma once

#include "host/events/EventBar.hpp"

namespace atelier::host {
class Event;
}

namespace atelier::game {

// The in-level widget of the level's challenge event: a circle with the event's icon, a fan
// that fills an arc with the passed steps and the progress within the current step, a mark
// between every two steps, a sliding panel that explains the event, a check mark at the end
// and score floaters. Built from "event_bar_circle", or from "event_bar_circle_no_progress",
// whose hidden bar draws no marks and no fill.
class EventBarCircle : public host::EventBar {
public:
    using EventBar::EventBar;

    // The arc spans 5.7 radians centred on the top; marks lie on radius 81, the fill on 150.
    static constexpr double kArc = 5.7;
    static constexpr double kMarkRadius = 81;
    static constexpr double kFillRadius = 150;
    static constexpr double kSlideMs = 1000;
    static constexpr double kOpenMs = 4000;
    static double startAngle();

    void onSetupEvent() override;
    void onStepsChanged() override;
    void onTick(double dt) override { tick(dt); }
    void onPassStep(double count) override;
    void onFailStep(double count) override;
    void onRemoveStep(double count) override;
    void onProgressChanged(double fraction) override;
    void onEventStart() override;
    void onEventEnd(bool passed) override;
    void onCreateEventPassedEffect() override;
    void setText(const core::Value& text);
    void createBrackets(double steps);
    void updateProgressBar();
    // Opens the panel when it is closed (a player's opening pauses the level), closes it when
    // open; an open panel closes by itself after the slide and `kOpenMs`.
    void openDescription(const core::Value& automatic);

    host::Event* levelEvent() const;
    bool hasExplanation() const;

    core::Value background;
    core::Value slider;
    core::Value sliderText;
    core::Value sliderButton;
    core::Value bar;
    core::Value barFill;
    core::Value icon;
    core::Value check;
    core::Value brackets;
    core::Value textLabel;
    double fractionPerStep = 0;
    double stepFraction = 0;
    bool openDesc = false;
    bool paused = false;
    bool showBackground = false;

    static void bind(core::ClassBuilder<EventBarCircle>& b);

private:
    bool barShown() const;
    void addScoreFloater(double score, const core::Value& text);
    void closeDescription();
    void pauseLevel(bool pause);
};

}  // namespace atelier::game
