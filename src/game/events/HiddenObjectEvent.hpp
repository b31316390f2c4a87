#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// Hidden objects of the level (`hiddenObjectNames`, each a HiddenObject) to find and click:
// one step each. The event hands its initialization, start and end on to them. A name that
// matches no object of the level is asserted and counts no step, so the others can still pass
// the event.
class HiddenObjectEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventEnded();
    core::TablePtr hiddenObjects() const;

    core::Value hiddenObjectNames;

    static void bind(core::ClassBuilder<HiddenObjectEvent>& b);

private:
    std::vector<core::ObjectRef> objects_;
};

}  // namespace atelier::game
