/*
 * Counts progress per achievement id in `progress_` and reads each target from the global data
 * list at the time of the call, so targets are not stored here. Achieving happens in addProgress,
 * which scripts call directly and which onLevelWon calls for won levels. A new unlock goes
 * straight to showUnlock or, while animations are blocked, into `waitingUnlocks_` until
 * setBlockAnimations(false) empties it. save and restore carry the progress and the
 * new-achievement flag, but neither the waiting queue nor the block.
 */
#include "host/profile/AchievementManager.hpp"

#include <algorithm>

#include "core/Error.hpp"
#include "core/Runtime.hpp"
#include "core/Function.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/Label.hpp"
#include "host/profile/profileNames.hpp"
#include "host/profile/saveFields.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"

namespace atelier::host {

namespace n = profileNames;
using core::Table;
using core::Value;

namespace {
constexpr double kUnlockShownMs = 3000;
constexpr double kUnlockFadeMs = 500;
}  // namespace

// Scans the list in order and takes the first match. An entry with the right id but no numeric
// target is passed over, and a later one with the same id can still match.
core::TablePtr AchievementManager::entryOf(const std::string& id) const {
    const core::TablePtr list = runtime().global(n::achievements).asTable();
    if (!list) return nullptr;
    for (const Value& e : list->array()) {
        const core::TablePtr entry = e.asTable();
        // An entry without a target is none the manager can count.
        if (entry && entry->get(n::id) == Value(id) && entry->get(n::targetProgress).isNumber()) return entry;
    }
    return nullptr;
}

// The record is a fresh snapshot: progress counted later does not show in a record already handed
// out.
core::Value AchievementManager::getAchievement(const Value& id) const {
    // An id that is not a string is looked up by its description, where addProgress would throw.
    const std::string key = id.isString() ? id.asString() : id.describe();
    const core::TablePtr entry = entryOf(key);
    const auto it = progress_.find(key);
    if (!entry && it == progress_.end()) return {};
    // An id known only to the data list reads as zero progress. One known only to the stored
    // progress gets a target of 1 and its own id as `appsflyerID`.
    const Progress p = it == progress_.end() ? Progress{} : it->second;
    core::TablePtr record = Table::of({{n::id, key},
                                       {n::currentProgress, p.currentProgress},
                                       {n::achieved, p.achieved},
                                       {n::isRewardCollected, p.isRewardCollected},
                                       {n::targetProgress, entry ? entry->get(n::targetProgress) : Value(1)},
                                       {n::appsflyerID, entry && entry->get(n::appsflyerID).isString() ? entry->get(n::appsflyerID) : Value(key)}});
    const core::ObjectRef self = ref();
    // The record holds the function and the function needs the record. A strong pointer here would
    // make a cycle that keeps both alive.
    const std::weak_ptr<Table> weakRecord = record;
    record->set(n::setRewardCollected, Value(core::makeFunction(n::setRewardCollected, [self, key, weakRecord](const core::Values&) -> core::Values {
                    if (auto* manager = self.as<AchievementManager>()) manager->setRewardCollected(key);
                    // The record is a copy, so its own flag has to be set beside the manager's.
                    if (const core::TablePtr r = weakRecord.lock()) r->set(n::isRewardCollected, true);
                    return {};
                })));
    return record;
}

void AchievementManager::addProgress(const Value& id, const Value& amount) {
    if (!id.isString()) throw core::Error("addProgress needs an achievement id, got " + id.describe());
    // Creates the record even when the data list has no such id. The reference stays valid below
    // because a std::map does not move its elements.
    Progress& p = progress_[id.asString()];
    p.currentProgress += amount.isNumber() ? amount.asNumber() : 1;
    const core::TablePtr entry = entryOf(id.asString());
    const Value target = entry ? entry->get(n::targetProgress) : Value();
    // Without a target the progress stays stored, uncapped, and nothing is achieved.
    if (!target.isNumber()) return;
    // With a target of 10, progress 8 and an amount of 5, the sum 13 is cut to 10 and the
    // achievement is reached.
    p.currentProgress = std::min(p.currentProgress, target.asNumber());
    // The `achieved` flag lets the unlock happen once; further progress at the cap does not show
    // it again.
    if (!p.achieved && p.currentProgress >= target.asNumber()) {
        p.achieved = true;
        hasNewAchievementToCollect = true;
        levelLog(runtime(), "achievement", id.asString(), "achieved");
        if (blockAnimations_) {
            waitingUnlocks_.push_back(id.asString());
        } else {
            showUnlock(id.asString());
        }
    }
}

void AchievementManager::setBlockAnimations(bool block) {
    blockAnimations_ = block;
    if (block) return;
    std::vector<std::string> waiting;
    // The queue is emptied before showing, so the loop runs over a list that nothing else can
    // change.
    waiting.swap(waitingUnlocks_);
    for (const std::string& id : waiting) showUnlock(id);
}

void AchievementManager::showUnlock(const std::string& id) {
    const core::TablePtr blueprints = runtime().global(n::blueprints).asTable();
    const core::TablePtr popup = blueprints ? blueprints->get(n::achievement_unlock).asTable() : nullptr;
    Scene* scene = runtime().service<Scenes>().current();
    // With no blueprint or no current scene the pop-up is dropped, not queued again; the
    // achievement itself stays achieved.
    if (!popup || !scene) return;
    GameNode& node = scene->newChild(popup);
    node.setVisible(true);
    if (auto* title = dynamic_cast<Label*>(node.getChild(n::achievement_title))) {
        // The text id is built from the achievement id: `first` looks up `first_TITLE`.
        title->setTextId(core::Str(id + "_TITLE"));
        title->beginAnimation(n::achievement_title).addStep(Table::of({{n::duration, kUnlockFadeMs}, {n::alpha, 1}}));
    }
    ModifierRoot& shown = node.beginAnimation(n::achievement_unlock);
    // The first step names only a duration, so it just holds the pop-up for 3000 ms before the
    // next step fades it over 500 ms.
    shown.addStep(Table::of({{n::duration, kUnlockShownMs}}));
    shown.addStep(Table::of({{n::duration, kUnlockFadeMs}, {n::alpha, 0}, {n::obsolete, true}}));
    levelLog(runtime(), "achievement", id, "pop-up");
}

void AchievementManager::setRewardCollected(const std::string& id) {
    Progress& p = progress_[id];
    p.isRewardCollected = true;
    levelLog(runtime(), "achievement", id, "reward collected");
}

void AchievementManager::onLevelWon(const LevelInfo& level) {
    const core::TablePtr list = runtime().global(n::achievements).asTable();
    if (!list) return;
    for (const Value& e : list->array()) {
        const core::TablePtr entry = e.asTable();
        if (!entry || !entry->get(n::id).isString()) continue;
        const Value when = entry->get(n::onLevelWon);
        bool counts = when == Value(true);
        if (const core::TablePtr named = when.asTable()) {
            const LevelInfo wanted = LevelInfo::read(when);
            // A table must give both a chapter and a level as numbers, so an incomplete one cannot
            // match through whatever LevelInfo::read fills in. The bonus must be equal too,
            // without having to be a number.
            counts = named->get(n::chapterID).isNumber() && named->get(n::levelID).isNumber() && wanted.chapterID == level.chapterID &&
                     wanted.levelID == level.levelID && wanted.bonusID == level.bonusID;
        }
        if (counts) addProgress(entry->get(n::id), Value(1));
    }
}

core::TablePtr AchievementManager::save() const {
    core::TablePtr records = Table::make();
    for (const auto& [id, p] : progress_) {
        records->set(id, Table::of({{"currentProgress", p.currentProgress}, {"achieved", p.achieved}, {"isRewardCollected", p.isRewardCollected}}));
    }
    return Table::of({{"records", records}, {"hasNewAchievementToCollect", hasNewAchievementToCollect}});
}

void AchievementManager::restore(const core::TablePtr& saved) {
    // Restoring replaces everything: without stored records the manager ends with no progress.
    // Records are taken as stored, without comparing them to targets or showing pop-ups.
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

// The manager's setRewardCollected is not bound here; scripts reach it through the function on the
// record that getAchievement gives.
void AchievementManager::bind(core::ClassBuilder<AchievementManager>& b) {
    b.method<&AchievementManager::getAchievement>("getAchievement");
    b.method<&AchievementManager::addProgress>("addProgress");
    b.field<&AchievementManager::hasNewAchievementToCollect>("hasNewAchievementToCollect");
    b.property<&AchievementManager::blockAnimations, &AchievementManager::setBlockAnimations>("blockAnimations");
}

}  // namespace atelier::host
