/*
 * Tracks bought upgrade levels and chosen variants per chapter and sells the next level against
 * the shop data. The stored lists hold upgrade i at index i - 1 and grow only when something is
 * set, so readers treat a missing entry as its default. Shop data is looked up in the runtime's
 * global at each call and not kept here. Two ways of counting meet: the methods with `chapter0`
 * and `upgrade0` count from 0, the setters and chapter lists from 1, and buyUpgrade adds 1 to both
 * when it passes from one to the other.
 */
#include "host/profile/UpgradeManager.hpp"

#include <algorithm>
#include <cmath>

#include "core/Error.hpp"
#include "core/Runtime.hpp"
#include "host/level/levelLog.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/profileNames.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

namespace n = profileNames;
using core::Table;
using core::Value;

// Lists stay small: a chapter has a dozen upgrades, so a bad index from data is refused.
constexpr int kMaxUpgrades = 100;

void UpgradeManager::put(PerChapter& m, int chapter, int upgrade, int value, int fill) {
    // Checked before the chapter's list is touched, so a refused index leaves no empty chapter
    // behind.
    if (chapter < 1 || upgrade < 1 || upgrade > kMaxUpgrades) {
        throw core::Error("no upgrade " + std::to_string(upgrade) + " in chapter " + std::to_string(chapter));
    }
    std::vector<int>& list = m[chapter];
    // Places skipped on the way get the fill: setting upgrade 3 to level 2 in an empty chapter
    // gives 0, 0, 2.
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

core::TablePtr UpgradeManager::chapterData(int chapter) const {
    // Null comes back when the global or the chapter's entry is not a table; callers take that as
    // a chapter without upgrades.
    const core::TablePtr all = runtime().global(n::upgradesv2).asTable();
    return all ? all->get(core::Str("chapter" + std::to_string(chapter))).asTable() : nullptr;
}

int UpgradeManager::upgradeCount(int chapter) const {
    const core::TablePtr data = chapterData(chapter);
    // Counting stops at the first missing number, so data with upgrade1, upgrade2 and upgrade4
    // counts 2. The cap is the same one that put() enforces.
    int count = 0;
    while (data && count < kMaxUpgrades && data->get(core::Str("upgrade" + std::to_string(count + 1))).isTable()) ++count;
    return count;
}

namespace {

// The chapter's list, one entry per upgrade of its data, the stored values over the fill.
core::TablePtr listFor(const std::map<int, std::vector<int>>& m, int chapter, int count, int fill) {
    core::TablePtr list = Table::make();
    const auto it = m.find(chapter);
    const std::size_t stored = it == m.end() ? 0 : it->second.size();
    // The longer of the two decides: stored levels 2, 1 in a chapter of four upgrades give 2, 1,
    // 0, 0, and stored entries beyond the data are kept.
    const std::size_t n = std::max(stored, static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i) list->append(i < stored ? it->second[i] : fill);
    return list;
}

}  // namespace

core::TablePtr UpgradeManager::getChapterUpgradesLevel(int chapter) const { return listFor(levels_, chapter, upgradeCount(chapter), 0); }
// Unset variants read as 1, the lowest that setUpgradeType stores, where unset levels read as 0.
core::TablePtr UpgradeManager::getChapterUpgradesType(int chapter) const { return listFor(types_, chapter, upgradeCount(chapter), 1); }

core::Value UpgradeManager::getUpgrade(int chapter0, int upgrade0) const {
    const core::TablePtr data = chapterData(chapter0 + 1);
    return data ? data->get(core::Str("upgrade" + std::to_string(upgrade0 + 1))) : core::Value();
}

double UpgradeManager::nextLevelPrice(int chapter0, int upgrade0) const {
    const core::TablePtr record = getUpgrade(chapter0, upgrade0).asTable();
    if (!record) return 0;
    const int maxLevel = static_cast<int>(record->get(n::maxLevel).asInt(1));
    const int level = getUpgradeLevel(chapter0, upgrade0);
    // A price of 0 can thus mean an unknown upgrade or the highest level, so buyUpgrade tests for
    // both itself before it asks for the price.
    if (level >= maxLevel) return 0;
    const core::TablePtr prices = record->get(n::prices).asTable();
    // Prices are listed by the level they lead to: at level 1, with 300 as the second price, the
    // next level costs 150.
    return prices ? prices->get(std::min(level + 1, maxLevel)).asNumber(0) / 2 : 0;
}

bool UpgradeManager::buyUpgrade(int chapter0, int upgrade0, bool /*isProduct*/) {
    Player* owner = player();
    const core::TablePtr record = getUpgrade(chapter0, upgrade0).asTable();
    if (!owner || !record) return false;
    const int level = getUpgradeLevel(chapter0, upgrade0);
    if (level >= record->get(n::maxLevel).asInt(1)) return false;
    const double price = nextLevelPrice(chapter0, upgrade0);
    // Written as a negated test so that a price that is not a number is refused as well as a
    // negative one. The coins are compared with the unrounded price: at 12.5, 12 coins are
    // refused, while 13 are enough and all 13 are taken.
    if (!(price >= 0) || static_cast<double>(owner->coins) < price) return false;
    owner->removeCoins(static_cast<std::int64_t>(std::ceil(price)));
    // The setter counts from 1, hence the added ones; the purchase raises the level by a single
    // step.
    setUpgradeLevel(chapter0 + 1, upgrade0 + 1, level + 1);
    levelLog(runtime(), "shop", "bought", "ch" + std::to_string(chapter0 + 1) + "u" + std::to_string(upgrade0 + 1) + " level " +
                                              std::to_string(level + 1) + " for " + core::numberToString(std::ceil(price)) + " coins");
    return true;
}

void UpgradeManager::firstDressChangeImage(const core::Value& /*which*/) {
    levelLog(runtime(), "shop", "firstDress", "variant " + std::to_string(firstDressType_));
}

int UpgradeManager::getUpgradeLevel(int chapter0, int upgrade0) const {
    const auto it = levels_.find(chapter0 + 1);
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
    // An upgrade past the end of the list has never been set and is level 0.
    if (it == levels_.end() || upgrade0 < 0 || static_cast<std::size_t>(upgrade0) >= it->second.size()) return 0;
    return it->second[static_cast<std::size_t>(upgrade0)];
}

// Negative levels become 0; there is no upper limit here, as the highest level is checked by
// buyUpgrade.
void UpgradeManager::setUpgradeLevel(int chapter, int upgrade, int level) { put(levels_, chapter, upgrade, std::max(level, 0), 0); }

// Variants outside 1 to 3 move to the nearest end, so 0 is stored as 1 and 7 as 3.
void UpgradeManager::setUpgradeType(int chapter, int upgrade, int type) { put(types_, chapter, upgrade, std::clamp(type, 1, 3), 1); }

void UpgradeManager::setFirstDressType(int type) { firstDressType_ = std::clamp(type, 1, 3); }

core::TablePtr UpgradeManager::saveAll(const PerChapter& m) {
    core::TablePtr t = Table::make();
    // Only chapters with a stored list are written, under their number as key, which is the form
    // restoreAll expects.
    for (const auto& [chapter, list] : m) t->set(chapter, listOf(m, chapter));
    return t;
}

void UpgradeManager::restoreAll(PerChapter& m, const core::TablePtr& t, const char* what) {
    m.clear();
    // The map is already empty here, so a save without this table means nothing bought or chosen.
    if (!t) return;
    t->forEach([&](const Value& chapter, const Value& list) {
        const core::TablePtr l = list.asTable();
        if (!chapter.isInteger() || chapter.asInt() < 1 || !l) throw core::Error(std::string("bad upgrade ") + what + " of chapter " + chapter.describe());
        std::vector<int>& out = m[static_cast<int>(chapter.asInt())];
        // Read in list order, which keeps each value at the index of its upgrade.
        for (const Value& v : l->array()) {
            if (!v.isInteger()) throw core::Error(std::string("an upgrade ") + what + " should be a whole number, got " + v.describe());
            out.push_back(static_cast<int>(v.asInt()));
        }
        // The same limit as in put(), so a restored list is never longer than one built by the
        // setters.
        if (out.size() > kMaxUpgrades) throw core::Error(std::string("too many upgrade ") + what + " in chapter " + chapter.describe());
    });
}

core::TablePtr UpgradeManager::save() const {
    return Table::of({{"levels", saveAll(levels_)}, {"types", saveAll(types_)}, {"firstDressType", firstDressType_}});
}

void UpgradeManager::restore(const core::TablePtr& saved) {
    restoreAll(levels_, readTable(saved, "levels"), "levels");
    restoreAll(types_, readTable(saved, "types"), "types");
    // Goes through the setter, so a saved number outside 1 to 3 is clamped.
    setFirstDressType(readInt(saved, "firstDressType", 1));
}

// setUpgradeLevel and nextLevelPrice are not among the methods bound here; through this binding a
// level rises by buyUpgrade, which takes the coins.
void UpgradeManager::bind(core::ClassBuilder<UpgradeManager>& b) {
    using T = UpgradeManager;
    b.method<&T::getChapterUpgradesLevel>("getChapterUpgradesLevel");
    b.method<&T::getChapterUpgradesType>("getChapterUpgradesType");
    b.method<&T::getUpgradeLevel>("getUpgradeLevel");
    b.method<&T::setUpgradeType>("setUpgradeType");
    b.method<&T::getFirstDressType>("getFirstDressType");
    b.method<&T::setFirstDressType>("setFirstDressType");
    b.method<&T::firstDressChangeImage>("firstDressChangeImage");
    b.method<&T::getUpgrade>("getUpgrade");
    b.method<&T::buyUpgrade>("buyUpgrade");
}

}  // namespace atelier::host
