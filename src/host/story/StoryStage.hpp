#pragma once

#include <vector>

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

    // The level's focus layer, made on first use on its top layer.
    static GameNode& focusLayer(Level& level);
    // A conscience figure (an angel or devil beside the heroine) of that name, made at a place in
    // the level; nothing when the level has a figure of that name already.
    GameNode* spawnConscience(Level& level, const core::Value& name, const core::Value& type, Point at);
    // The figure of that name, leaving (it fades out and goes); nothing when there is none.
    GameNode* removeConscience(const core::Value& name);

    void tick(double dt) override;

    static void bind(core::ClassBuilder<StoryStage>& b);

private:
    GameNode& bar(const char* name, double y);
    void moveBars(bool in, bool animated);

    std::vector<core::ObjectRef> consciences_;
    bool inStory_ = false;
    bool promptPending_ = false;
    double promptDelay_ = 0;
};

// Registers the story stage and the focus layer and gives the level its story calls
// (`startStory`, `endStory`, `showClickToContinue`, `hideClickToContinue`, `inStory`,
// `getFocusLayer`, `spawnConscience`, `removeConscience`).
void registerStoryClasses(core::Runtime& rt);

}  // namespace atelier::host
