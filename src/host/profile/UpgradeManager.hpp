#pragma once

#include <map>
#include <vector>

#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

// The shop's upgrades bought per chapter: the level of each upgrade (0 = not bought) and its
// chosen variant (1 to 3), and the first dress's variant. Prices and buying are the economy's.
class UpgradeManager : public ProfileManager {
public:
    using ProfileManager::ProfileManager;

    // Lists by upgrade from 1; a chapter counts from 1.
    core::TablePtr getChapterUpgradesLevel(int chapter) const;
    core::TablePtr getChapterUpgradesType(int chapter) const;
    // Chapter and upgrade counted from 0.
    int getUpgradeLevel(int chapter0, int upgrade0) const;
    // Chapter and upgrade counted from 1.
    void setUpgradeLevel(int chapter, int upgrade, int level);
    void setUpgradeType(int chapter, int upgrade, int type);
    int getFirstDressType() const { return firstDressType_; }
    void setFirstDressType(int type);

    core::TablePtr save() const override;
    void restore(const core::TablePtr& saved) override;
    static void bind(core::ClassBuilder<UpgradeManager>& b);

private:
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
