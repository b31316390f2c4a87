#include "host/profile/AchievementManager.hpp"

#include "core/Error.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

using core::Table;
using core::Value;

core::Value AchievementManager::getAchievement(const Value& id) const {
    const auto it = progress_.find(id.isString() ? id.asString() : id.describe());
    if (it == progress_.end()) return {};
    const Progress& p = it->second;
    return Table::of({{"id", it->first}, {"currentProgress", p.currentProgress}, {"achieved", p.achieved}, {"isRewardCollected", p.isRewardCollected}});
}

void AchievementManager::addProgress(const Value& id, const Value& amount) {
    if (!id.isString()) throw core::Error("addProgress needs an achievement id, got " + id.describe());
    progress_[id.asString()].currentProgress += amount.isNumber() ? amount.asNumber() : 1;
}

core::TablePtr AchievementManager::save() const {
    core::TablePtr records = Table::make();
    for (const auto& [id, p] : progress_) {
        records->set(id, Table::of({{"currentProgress", p.currentProgress}, {"achieved", p.achieved}, {"isRewardCollected", p.isRewardCollected}}));
    }
    return Table::of({{"records", records}, {"hasNewAchievementToCollect", hasNewAchievementToCollect}});
}

void AchievementManager::restore(const core::TablePtr& saved) {
    progress_.clear();
    hasNewAchievementToCollect = readBool(saved, "hasNewAchievementToCollect", false);
    const core::TablePtr records = readTable(saved, "records");
    if (!records) return;
    records->forEach([&](const Value& id, const Value& record) {
        const core::TablePtr r = record.asTable();
        if (!id.isString() || !r) throw core::Error("bad achievement record " + id.describe());
        Progress& p = progress_[id.asString()];
        p.currentProgress = readNumber(r, "currentProgress", 0);
        p.achieved = readBool(r, "achieved", false);
        p.isRewardCollected = readBool(r, "isRewardCollected", false);
    });
}

void AchievementManager::bind(core::ClassBuilder<AchievementManager>& b) {
    b.method<&AchievementManager::getAchievement>("getAchievement");
    b.method<&AchievementManager::addProgress>("addProgress");
    b.field<&AchievementManager::hasNewAchievementToCollect>("hasNewAchievementToCollect");
}

}  // namespace atelier::host
