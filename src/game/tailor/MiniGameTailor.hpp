#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class MiniGameElement;

// One minigame of a tailor level, played in the tailor dialog's big frame against its time bar.
// Its steps are the gesture elements of the minigames (and, in a materials minigame, one
// material button per colour); a recipe preview may stand in the dialog's small frame and a
// background of the entry's traits in the big frame. Coins lie along the time bar: each one the
// bar passes is lost, the rest are scored when the minigame ends, by its last step or by the
// bar running out. Then the level moves on, or, after the level's last entry on a first finish
// with a star, the finished product is revealed.
class MiniGameTailor : public host::MirtDialog {
public:
    MiniGameTailor(core::Runtime& rt, core::ClassInfo* cls);

    void init(const core::TablePtr& setup) override;
    void start();
    void stepDone(const core::Value& reporter);
    void UpdateCheckBox();
    core::Value createFrameStrips(const core::Value& names, bool withTrait);
    void SetButtonEnabled(bool enabled);
    void CheckFade(double progress);
    void countCoins();
    void OnAllStepDone();
    void onMinigameWon();
    void clearMinigame();
    core::Value shuffle(const core::Value& list);
    void remove();

    // Set by the tailor dialog before `start`.
    core::Value inTailorUIDialog, counter, bigframe, smallframe;
    core::Value minigameTraits;
    double secondsToLose = 0;  // ms
    int fadeCounter = 1;
    int coinCounter = 0;
    int steps = 0;
    int stepsCompleted = 0;
    int currentSequence = 1;
    core::Value sequence;
    bool started = false;
    bool finished = false;
    bool allStepsDone = false;
    bool sequential = false;
    bool showOnlyCurrentStep = false;
    bool hideNotActive = true;
    core::Value bigFrameBackground;
    core::Value minigamePreviewFrame;

    static void bind(core::ClassBuilder<MiniGameTailor>& b);

private:
    void initItem(std::size_t index);
    void UpdateMinigameItem(const core::TablePtr& item);
    void CheckImageExistance(const core::Value& name, const core::Str& kind);
    void UpdateMiniGamePreview(const core::TablePtr& item);
    void UpdateMinigameBackground(const core::TablePtr& item);
    void initGesture(MiniGameElement& element, const core::TablePtr& item);
    void initSequence();
    void showStepLinkedFrameStrips(MiniGameElement& element, bool visible);
    void showStep(MiniGameElement& element, bool visible);
    MiniGameElement* elementAt(int position) const;
    double coinValue(int index) const;
    // The pointer of coin `index` (0 at the left), or null when there is no such coin.
    host::GameNode* coinAt(int index) const;
    double offset(const core::Str& key) const;
    host::GameNode* counterNode() const { return counter.as<host::GameNode>(); }
    void fadeOut(double ms, double delay, std::function<void()> then);

    std::vector<core::ObjectRef> purge_;
    std::vector<core::ObjectRef> front_;
    std::vector<core::ObjectRef> checkBoxes_;
    std::vector<core::ObjectRef> coins_;  // the pointers, left to right
    std::vector<core::ObjectRef> recipes_;
    std::vector<core::ObjectRef> showAfterStep_;
    bool ended_ = false;
};

}  // namespace atelier::game
