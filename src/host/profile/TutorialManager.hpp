/*
 * Declares the manager that keeps a set of ids, answers whether one is in it, and carries the set
 * through the save.
 */
#pragma once

#include <set>
#include <string>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The tutorials the player has seen, by id.
class TutorialManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    bool hasSeenTutorial(const core::Value& id) const;
    void addSeenTutorial(const core::Value& id);

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<TutorialManager>& b);

private:
    // Ids in text form; being a set, it is saved in sorted order.
    std::set<std::string> seen_;
};

}  // namespace atelier::host
