#pragma once

#include <vector>

#include "game/events/objectEventSupport.hpp"
#include "host/events/Event.hpp"

namespace atelier::host {
class GameNode;
}

namespace atelier::game {

// A saboteur (`sabotagingObjectID`) sneaks up (`sneakAnimation`), clickable all the while; a
// click sends the heroine, who walks up, shoos it away and lets it sneak again. A sneak that
// runs to its end becomes a sabotage (`sabotageAnimation`) and fails a step: the named product
// source (`sabotagedProductID`) is blocked for `sabotageDuration` ms, and the saboteur walks
// back to where it started and sneaks again, until `sabotageAmount` sabotages are done. The
// steps it has not failed pass at the end; the saboteur then stops, and its click and work are
// its own again.
class SabotageEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventInitialize();
    virtual void onEventStart();
    virtual void onEventTick(double dt);
    virtual void onEventEnded();
    // Always one step, whatever the count.
    void failStep(double n) override;
    void startSneak();
    void stopSneak();
    void startSabotage();

    core::Value sabotagingObjectID;
    core::Value sneakAnimation;
    core::Value sabotageAnimation;
    core::Value sabotagedProductID;
    core::Value sabotagedImage;
    double sabotageDuration = 5000;
    double sabotageAmount = -1;
    core::Value shooAnimation{""};
    double shooCycles = -1;
    double shooDuration = 1000;
    double shooFrametime = 150;
    core::Value shooPositionOffset;
    bool isClickableOnlyWhenIdle = false;
    core::Value idleAnimationName{"idlestory"};

    core::Value saboteur;
    core::Value sabotagedProduct;
    core::Value startPosition;
    core::Value currentAnimation;
    bool sneaking = false;

    static void bind(core::ClassBuilder<SabotageEvent>& b);

private:
    host::GameNode* saboteurNode() const;
    void shoo(const core::Value& worker);
    void queueShoo(core::Object& worker);
    void blockProduct();
    void setSaboteurClickable(bool on);

    std::vector<ReplacedMember> replaced_;
};

}  // namespace atelier::game
