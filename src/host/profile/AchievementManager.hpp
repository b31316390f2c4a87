#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/LevelInfo.hpp"
#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The player's progress on each achievement, by id. The achievements are those of the data list
// `achievements` ({id, targetProgress, appsflyerID, onLevelWon}); progress reaching the target
// achieves one, and it waits to be collected until its reward is.
class AchievementManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    struct Progress {
        double currentProgress = 0;
        bool achieved = false;
        bool isRewardCollected = false;
    };

    bool hasNewAchievementToCollect = false;

    // While blocked, the pop-ups of newly achieved achievements wait; unblocking shows them.
    bool blockAnimations() const { return blockAnimations_; }
    void setBlockAnimations(bool block);

    // The record {id, achieved, isRewardCollected, currentProgress, targetProgress,
    // appsflyerID, setRewardCollected}, or nil for an id that neither the data list nor the
    // stored progress knows. `record:setRewardCollected()` marks the reward collected.
    core::Value getAchievement(const core::Value& id) const;
    Progress& progress(const std::string& id) { return progress_[id]; }
    // Counts progress towards an achievement (1 when no amount is given), up to its target;
    // reaching the target achieves it.
    void addProgress(const core::Value& id, const core::Value& amount);
    void setRewardCollected(const std::string& id);
    // A won shift counts for every achievement whose `onLevelWon` is true or names the level.
    void onLevelWon(const LevelInfo& level);
    const std::map<std::string, Progress>& all() const { return progress_; }

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<AchievementManager>& b);

private:
    // The achievement's entry of the data list, or null.
    core::TablePtr entryOf(const std::string& id) const;
    // Builds the blueprint `achievement_unlock` over the current scene with the achievement's
    // title; it shows for a while, then fades and goes.
    void showUnlock(const std::string& id);

    std::map<std::string, Progress> progress_;
    bool blockAnimations_ = false;
    std::vector<std::string> waitingUnlocks_;
};

}  // namespace atelier::host
