#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/Bind.hpp"
#include "core/Object.hpp"
#include "host/profile/DailyChallenges.hpp"
#include "host/profile/LevelStats.hpp"
#include "host/profile/LoginCalendar.hpp"

namespace atelier::host {

class Profiles;
class TutorialManager;
class AchievementManager;
class ExperienceManager;
class HeroAbilityManager;
class UpgradeManager;
class HintManager;

// One player profile: progress, balances, boosters, level statistics and the managers. The
// profile store makes one per slot; the active one is the global `player`.
class Player : public core::Object {
public:
    Player(core::Runtime& runtime, core::ClassInfo* cls);
    ~Player() override;

    int id = 1;  // the slot, 1 to 5
    int sceneID = 1;
    core::Value currentEndlessChapter;  // nil until the first spin
    bool seenIntroduction = false;
    std::int64_t stars = 0;
    std::int64_t coins = 0;
    std::int64_t diamonds = 0;
    std::int64_t skillPoints = 0;
    bool showHints = true;
    bool hasNewPresent = false;
    bool sawEndlessFeedback = false;
    bool skipAllStory = false;
    double difficultyFrac = 0;
    double metaDifficultyFrac = 0;

    // `LevelInfo` records, tables that data reads and may change in place.
    const core::TablePtr& currentLevel() const { return currentLevel_; }
    const core::TablePtr& unlockedLevel() const { return unlockedLevel_; }
    void setUnlockedLevel(const LevelInfo& key) { unlockedLevel_ = key.toTable(); }
    // While a level runs: {numbersOfTimesFinished} of the level being played.
    const core::TablePtr& shiftStats() const { return shiftStats_; }

    // The level's record as a new table, or nil when the level has none yet.
    core::Value getLevelStats(const core::Value& levelInfo) const;
    const LevelStats* findLevelStats(const LevelInfo& key) const;
    LevelStats& levelStats(const LevelInfo& key) { return levelStats_[key]; }
    const std::map<LevelInfo, LevelStats>& allLevelStats() const { return levelStats_; }
    // A main level up to the unlocked one; a bonus level once its main level was finished or
    // lies before the unlocked one.
    bool canPlayLevel(const core::Value& levelInfo) const;
    // Selects the level and its first scene for the next change to the scene "game".
    void setChapterLevelScene(const core::Value& levelInfo, int scene);

    std::int64_t getBoostAmount(const core::Value& type) const;
    void setBoostAmount(const core::Value& type, std::int64_t n);
    // The variant suffix chosen in the shop for a selection id, "" when none.
    std::string getUpgradeSelection(const core::Value& selectionId) const;
    void setUpgradeSelection(const std::string& selectionId, const std::string& suffix);

    // Balances change at once and never fall below zero; removing more than there is asserts.
    void addCoins(std::int64_t n);
    void removeCoins(std::int64_t n);
    void addDiamonds(std::int64_t n);
    void removeDiamonds(std::int64_t n);
    void addDiamondsByInApp(std::int64_t n);
    void addSkillPoints(std::int64_t n);
    void removeSkillPoints(std::int64_t n);
    void addStars(std::int64_t n);
    std::int64_t getSmallPresent() const { return smallPresents_; }
    std::int64_t getBigPresent() const { return bigPresents_; }
    void addSmallPresent(std::int64_t n);
    void addBigPresent(std::int64_t n);
    void removeSmallPresent(std::int64_t n);
    void removeBigPresent(std::int64_t n);
    std::int64_t getDailyChallengeDone() const { return dailyChallengeDone_; }
    void addDailyChallengeDone(std::int64_t n);

    // The daily challenges, by difficulty ("easy", "medium", "hard").
    DailyChallenges& dailyChallenges() { return dailyChallenges_; }
    std::string getDailyChallengeDescription(const std::string& d) { return dailyChallenges_.getDailyChallengeDescription(d); }
    std::int64_t getDailyChallengeValue(const std::string& d) { return dailyChallenges_.getDailyChallengeValue(d); }
    std::int64_t getDailyChallengeProgress(const std::string& d) { return dailyChallenges_.getDailyChallengeProgress(d); }
    void changeDailyChallenge(const std::string& d) { dailyChallenges_.changeDailyChallenge(d); }
    bool checkResetTime(const std::string& d) { return dailyChallenges_.checkResetTime(d); }
    core::TablePtr getDailyChallengeMap(const std::string& d) { return dailyChallenges_.getDailyChallengeMap(d); }
    void setDailyChallengeMap(const core::Value& entries, const std::string& d) { dailyChallenges_.setDailyChallengeMap(entries, d); }
    void startResetTime(const std::string& d) { dailyChallenges_.startResetTime(d); }
    double getRemainingResetTime(const std::string& d) { return dailyChallenges_.getRemainingResetTime(d); }
    void setDailyWaitTime(const std::string& d, double seconds) { dailyChallenges_.setDailyWaitTime(d, seconds); }
    void startUpgradeWaiting(const std::string& d) { dailyChallenges_.startUpgradeWaiting(d); }

    // The login calendar.
    LoginCalendar& loginCalendar() { return loginCalendar_; }
    bool canBeClaimed() const { return loginCalendar_.canBeClaimed(); }
    double getTimeToNextReward() const { return loginCalendar_.getTimeToNextReward(); }
    void initNewTimeToNextReward(double offsetSeconds) { loginCalendar_.initNewTimeToNextReward(offsetSeconds); }
    std::int64_t getRewardCounter() const { return loginCalendar_.getRewardCounter(); }
    void addRewardCounter(std::int64_t n) { loginCalendar_.addRewardCounter(n); }
    std::int64_t getIntQuantity(std::int64_t dayIndex) const { return loginCalendar_.getIntQuantity(dayIndex); }
    void addQuantity(std::int64_t amount) { loginCalendar_.addQuantity(amount); }

    // The endless spin clock, in seconds of the profile store's clock.
    bool endlessSpinReady() const;
    void resetEndlessSpinTime();
    void reduceEndlessSpinTime(double seconds);
    double timeToEndlessReset() const;
    // Forgets the statistics of every chapter's endless level, for a new endless period.
    void resetEndlessLevels();

    // Writes the profile at once; false (and reported) when it could not be written.
    bool saveToDisk();
    // Makes another slot the active profile.
    void changePlayer(const core::Value& slot);

    TutorialManager& tutorialManager() const { return *tutorialManager_; }
    AchievementManager& achievementManager() const { return *achievementManager_; }
    ExperienceManager& experienceManager() const { return *experienceManager_; }
    HeroAbilityManager& heroAbilityManager() const { return *heroAbilityManager_; }
    UpgradeManager& upgradeManager() const { return *upgradeManager_; }
    HintManager& hintManager() const { return *hintManager_; }

    // The profile as data, and back: restore raises an error naming the bad value.
    core::TablePtr save() const;
    void restore(const core::TablePtr& saved);

    void attach(Profiles* profiles);
    static void bind(core::ClassBuilder<Player>& b);

private:
    double now() const;
    void change(std::int64_t& balance, std::int64_t delta, const char* what);
    static core::TablePtr levelRecord(const core::Value& v, const char* field);
    // Data sets the level records whole; anything but a record is an error.
    void setCurrentLevelFromData(const core::Value& v);
    void setUnlockedLevelFromData(const core::Value& v);

    Profiles* profiles_ = nullptr;
    core::TablePtr currentLevel_;
    core::TablePtr unlockedLevel_;
    core::TablePtr shiftStats_;
    std::map<LevelInfo, LevelStats> levelStats_;
    std::map<std::string, std::int64_t> boosts_;
    std::map<std::string, std::string> upgradeSelections_;
    std::int64_t smallPresents_ = 0;
    std::int64_t bigPresents_ = 0;
    std::int64_t dailyChallengeDone_ = 0;
    double endlessSpinReadyAt_ = 0;  // 0: a spin is due
    std::unique_ptr<TutorialManager> tutorialManager_;
    std::unique_ptr<AchievementManager> achievementManager_;
    std::unique_ptr<ExperienceManager> experienceManager_;
    std::unique_ptr<HeroAbilityManager> heroAbilityManager_;
    std::unique_ptr<UpgradeManager> upgradeManager_;
    std::unique_ptr<HintManager> hintManager_;
    DailyChallenges dailyChallenges_;
    LoginCalendar loginCalendar_;
};

}  // namespace atelier::host
