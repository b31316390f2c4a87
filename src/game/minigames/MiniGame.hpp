#pragma once

#include "host/Engine.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

// The least of the minigame dialog that the level and its objects rely on: it starts, counts
// its clock while the level runs, and is won (`win`), failed (`fail`) or timed out (`timeOut`)
// on command; it reports to the level's queue, the event bus and the score as the real one does.
// The gestures themselves are not played here.
class MiniGame : public host::MirtDialog {
public:
    MiniGame(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;

    virtual void start();
    // All steps done: won at once for a sewing minigame, else after the win delay.
    void win();
    // The time-out passes now with steps left.
    void timeOut();
    // A loss is a time-out: the time runs out now.
    void fail() { timeOut(); }
    virtual void onMinigameWon();
    // Leaves the scene (or the tree when no scene holds it).
    void remove();

    bool started = false;
    bool finished = false;
    bool failed = false;
    bool allStepsDone = false;
    double timeout = 100000;
    double finishDelay = 400;
    double clock = 0;
    core::Value minigameTraits;
    core::Value minigameProduct;
    double quickBonusTime = 0;
    double quickBonus = 0;
    core::Value owningTask;

    static constexpr double kWinDelay = 600;
    static void bind(core::ClassBuilder<MiniGame>& b);

private:
    void endAsTimedOut();
    double winIn_ = -1;  // ms until the delayed win, negative when none is pending
};

void registerMiniGame(core::Runtime& rt);

// The registry `minigames` of minigame descriptions by id: empty, then filled by the content's
// module "script/Minigames" when the content folder has one.
void loadMiniGameRegistry(host::Engine& engine);

}  // namespace atelier::game
