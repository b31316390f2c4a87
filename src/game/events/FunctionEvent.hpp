#pragma once

#include <vector>

#include "game/events/objectEventSupport.hpp"
#include "host/events/Event.hpp"

namespace atelier::game {

// Named methods of level objects decide its steps: a call of `targetPassFunction`,
// `targetFailFunction` or `targetRemoveFunction` on one of the `targetObjects` runs the
// object's own method, then passes, fails or removes one step. With `addExclamationMark` each
// target shows an exclamation sign, taken down by a pass (and, with
// `keepExclamationBetweenSteps`, put up again while the event runs). The methods are the
// objects' own again once the event has ended.
class FunctionEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventEnded();

    core::Value targetObjects;
    core::Value targetPassFunction{""};
    core::Value targetFailFunction{""};
    core::Value targetRemoveFunction{""};
    bool addExclamationMark = false;
    bool keepExclamationBetweenSteps = false;

    static void bind(core::ClassBuilder<FunctionEvent>& b);

private:
    enum class Outcome { Pass, Fail, Remove };
    void wrap(core::Object& target, const core::Value& method, Outcome outcome);
    void decided(core::Object& target, Outcome outcome);
    static void showSign(core::Object& target);

    std::vector<ReplacedMember> replaced_;
    std::vector<core::ObjectRef> targets_;
};

}  // namespace atelier::game
