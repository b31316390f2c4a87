#pragma once

#include "game/objects/WorkObject.hpp"

namespace atelier::game {

// A revolving door: told "trigger_onFirstEnter" (by a trigger area in front of it) it plays its
// default animation forwards, stays open a while and plays it backwards, with its sound. A door
// already moving starts over. It is not clickable unless data makes it so.
class OpenCloseDoor : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    void init(const core::TablePtr& setup) override;
    core::Value onClick() override;
    virtual void handleTrigger(const core::Value& type, const core::Value& params);
    virtual void playOpenCloseAnimation();

    core::Value revolvingSound;
    double defaultFrameTime = 150;
    double openedDoorTime = 500;
    double openAnimationDuration = 500;
    double closeAnimationDuration = 500;

    static constexpr double kFrameTime = 150;
    static void bind(core::ClassBuilder<OpenCloseDoor>& b);

private:
    // The open and close run with its sound.
    void swing();
    core::Value animationName() const;
};

namespace ops {
inline const core::Op<&OpenCloseDoor::playOpenCloseAnimation> playOpenCloseAnimation{"playOpenCloseAnimation"};
}  // namespace ops

}  // namespace atelier::game
