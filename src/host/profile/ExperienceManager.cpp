/*
 * Holds the level and the experience within it. addExperience only adds to `xp`; the caller then
 * asks tryAchieveNextLevel, which moves one level per call, so a large gain needs calls until it
 * returns false.
 */
#include "host/profile/ExperienceManager.hpp"

#include "core/Runtime.hpp"
#include "host/level/levelLog.hpp"
#include "host/profile/profileNames.hpp"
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

bool ExperienceManager::tryAchieveNextLevel() {
    const core::TablePtr table = runtime().global(profileNames::experiencePerLevel).asTable();
    if (!table || level >= static_cast<int>(table->length())) return false;
    // The entry at the next level's number is the cost of reaching it: from level 2, entry 3 is
    // read. A missing or non-positive cost stops the move. With 130 experience and a cost of 100,
    // the level rises and 30 remains.
    const double needed = table->get(level + 1).asNumber(0);
    if (needed <= 0 || static_cast<double>(xp) < needed) return false;
    ++level;
    xp -= static_cast<std::int64_t>(needed);
    // What the map shows of the new level starts at its beginning.
    prevXp = 0;
    return true;
}

void ExperienceManager::bind(core::ClassBuilder<ExperienceManager>& b) {
    b.field<&ExperienceManager::level>("level");
    b.field<&ExperienceManager::xp>("xp");
    b.field<&ExperienceManager::prevXp>("prevXp");
    b.method<&ExperienceManager::tryAchieveNextLevel>("tryAchieveNextLevel");
    b.method<&ExperienceManager::addExperience>("addExperience");
}

}  // namespace atelier::host
