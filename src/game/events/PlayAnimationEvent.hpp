#pragma once

#include "host/events/Event.hpp"

namespace atelier::game {

// Plays the level's event animations one after another, `requestInterval` ms of quiet apart,
// in order (a passed step moves on to the next one, a failed one plays the same again) or at
// random (`pickupRandom`). The tasks inside the animations pass and fail the steps through
// `ActiveEvent`, which names this event from its start to its end. At the end a running
// animation is skipped and the success or fail animation plays.
class PlayAnimationEvent : public host::Event {
public:
    using Event::Event;

    void init(const core::TablePtr& desc) override;
    virtual void onEventStart();
    virtual void onEventTick(double dt);
    virtual void onPassStep(double n);
    virtual void onEventEnded();
    void startAnimation(double index);
    void startPassedAnimation();
    void startFailAnimation();
    // A random index of the list; 0 when the list is empty (nothing to play).
    double giveMeRandom();
    // An animation of this event runs now.
    bool animationPlaying();

    core::Value StartAnimationIDs;
    core::Value SuccessAnimationID;
    core::Value FailAnimationID;
    bool pickupRandom = false;
    double requestInterval = 5000;
    double idx = 1;
    bool playingAnim = false;
    core::Value eventAnimation;
    double eventTimer = 0;
    bool isEventFinished = false;

    static void bind(core::ClassBuilder<PlayAnimationEvent>& b);

private:
    std::size_t animationCount() const;
    void play(const core::Value& id, bool isStart);

    core::ObjectRef playing_;
};

}  // namespace atelier::game
