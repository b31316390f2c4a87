#include "host/profile/HeroAbilityManager.hpp"

#include <algorithm>

#include "core/Error.hpp"

namespace atelier::host {

int HeroAbilityManager::getAbilityLevel(const core::Value& id) const {
    const auto it = levels_.find(id.isString() ? id.asString() : id.describe());
    return it == levels_.end() ? 0 : it->second;
}

void HeroAbilityManager::setAbilityLevel(const std::string& id, int level) { levels_[id] = std::clamp(level, 0, 5); }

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
        setAbilityLevel(id.isString() ? id.asString() : id.describe(), static_cast<int>(n.asInt()));
    });
}

void HeroAbilityManager::bind(core::ClassBuilder<HeroAbilityManager>& b) { b.method<&HeroAbilityManager::getAbilityLevel>("getAbilityLevel"); }

}  // namespace atelier::host
