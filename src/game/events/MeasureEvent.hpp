#pragma once

#include "game/events/WatchedFields.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// A bar moved by the changes of watched fields of level objects: every change adds its size to
// a counter, and a counter that reaches `maxLimitParam` passes a step and starts again from 0.
// With `reverseBar` the bar starts full, changes empty it, and one that runs out fails a step
// and fills again; the steps kept then pass at the end.
class MeasureEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventTick(double dt);
    virtual void onPassStep(double count);
    void CompareValues();
    void MoveBarAccordingToPresets(double delta);
    void MeasureEventFails();

    core::Value targetObjects;
    core::Value targetValuesNames;
    double maxLimitParam = 30000;
    bool reverseBar = false;
    double counter = 0;

    static void bind(core::ClassBuilder<MeasureEvent>& b);

private:
    WatchedFields watched_;
};

}  // namespace atelier::game
