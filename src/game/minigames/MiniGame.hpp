#pragma once

#include "host/Engine.hpp"
#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class MiniGameElement;

// A minigame: a short gesture puzzle shown in a dialog over the running level. Built from a
// description in `minigames`, it makes its gesture elements and pictures when the level starts
// it, lets the player do the steps one after another or in any order, and is won when every
// step is done, or lost when 100 s of unpaused play pass without that. Won, it tells the task
// that waits for it, leaves the level's queue, tells the challenge event and may earn the quick
// bonus; lost, it leaves the queue and its task ends with the loss.
class MiniGame : public host::MirtDialog {
public:
    MiniGame(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void onTick(double dt) override;
    void onClose() override;

    virtual void start();
    // One step is done; `reporter` is the node where it was finished.
    virtual void stepDone(const core::Value& reporter);
    // The strip nodes for a linked-strip value (one name or a list), made visible.
    core::Value createFrameStrips(const core::Value& names, bool withTrait);
    void showStepLinkedFrameStrips(MiniGameElement& element, bool visible);
    virtual void OnAllStepDone();
    virtual void onMinigameWon();
    void setupCustomerSprite();
    void setupProductSprite();
    // Leaves the scene (or the tree when no scene holds it).
    void remove();

    bool started = false;
    bool finished = false;
    bool failed = false;
    bool allStepsDone = false;
    double timeout = 100000;
    double finishDelay = 400;
    double timer = 0;
    int steps = 0;
    int stepsCompleted = 0;
    core::Value sequence;
    int currentSequence = 1;
    core::Value minigameTraits;
    core::Value minigameProduct;
    double quickBonusTime = 0;
    double quickBonus = 0;
    core::Value owningTask;
    bool sequential = false;
    bool showOnlyCurrentStep = false;
    bool hideFrameStripsAfterStepDone = false;
    bool sewingMinigame = false;

    static constexpr double kWinDelay = 600;
    static constexpr double kWidth = 1075;
    static constexpr double kHeight = 962;
    static void bind(core::ClassBuilder<MiniGame>& b);

protected:
    void initItem(std::size_t index);
    void initSequence();
    MiniGameElement* elementAt(int position) const;
    MiniGameElement* currentElement() const { return elementAt(currentSequence); }
    void endAsTimedOut();
    // Builds the dialog's panel, or its border laid over the items.
    void addPanel(bool border);

private:
    std::vector<core::ObjectRef> front_;  // nodes to bring in front of the border
};

void registerMiniGame(core::Runtime& rt);

// The registry `minigames`: the gesture elements' blueprints, then the minigame descriptions by
// id that the content's module "script/Minigames" holds.
void loadMiniGameRegistry(host::Engine& engine);

}  // namespace atelier::game
