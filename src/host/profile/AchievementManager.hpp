#pragma once

#include <map>
#include <string>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The player's progress on each achievement, by id. Targets and rewards are the economy's.
class AchievementManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    struct Progress {
        double currentProgress = 0;
        bool achieved = false;
        bool isRewardCollected = false;
    };

    bool hasNewAchievementToCollect = false;

    // The stored progress as a record {id, currentProgress, achieved, isRewardCollected}, or
    // nil for an id with none.
    core::Value getAchievement(const core::Value& id) const;
    Progress& progress(const std::string& id) { return progress_[id]; }
    // Counts progress towards an achievement (1 when no amount is given); its target and
    // reward are the economy's business.
    void addProgress(const core::Value& id, const core::Value& amount);
    const std::map<std::string, Progress>& all() const { return progress_; }

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<AchievementManager>& b);

private:
    std::map<std::string, Progress> progress_;
};

}  // namespace atelier::host
