#pragma once

#include <map>
#include <string>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The level (0 to 5) of each of the heroine's abilities, by id.
class HeroAbilityManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    int getAbilityLevel(const core::Value& id) const;
    void setAbilityLevel(const std::string& id, int level);
    // One level up, to 5 at most; the skill points are the caller's.
    void upgradeAbility(const core::Value& id);
    // Whether some ability of the ability table (`heroAbilities`) below level 5 costs no more
    // than the skill points.
    bool canBuyAnyUpgrade(double skillPoints) const;

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<HeroAbilityManager>& b);

private:
    std::map<std::string, int> levels_;
};

}  // namespace atelier::host
