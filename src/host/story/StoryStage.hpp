#pragma once

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Level;

// The engine's story mode on a level: the story bars that slide over the top and bottom of the
// screen while a story runs, the level's `inStory` flag, and the prompt that asks the player to
// click to go on. It lives on the level's interface layer, made when a story first needs it.
class StoryStage : public GameNode {
public:
    static constexpr double kBarHeight = 150;

    using GameNode::GameNode;

    // The level's stage, made on first use.
    static StoryStage& of(Level& level);
    static StoryStage* find(const Level& level);

    void startStory(bool barsAnimated, bool showBars);
    void endStory(bool barsAnimated, bool skipped, bool emptyCutscene);
    bool inStory() const { return inStory_; }

    // The click prompt shows after `delayMs`; hiding it is at once.
    void showClickToContinue(double delayMs);
    void hideClickToContinue();
    bool clickPromptShown() const;

    void tick(double dt) override;

    static void bind(core::ClassBuilder<StoryStage>& b);

private:
    GameNode& bar(const char* name, double y);
    void moveBars(bool in, bool animated);

    bool inStory_ = false;
    bool promptPending_ = false;
    double promptDelay_ = 0;
};

// Registers the story stage and gives the level its story calls (`startStory`, `endStory`,
// `showClickToContinue`, `hideClickToContinue`, `inStory`).
void registerStoryClasses(core::Runtime& rt);

}  // namespace atelier::host
