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

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<HeroAbilityManager>& b);

private:
    std::map<std::string, int> levels_;
};

}  // namespace atelier::host
