#pragma once

#include "game/events/RequestWorkEvent.hpp"

namespace atelier::game {

// A work request that comes as an idea: the work character of the requested object starts the
// request itself, plays a short animation (`eurakaAnimation`) as the balloon comes up, then
// goes back to its default one.
class EurekaWorkEvent : public RequestWorkEvent {
public:
    using RequestWorkEvent::RequestWorkEvent;

    void queueRequest(bool withPreAnimation) override;

    core::Value eurakaAnimation{"eureka"};
    double eurakaAnimationDuration = 1000;

    static void bind(core::ClassBuilder<EurekaWorkEvent>& b);
};

}  // namespace atelier::game
