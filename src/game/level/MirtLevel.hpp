#pragma once

#include <utility>
#include <vector>

#include "game/level/DifficultyMemo.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

// The game's level: the engine's level classes extended in place. It shuffles the timed
// triggers, completes the product settings, handles the trigger types, offers deliveries, tray
// removals and clicks, decides on the post-shift story, runs the minigame queue, resolves actors
// and difficulty values and keeps the music, selection and emotions around story animations.
class MirtLevel : public host::Level {
public:
    using host::Level::Level;

    // --- engine hooks ---
    void init(const core::TablePtr& setup) override;
    void preInitializeLevel() override;
    void initializeLevel() override;
    void onLevelInitialized() override;
    core::Value createPostShiftAnimation() override;
    core::Value handleTrigger(const core::Values& args) override;
    core::Value onDeliver(const core::Values& args);
    void handleClick(const core::Values& args);
    // The answer and whether it was taken.
    core::Values onRemoveProductFromTray(const core::Value& tray, const core::Value& product);
    // Data asks these of every level; the game's level answers nothing.
    void shouldCreateTrigger() {}
    void onWorkFinish() {}

    // --- operations ---
    void shuffleTriggers();
    void addOnClickListener(const core::Value& object);
    void stopAllSoundLoops();

    // --- minigame queue ---
    core::Value createMiniGame(const core::Value& id, const core::Value& position, const core::Value& anchor,
                               const core::Value& traits, const core::Value& product);
    void activateMiniGame(const core::Value& dialog);
    void deActivateMiniGame(const core::Value& dialog);

    // --- actors ---
    core::Value resolveSprite(const core::Value& name);
    core::Value resolveActor(const core::Value& name, const core::Value& actorMap, const core::Value& evaluate);
    core::Value createCharacter(const core::Value& description);
    void onAnimationStarted(const core::Value& animation);
    void onAnimationFinished(const core::Value& animation);
    void debugHeroWalkTo(double x, double y);
    // A difficulty value for the player's current difficulty.
    core::Value getDifficultyValue(const core::Value& value);
    // Answered in place while `getDifficultyValue` is the game's own, as it is unless data replaced it.
    core::Value resolveDifficulty(const core::Value& v) override;

    static void bind(core::ClassBuilder<MirtLevel>& b);

private:
    core::Value resolveDescription(const core::TablePtr& description);
    void clearEmotions(const core::Value& animation);
    void cancelIngredientTaskOf(const core::Value& dialog);
    // Says how the minigame ended, once; true when a work waits on it (it reads the loss).
    bool noteMiniGameEnd(const core::Value& dialog);

    core::Value onClickListeners_;
    core::Value miniGameQueue_;
    core::Value activeMiniGame_;
    bool miniGameFailed_ = false;
    core::Value onMiniGameComplete_;
    bool isPostShiftAnimLevel_ = false;
    core::Value anim_;
    core::Value wasSelected_;
    // The blocking task each starter left in `MainTaskForIngredients`, by minigame, so that a
    // second starter taking the slot does not make the first minigame release the wrong worker.
    std::vector<std::pair<core::ObjectRef, core::Value>> ingredientTasks_;
    core::ObjectRef lastCreatedMiniGame_;
    // The id each minigame was made from, for the log.
    std::vector<std::pair<core::ObjectRef, core::Value>> miniGameIds_;
    DifficultyMemo difficulty_;
};

// The tutorial level: the game's level plus the click of an object a tutorial arrow points at.
class TutorialLevel : public MirtLevel {
public:
    using MirtLevel::MirtLevel;
    void onArrowObjectClick(const core::Value& object);
    static void bind(core::ClassBuilder<TutorialLevel>& b);
};

}  // namespace atelier::game
