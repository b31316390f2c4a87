#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// The tray loses slots: every `breakTime` ms one slot goes, down to `minBreakLevel` (one more
// while the tray has the booster's extra slot), and a product beyond the new size drops and is
// lost, with `breakSound` when given. A level without a tray is left alone. The slots lost come
// back when the event ends.
class TrayEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();

    double breakTime = 10000;
    double minBreakLevel = 1;
    core::Value breakSound;
    core::Value tray;
    int slotsLost = 0;

    static void bind(core::ClassBuilder<TrayEvent>& b);

private:
    double timer_ = 0;
};

}  // namespace atelier::game
