#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

// Orders are to be remembered: each new order shows for `firstShowingTime` ms and then hides
// behind a question mark; a delivery that brings nothing of it shows it again for
// `reshowingTime` ms (0: never). When the event ends every order shows again and the level's
// order hook is its own again.
class MemorizeOrdersEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    virtual void onEventEnded();

    double firstShowingTime = 2000;
    double reshowingTime = 2000;

    static void bind(core::ClassBuilder<MemorizeOrdersEvent>& b);

private:
    void orderPlaced(const core::Value& owner);

    core::ObjectRef level_;
    core::SavedMember levelHook_;
    std::vector<core::ObjectRef> hidden_;  // the customers whose orders it hid
};

}  // namespace atelier::game
