#pragma once

#include <vector>

#include "game/events/objectEventSupport.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// The level's mice are shown one at a time, a random one `spawnDelay` ms after the last went
// in, for `showTime` ms each; a click catches it (a step passes, and that mouse is done), and
// with `failWhenMiss` one that goes in uncaught fails a step and may come out again. The mice
// follow the event instead of their own timers, and get their own back when it ends.
class MouseEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();
    void mouseClick(const core::Value& mouse);

    double spawnDelay = 3000;
    double showTime = 2000;
    bool failWhenMiss = false;

    core::Value MouseObjects;  // the mice not caught yet
    core::Value currentMouse;
    double currentMouseIndex = 0;
    core::Str eventState{"spawn"};
    double eventTimer = 0;

    static void bind(core::ClassBuilder<MouseEvent>& b);

private:
    core::TablePtr mice() const { return MouseObjects.asTable(); }
    void showOne();
    void hideShown(bool missed);

    std::vector<ReplacedMember> replaced_;
    std::vector<core::ObjectRef> all_;
};

}  // namespace atelier::game
