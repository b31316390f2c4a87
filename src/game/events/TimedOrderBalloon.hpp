#pragma once

#include "core/Bind.hpp"
#include "host/nodes/Button.hpp"

namespace atelier::game {

// The balloon of a request over its requester: an icon on a fill that drains from the top as
// the request's time runs out. It pops up and shrinks away with a short scale animation.
class TimedOrderBalloon : public host::Button {
public:
    using Button::Button;

    void init(const core::TablePtr& setup) override;
    // Keeps the lower `f` of the fill.
    void setFraction(double f);
    void show();
    void hide();
    // Stops the running show or hide animation.
    void shopOpenCloseAnimation();

    core::Value fill;
    core::Value icon;
    core::Value openCloseAnim;

    static void bind(core::ClassBuilder<TimedOrderBalloon>& b);
    // The blueprint "timed_order_balloon".
    static void registerBlueprint(core::Runtime& rt);
};

}  // namespace atelier::game
