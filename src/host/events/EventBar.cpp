#include "host/events/EventBar.hpp"

#include "host/events/eventNames.hpp"

namespace atelier::host {
namespace n = eventNames;

void EventBar::bind(core::ClassBuilder<EventBar>& b) {
    using T = EventBar;
    b.field(n::event, &T::event);
    b.method(n::onSetupEvent, &T::onSetupEvent);
    b.method(n::onStepsChanged, &T::onStepsChanged);
    b.method(n::onPassStep, &T::onPassStep);
    b.method(n::onFailStep, &T::onFailStep);
    b.method(n::onRemoveStep, &T::onRemoveStep);
    b.method(n::onProgressChanged, &T::onProgressChanged);
    b.method(n::onEventStart, &T::onEventStart);
    b.method(n::onEventEnd, &T::onEventEnd);
    b.method(n::onCreateEventPassedEffect, &T::onCreateEventPassedEffect);
}

}  // namespace atelier::host
