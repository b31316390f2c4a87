#pragma once

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class ScoreNode;

// The level-start dialog ("levelStartDialog") between a level node and its level: the level's
// name and number, the goals already reached (stars, diamonds on a challenge level) with the
// progress towards the next and the score it still needs, the boosters the level offers with the
// number held and a way to buy more, the event's description and icon, and whether a mouse or
// the challenge's diamond has been found. Play opens the chapter's shop, whose own Play starts
// the level, once the shop is offered (the store tutorial's level reached, never on a tailor
// level) and registered; otherwise it starts the level at once.
class LevelStartDialog : public host::MirtDialog {
public:
    using MirtDialog::MirtDialog;

    core::Value levelInfo;
    core::TablePtr levelStats;
    int levelNumber = 0;
    core::TablePtr scores;
    bool isTailor = false;

    void init(const core::TablePtr& setup) override;
    void open(const core::Value& level, const core::Value& stats, const core::Value& endless, const core::Value& challenge, const core::Value& eventIcon,
              const core::Value& number, const core::Value& worldDialog);

    void clickPlay();
    bool canOpenShop();
    void openStore();
    void openBoostersInfo();
    void openBoosterShop(host::GameNode& button);
    bool setupBoosters();
    void adjustToNoBoosterLayout();
    void setupStars();
    void setupDiamonds();
    void setupScoreNodes(const core::Str& earned, const core::Str& fillable, const core::Str& empty);
    ScoreNode* addFillableNode(host::GameNode& parent, const core::Str& fillable);

    // The record of a level never played.
    static core::TablePtr defaultLevelStats();
    static core::TablePtr description(core::Runtime& rt);
    static void registerBlueprints(core::Runtime& rt);
    static void bind(core::ClassBuilder<LevelStartDialog>& b);

private:
    double stat(const core::Str& key) const;
    double goal(int index) const;
    int completionState() const;
};

}  // namespace atelier::game
