#pragma once

#include "host/events/Event.hpp"

namespace atelier::host {
class Tray;
}

namespace atelier::game {

// Products fall from the tray: every `fallTime` ms the last product on the heroine's tray
// drops and is lost (an empty tray loses nothing), with `fallSound` when given.
class ProductsFallFromTrayEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);

    double fallTime = 10000;
    core::Value fallSound;
    core::Value tray;

    static void bind(core::ClassBuilder<ProductsFallFromTrayEvent>& b);

private:
    double timer_ = 0;
};

// What the two tray events do to the tray: its last product dropped and lost, and the tray
// blinking with the sound, when given.
void dropLastProduct(host::Tray& tray);
void blinkTray(host::Tray& tray, const core::Value& sound);

}  // namespace atelier::game
