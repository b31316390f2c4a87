#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// One VIP customer group, spawned as the level starts (after `delay` ms), keeps coming back to
// the stations of its behaviour that are marked `revisit`, and leaves through the exit once it
// is the last customer of the shift with nobody scheduled. Every time the VIP leaves angry a
// step fails. Every customer of the VIP behaviour takes part in the revisit and exit rules.
class VipCustomerEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    virtual void onEventTrigger(const core::Value& type, const core::Value& value);
    void onVipBehaviourStart(const core::Value& step, const core::Value& customer);

    core::Value behaviourId{"vipCustomer"};
    double orderSize = 1;
    core::Value trait{"c1regular"};
    double delay = 0;
    core::Value vipCustomer;

    static void bind(core::ClassBuilder<VipCustomerEvent>& b);

private:
    void spawnVip();
    static core::TablePtr exitStep();

    double waited_ = 0;
    bool spawned_ = false;
};

}  // namespace atelier::game
