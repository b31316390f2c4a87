#pragma once

#include <map>
#include <vector>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The shop's upgrades bought per chapter: the level of each upgrade (0 = not bought) and its
// chosen variant (1 to 3), and the first dress's variant. A chapter has the upgrades its shop
// data lists (`upgradesv2.chapter<n>.upgrade<i>`, i from 1 without a gap); buying takes the
// price the shop shows, half the data's price of the next level.
class UpgradeManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    // Lists by upgrade from 1, one entry for each upgrade of the chapter's shop data (and any
    // stored beyond it); a chapter counts from 1.
    core::TablePtr getChapterUpgradesLevel(int chapter) const;
    core::TablePtr getChapterUpgradesType(int chapter) const;
    // Chapter and upgrade counted from 0.
    int getUpgradeLevel(int chapter0, int upgrade0) const;
    // Chapter and upgrade counted from 1.
    void setUpgradeLevel(int chapter, int upgrade, int level);
    void setUpgradeType(int chapter, int upgrade, int type);
    int getFirstDressType() const { return firstDressType_; }
    void setFirstDressType(int type);
    // The dress's picture follows the chosen variant (the engine redraws it).
    void firstDressChangeImage(const core::Value& which);

    // How many upgrades the chapter's shop data lists (chapter from 1).
    int upgradeCount(int chapter) const;
    // The shop data record itself, not a copy (chapter and upgrade from 0); nil when none.
    core::Value getUpgrade(int chapter0, int upgrade0) const;
    // What the next level costs: half its data price, unrounded; 0 at the highest level.
    double nextLevelPrice(int chapter0, int upgrade0) const;
    // Takes the price of the next level from the player's coins (a half coin rounds up) and
    // raises the level by one. False, and nothing changes, when the upgrade is unknown, at its
    // highest level, or the coins do not reach the price.
    bool buyUpgrade(int chapter0, int upgrade0, bool isProduct);

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<UpgradeManager>& b);

private:
    core::TablePtr chapterData(int chapter) const;
    using PerChapter = std::map<int, std::vector<int>>;
    static void put(PerChapter& m, int chapter, int upgrade, int value, int fill);
    static core::TablePtr listOf(const PerChapter& m, int chapter);
    static core::TablePtr saveAll(const PerChapter& m);
    static void restoreAll(PerChapter& m, const core::TablePtr& t, const char* what);

    PerChapter levels_;
    PerChapter types_;
    int firstDressType_ = 1;
};

}  // namespace atelier::host
