#pragma once

#include <cstdint>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The heroine's experience level and the experience within it.
class ExperienceManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    int level = 1;
    std::int64_t xp = 0;      // experience within the current level
    std::int64_t prevXp = 0;  // experience shown before the latest gains

    // Moves to the next level when the experience within this one reaches what the next needs
    // (`experiencePerLevel`, by level); the rest carries over. True when it moved.
    bool tryAchieveNextLevel();

    // Gained experience counts within the current level; the map shows the gain from `prevXp`.
    void addExperience(std::int64_t n);

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<ExperienceManager>& b);
};

}  // namespace atelier::host
