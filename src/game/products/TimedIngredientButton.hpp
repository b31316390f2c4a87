#pragma once

#include "game/products/IngredientButton.hpp"

namespace atelier::game {

// A product that is first started and then taken while it is ready, like a dish in an oven.
// The worker's first work starts a timer (the task is marked `startTimer`); the timer runs
// through a waiting step, an available step in which the product can be taken and a cooldown
// step after which the product spoils. The timer holds while a worker walks over to take the
// product. Timer displays placed in the level (`timeVisualisationNames`) follow the steps.
class TimedIngredientButton : public IngredientButton {
public:
    using IngredientButton::IngredientButton;

    static constexpr int stepEmpty = 0;
    static constexpr int stepWait = 1;
    static constexpr int stepAvailable = 2;
    static constexpr int stepCooldown = 3;

    void init(const core::TablePtr& setup) override;
    virtual void calcTotalTime();
    void onLevelInitialized() override;

    // --- work ---
    core::Value addWorkTaskFor(const core::Value& worker, bool atFront) override;
    bool hasWorkAvailableFor(const core::Value& actor) override;
    bool allowWork(const core::Value& actor) override;
    core::Value onWorkStart(const core::Value& task) override;
    void onWorkCancel(const core::Value& task) override;
    void onWorkFinish(const core::Value& task) override;
    void onReceiveNotifyCommit() override;

    // --- timer ---
    void onTick(double dt) override;
    // The button's and its displays' clickable flag, on a change only.
    virtual void setClickable(bool flag);
    virtual void updateFractions(double elapsed);
    virtual void setStep(int step);
    // Nothing given: the empty step at full progress.
    virtual void updateStepState(const core::Value& step, const core::Value& progress);
    virtual void startTimer();
    // Taken: the product left in time; else it spoiled.
    virtual void stopTimer(bool taken);
    virtual void eventDecay() {}

    static void bind(core::ClassBuilder<TimedIngredientButton>& b);

    // --- fields (setup keys, with their defaults) ---
    double waitTime = 0;
    double availableTime = 0;
    double cooldownTime = 0;
    double totalTime = 0;
    double time = 0;
    double stepFraction = 1.0 / 3.0;
    core::Value currentStep;
    bool timerRunning = false;
    bool timerPaused = false;
    bool timerReady = false;
    bool loopAnimation = false;
    core::Value timeVisualisationNames;
    core::Value timeVisualisations;
    core::Value startSound;
    core::Value readySound;
    core::Value cooldownSound;
    core::Value emptyAppearance;
    core::Value waitAppearance;
    core::Value readyAppearance;
    core::Value cooldownAppearance;
    core::Value startTimerOnCommit;

private:
    // Calls an operation on every display that answers to it.
    void toDisplays(const core::Str& op, const core::Values& args);
    void setLook(int step);
    static bool startsTimer(const core::Value& task);

    // The worker whose start-timer work holds the button's claim until the product leaves.
    core::ObjectRef starter_;
};

namespace ops {
inline const core::Op<&TimedIngredientButton::calcTotalTime> calcTotalTime{"calcTotalTime"};
inline const core::Op<&TimedIngredientButton::setClickable> setClickable{"setClickable"};
inline const core::Op<&TimedIngredientButton::updateFractions> updateFractions{"updateFractions"};
inline const core::Op<&TimedIngredientButton::setStep> setStep{"setStep"};
inline const core::Op<&TimedIngredientButton::updateStepState> updateStepState{"updateStepState"};
inline const core::Op<&TimedIngredientButton::startTimer> startTimer{"startTimer"};
inline const core::Op<&TimedIngredientButton::stopTimer> stopTimer{"stopTimer"};
inline const core::Op<&TimedIngredientButton::eventDecay> eventDecay{"eventDecay"};
}  // namespace ops

}  // namespace atelier::game
