/*
 * Stores ability levels by id and compares them with the prices in the global ability table. Every
 * write to `levels_` passes through setAbilityLevel, whose clamp keeps levels from 0 to 5, both
 * for upgrades and for restored data. Skill points are only compared here, never spent.
 */
#include "host/profile/HeroAbilityManager.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Runtime.hpp"
#include "host/level/levelLog.hpp"
#include "host/profile/profileNames.hpp"

namespace atelier::host {

int HeroAbilityManager::getAbilityLevel(const core::Value& id) const {
    const auto it = levels_.find(id.isString() ? id.asString() : id.describe());
    // An ability not yet upgraded has no entry and reads as level 0; asking does not create one.
    return it == levels_.end() ? 0 : it->second;
}

void HeroAbilityManager::setAbilityLevel(const std::string& id, int level) { levels_[id] = std::clamp(level, 0, 5); }

void HeroAbilityManager::upgradeAbility(const core::Value& id) {
    if (!id.isString()) throw core::Error("upgradeAbility needs an ability id, got " + id.describe());
    // Capped here as well as in setAbilityLevel, so the log names the level really stored.
    const int level = std::min(getAbilityLevel(id) + 1, 5);
    setAbilityLevel(id.asString(), level);
    levelLog(runtime(), "ability", id.asString(), "level " + std::to_string(level));
}

bool HeroAbilityManager::canBuyAnyUpgrade(double skillPoints) const {
    const core::TablePtr abilities = runtime().global(profileNames::heroAbilities).asTable();
    if (!abilities) return false;
    for (const core::Value& entry : abilities->array()) {
        const core::TablePtr ability = entry.asTable();
        if (!ability) continue;
        const int level = getAbilityLevel(ability->get(profileNames::id));
        const core::TablePtr prices = ability->get(profileNames::prices).asTable();
        // Prices are indexed by the level they buy: at level 2, entry 3 is compared with the
        // points. A missing price means the ability cannot be bought.
        const core::Value price = prices ? prices->get(level + 1) : core::Value();
        if (level < 5 && price.isNumber() && price.asNumber() <= skillPoints) return true;
    }
    return false;
}

core::TablePtr HeroAbilityManager::save() const {
    core::TablePtr levels = core::Table::make();
    for (const auto& [id, n] : levels_) levels->set(id, n);
    return core::Table::of({{"levels", levels}});
}

void HeroAbilityManager::restore(const core::TablePtr& saved) {
    levels_.clear();
    const core::TablePtr levels = saved->get("levels").asTable();
    if (!levels) return;
    levels->forEach([&](const core::Value& id, const core::Value& n) {
        if (!n.isInteger()) throw core::Error("the level of ability " + id.describe() + " should be a whole number, got " + n.describe());
        // A stored level outside the range is clamped, not refused: 7 becomes 5. Only a value that
        // is not a whole number throws.
        setAbilityLevel(id.isString() ? id.asString() : id.describe(), static_cast<int>(n.asInt()));
    });
}

void HeroAbilityManager::bind(core::ClassBuilder<HeroAbilityManager>& b) {
    b.method<&HeroAbilityManager::getAbilityLevel>("getAbilityLevel");
    b.method<&HeroAbilityManager::upgradeAbility>("upgradeAbility");
    b.method<&HeroAbilityManager::canBuyAnyUpgrade>("canBuyAnyUpgrade");
}

}  // namespace atelier::host
