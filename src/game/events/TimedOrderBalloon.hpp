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

    // A request's time when it has no limit.
    static constexpr double kNoLimitMs = 1e18;
    // A new balloon over `owner` from the blueprint, hidden at its overhead position; null when
    // the blueprint is missing.
    static TimedOrderBalloon* addTo(host::GameNode& owner);

    static void bind(core::ClassBuilder<TimedOrderBalloon>& b);
    // The blueprint "timed_order_balloon".
    static void registerBlueprint(core::Runtime& rt);
};

}  // namespace atelier::game
