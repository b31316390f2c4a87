#pragma once

#include "game/objects/WorkObject.hpp"

namespace atelier::game {

// A work object whose work may run a sewing minigame: while worked it loops its default
// animation, the worker loops its work animation and the optional hands sprite copies the
// worker. A finished work whose minigame had all its steps done calls `onDressDone`; one whose
// minigame was lost delivers nothing for its rider; a cancelled work closes its minigame
// through the level, so the level's queue moves on.
// Workstation product buttons ride on its work task (`triggeredBy`): their start, finish and
// duration join the machine's through the object work protocol.
class SewingMachine : public WorkObject<host::LevelObject> {
public:
    using WorkObject::WorkObject;

    void onLevelInitialized() override;
    core::Value getWorkPos(const core::Value& actor) override;
    core::Value onWorkStart(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;
    void onWorkCancel(const core::Value& task) override;
    bool createWorkMiniGame() override;

    // Where finished products are thrown from: `throwPosition`, else the machine's screen centre.
    virtual core::Value getThrowPosition();
    // The work runs its duration; this only keeps an eye on the minigame.
    virtual core::Value onWorkUpdate(const core::Value& task, double dt);
    // A completed minigame: nothing here, for data and riders to take over.
    virtual void onDressDone() {}
    // Whether the current or last work's own minigame was lost; riders ask it at the finish.
    virtual bool workMiniGameLost() const { return miniGameLost_; }

    core::Value sewingHandsID;
    core::Value throwPosition;
    core::Value sewingHands;

    static void bind(core::ClassBuilder<SewingMachine>& b);

private:
    void noteMiniGame();
    void closeMiniGame();
    void stopHands();
    // The minigame this work made; an earlier work's stays behind in `activeMiniGame`.
    core::ObjectRef workGame_;
    // Whether the work's minigame had all its steps done, or was lost, when last seen: the
    // dialog is gone once the level has removed it, which may be before the work ends, and the
    // level forgets a loss nobody waits for.
    bool dressDone_ = false;
    bool miniGameLost_ = false;
};

namespace ops {
inline const core::Op<&SewingMachine::onDressDone> onDressDone{"onDressDone"};
}  // namespace ops

}  // namespace atelier::game
