#pragma once

#include <vector>

#include "core/Object.hpp"
#include "game/events/RequestBaseEvent.hpp"

namespace atelier::game {

// A request for work on an object of the level: the requested object lights up ("state"
// "active") and takes over its click, work start, work finish and its consent to work, so
// that a click takes the request up (time stands still), the start of the work withdraws the
// balloon ("state" "use") and its finish satisfies the request. What it took over on an
// object is given back when the request is over and when the event ends.
class RequestWorkEvent : public RequestBaseEvent {
public:
    using RequestBaseEvent::RequestBaseEvent;

    void onRequest(const core::Value& objects) override;
    void removeRequest() override;
    void onEventEnded() override;
    core::Value getRequestClick() const override;

    static void bind(core::ClassBuilder<RequestWorkEvent>& b);

private:
    struct TakenOver {
        core::ObjectRef object;
        core::SavedMember onClick, onWorkStart, onWorkFinish, allowWork;
    };
    void takeOver(core::Object& object);
    // Gives back what the request took over; the work finish only when `all` (a work under
    // way keeps it until it finishes).
    void giveBack(core::Object& object, bool all);
    TakenOver* entryFor(const core::Object& object);

    void clicked(core::Object& object);
    void workStarted(core::Object& object);
    void workFinished(core::Object& object);

    std::vector<TakenOver> takenOver_;
};

// An object's look as a work object: clickable while active or in use, "state" "use" in use,
// else "active" when active, else none.
void updateWorkObjectState(core::Object& object, bool active, bool inUse);

}  // namespace atelier::game
