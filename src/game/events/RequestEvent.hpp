#pragma once

#include "host/events/Event.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

class TimedOrderBalloon;

// A visitor comes, again and again, from a start point of a point collection to an end point
// and asks there, under a timed balloon, for a product or for the heroine's attention. A click
// on the visitor sends the heroine over; she hands over the product from her tray (or shakes
// her head when she has none), the visitor may say a message, and it walks back to rest. Each
// delivered request passes a step; one that runs out of time sends the visitor back and, with
// `failWhenMiss`, fails a step.
//
// States: "waiting" (resting at the start), "walking", "requesting", "delivering" (the heroine
// is on her way), "message", "completed".
class RequestEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventTick(double dt);
    void onTick(double dt) override;
    virtual void onEventEnded();

    void walkToStart();
    void onStartReached();
    void walkToEnd();
    void onEndReached();
    void createRequest();
    core::Value GetNextProduct();
    void removeRequest();
    core::Value onRequestActorClick();
    void onHeroArrive();
    void removeRequestAppearance();
    void showMessage();
    void updateUpdateObject();
    void updateObjectFrame();

    // What the player can do now: click the visitor while it asks; the product it asks for.
    core::Value getRequestClick() const;
    core::Value getRequestProduct() const;

    // description keys
    core::Value pointObject;
    core::Value requestActor;
    core::Value requestProducts;
    bool requestRandomProducts = false;
    core::Value requestAttention;
    core::Value requestAnimation{"idle"};
    core::Value preRequestAppearance;
    core::Value postRequestAppearance;
    core::Value requestSound;
    double requestTime = 5000;
    double restTime = 5000;
    core::Value requestMessagesType{""};
    core::Value requestMessages;
    core::Value requestMessageAvatarNames;
    core::Value requestMessageAvatarImages;
    core::Value updateObject{""};
    bool failWhenMiss = false;
    bool updateProgress = false;
    bool resetPorgressOnly = false;
    bool showBalloon = true;

    // state
    core::Str eventState{"waiting"};
    double eventTimer = 0;
    double requestsMade = 1;
    core::Value currentOrder;
    core::Value orderBalloon;

    static void bind(core::ClassBuilder<RequestEvent>& b);

private:
    host::GameNode* visitor() const;
    TimedOrderBalloon* balloon() const;
    core::Object* hero() const;
    void addBalloon(host::GameNode& who);
    void walkTo(const core::Value& point, void (RequestEvent::*then)());
    core::Value call(void (RequestEvent::*step)());
    bool productRequest() const { return !requestAttention.truthy(); }
    core::Value entryOf(const core::Value& list) const;
    void setBlink(bool on);

    core::Value pointObject_;
    core::Value requestActor_;
    core::Value updateObject_;
    core::SavedMember actorOnClick_;
    bool tookOverClick_ = false;
    core::Value shownMessage_;
};

}  // namespace atelier::game
