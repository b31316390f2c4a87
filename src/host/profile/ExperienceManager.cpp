#include "core/Runtime.hpp"
#include "host/profile/ExperienceManager.hpp"

#include "host/level/levelLog.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

void ExperienceManager::addExperience(std::int64_t n) {
    if (n <= 0) return;
    xp += n;
    levelLog(runtime(), "experience", "gained", std::to_string(n));
}

core::TablePtr ExperienceManager::save() const {
    return core::Table::of({{"level", level}, {"xp", xp}, {"prevXp", prevXp}});
}

void ExperienceManager::restore(const core::TablePtr& saved) {
    level = readInt(saved, "level", 1);
    xp = readWhole(saved, "xp", 0);
    prevXp = readWhole(saved, "prevXp", 0);
}

void ExperienceManager::bind(core::ClassBuilder<ExperienceManager>& b) {
    b.field<&ExperienceManager::level>("level");
    b.field<&ExperienceManager::xp>("xp");
    b.field<&ExperienceManager::prevXp>("prevXp");
    b.method<&ExperienceManager::addExperience>("addExperience");
}

}  // namespace atelier::host
