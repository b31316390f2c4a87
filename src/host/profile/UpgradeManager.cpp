#include "host/profile/UpgradeManager.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

using core::Table;
using core::Value;

// Lists stay small: a chapter has a dozen upgrades, so a bad index from data is refused.
constexpr int kMaxUpgrades = 100;

void UpgradeManager::put(PerChapter& m, int chapter, int upgrade, int value, int fill) {
    if (chapter < 1 || upgrade < 1 || upgrade > kMaxUpgrades) {
        throw core::Error("no upgrade " + std::to_string(upgrade) + " in chapter " + std::to_string(chapter));
    }
    std::vector<int>& list = m[chapter];
    if (list.size() < static_cast<std::size_t>(upgrade)) list.resize(static_cast<std::size_t>(upgrade), fill);
    list[static_cast<std::size_t>(upgrade - 1)] = value;
}

core::TablePtr UpgradeManager::listOf(const PerChapter& m, int chapter) {
    core::TablePtr list = Table::make();
    if (auto it = m.find(chapter); it != m.end()) {
        for (int v : it->second) list->append(v);
    }
    return list;
}

core::TablePtr UpgradeManager::getChapterUpgradesLevel(int chapter) const { return listOf(levels_, chapter); }
core::TablePtr UpgradeManager::getChapterUpgradesType(int chapter) const { return listOf(types_, chapter); }

int UpgradeManager::getUpgradeLevel(int chapter0, int upgrade0) const {
    const auto it = levels_.find(chapter0 + 1);
    if (it == levels_.end() || upgrade0 < 0 || static_cast<std::size_t>(upgrade0) >= it->second.size()) return 0;
    return it->second[static_cast<std::size_t>(upgrade0)];
}

void UpgradeManager::setUpgradeLevel(int chapter, int upgrade, int level) { put(levels_, chapter, upgrade, std::max(level, 0), 0); }

void UpgradeManager::setUpgradeType(int chapter, int upgrade, int type) { put(types_, chapter, upgrade, std::clamp(type, 1, 3), 1); }

void UpgradeManager::setFirstDressType(int type) { firstDressType_ = std::clamp(type, 1, 3); }

core::TablePtr UpgradeManager::saveAll(const PerChapter& m) {
    core::TablePtr t = Table::make();
    for (const auto& [chapter, list] : m) t->set(chapter, listOf(m, chapter));
    return t;
}

void UpgradeManager::restoreAll(PerChapter& m, const core::TablePtr& t, const char* what) {
    m.clear();
    if (!t) return;
    t->forEach([&](const Value& chapter, const Value& list) {
        const core::TablePtr l = list.asTable();
        if (!chapter.isInteger() || chapter.asInt() < 1 || !l) throw core::Error(std::string("bad upgrade ") + what + " of chapter " + chapter.describe());
        std::vector<int>& out = m[static_cast<int>(chapter.asInt())];
        for (const Value& v : l->array()) {
            if (!v.isInteger()) throw core::Error(std::string("an upgrade ") + what + " should be a whole number, got " + v.describe());
            out.push_back(static_cast<int>(v.asInt()));
        }
        if (out.size() > kMaxUpgrades) throw core::Error(std::string("too many upgrade ") + what + " in chapter " + chapter.describe());
    });
}

core::TablePtr UpgradeManager::save() const {
    return Table::of({{"levels", saveAll(levels_)}, {"types", saveAll(types_)}, {"firstDressType", firstDressType_}});
}

void UpgradeManager::restore(const core::TablePtr& saved) {
    restoreAll(levels_, readTable(saved, "levels"), "levels");
    restoreAll(types_, readTable(saved, "types"), "types");
    setFirstDressType(readInt(saved, "firstDressType", 1));
}

void UpgradeManager::bind(core::ClassBuilder<UpgradeManager>& b) {
    using T = UpgradeManager;
    b.method<&T::getChapterUpgradesLevel>("getChapterUpgradesLevel");
    b.method<&T::getChapterUpgradesType>("getChapterUpgradesType");
    b.method<&T::getUpgradeLevel>("getUpgradeLevel");
    b.method<&T::setUpgradeType>("setUpgradeType");
    b.method<&T::getFirstDressType>("getFirstDressType");
    b.method<&T::setFirstDressType>("setFirstDressType");
}

}  // namespace atelier::host
