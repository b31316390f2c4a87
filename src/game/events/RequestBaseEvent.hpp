#pragma once

#include <vector>

#include "host/events/Event.hpp"

namespace atelier::game {

class TimedOrderBalloon;

// A requester asks, again and again, for one object of a pool (each object of
// `requestObjectIDs` `timesToRequest` times; the requester itself when none is named), under a
// balloon that drains while the request is timed. A satisfied request passes a step and leaves
// the pool; one that runs out of time is withdrawn and, with `failWhenMiss`, fails a step.
//
// States: "waiting" (the interval counts down), "requestingPending" (a pre-request animation
// runs), "requesting" (the request's time counts down), "pending" (the player took the request
// up: time stands still), "finished".
class RequestBaseEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();

    virtual void queueRequest(bool withPreAnimation);
    virtual void startRequest();
    virtual void onRequest(const core::Value& objects);
    virtual void removeRequest();
    void requestFail();
    void satisfyRequest();
    void satisfyRequestPending();
    void finishRequest();
    void setState(const core::Str& state);
    void addRequestBalloon(core::Object& requester);
    void generateNewRequest();
    int getNextRequestPoolIndex() const;
    void shuffleRequestsPool(bool ignoreLast);
    void removeRequestedObjectsFromPool();
    void resetRequestObjects();
    core::TablePtr getRequestObjects() const;
    core::TablePtr requestObjectsPool() const;

    // What the player can do about the request now: the node to click (nil when nothing) and
    // the product it asks for (nil for none).
    virtual core::Value getRequestClick() const;
    virtual core::Value getRequestProduct() const { return {}; }

    // description keys
    core::Value requester;
    core::Value actor;
    core::Value requestObjectIDs;
    core::Value timesToRequest;
    core::Value requestIcon{"images/game_scene/exclamation_icon"};
    double requestTime = 0;
    double requestInterval = 5000;
    core::Value requestSound{"sound/gameplay/customer/balloon_order"};
    core::Value preRequestAnimationID;
    core::Value requestStartAnimationID;
    core::Value requestSuccessAnimationID;
    core::Value requestFailAnimationID;
    bool requestRandomOrder = false;
    bool failWhenMiss = false;

    // state
    core::Value requesterObject;
    core::Value orderBalloon;
    double requestsMade = 0;
    int requestObjectsPoolCursor = 1;
    core::Str eventState{"waiting"};
    bool requestSatisfactionPending = false;
    double eventTimer = 0;

    static void bind(core::ClassBuilder<RequestBaseEvent>& b);

protected:
    TimedOrderBalloon* balloon() const;
    // The objects of the current request that still exist.
    std::vector<core::Object*> requested() const;
    // Starts an event animation by id; nil when there is none of that id.
    core::Value startAnimation(const core::Value& id);
    bool finished() const { return eventState == eventStateFinished(); }
    static const core::Str& eventStateFinished();

private:
    void fillPool();
    int timesEach() const;

    std::vector<core::ObjectRef> pool_;
    std::vector<core::ObjectRef> requestedObjects_;
    std::vector<int> requestObjectsIndices_;
};

}  // namespace atelier::game

namespace atelier::game::ops {
inline const core::Op<&RequestBaseEvent::queueRequest> queueRequest{"queueRequest"};
inline const core::Op<&RequestBaseEvent::onRequest> onRequest{"onRequest"};
inline const core::Op<&RequestBaseEvent::removeRequest> removeRequest{"removeRequest"};
}  // namespace atelier::game::ops
