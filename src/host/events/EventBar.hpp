#pragma once

#include "host/nodes/Sprite.hpp"

namespace atelier::host {

// The engine's base of the bar that shows the level's event ("EventBar"). The engine sets its
// `event` and calls `onSetupEvent`; the event tells it what happens through its hooks, which
// game classes fill in; here they only keep the count the bar would show.
class EventBar : public Sprite {
public:
    using Sprite::Sprite;

    core::Value event;
    double shownPassed = 0;
    double shownFailed = 0;
    double shownProgress = 0;

    virtual void onSetupEvent() {}
    virtual void onStepsChanged() {}
    virtual void onPassStep(double count) { shownPassed += count; }
    virtual void onFailStep(double count) { shownFailed += count; }
    virtual void onRemoveStep(double) {}
    virtual void onProgressChanged(double fraction) { shownProgress = fraction; }
    virtual void onEventStart() {}
    virtual void onEventEnd(bool) {}
    virtual void onCreateEventPassedEffect() {}

    static void bind(core::ClassBuilder<EventBar>& b);
};

}  // namespace atelier::host
