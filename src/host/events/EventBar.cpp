/*
 * Binds the bar's `event` and its hooks by name, which is how the event's messages reach them; the
 * shown counts are left unbound and stay on the C++ side.
 */
#include "host/events/EventBar.hpp"

namespace atelier::host {
void EventBar::bind(core::ClassBuilder<EventBar>& b) {
    using T = EventBar;
    b.field<&T::event>("event");
    b.method<&T::onSetupEvent>("onSetupEvent");
    b.method<&T::onStepsChanged>("onStepsChanged");
    b.method<&T::onPassStep>("onPassStep");
    b.method<&T::onFailStep>("onFailStep");
    b.method<&T::onRemoveStep>("onRemoveStep");
    b.method<&T::onProgressChanged>("onProgressChanged");
    b.method<&T::onEventStart>("onEventStart");
    b.method<&T::onEventEnd>("onEventEnd");
    b.method<&T::onCreateEventPassedEffect>("onCreateEventPassedEffect");
}

}  // namespace atelier::host
