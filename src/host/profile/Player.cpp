/*
 * Holds the state of one profile and turns it into a table and back. Balance changes go through
 * change, which checks them and stops at zero; level questions go through LevelInfo keys into
 * levelStats_. The timed parts (endless spin, daily challenges, login calendar) read the same
 * clock through now(), which needs attach to have set the profile store and gives 0 without one.
 * save and restore mirror each other key by key, with the managers and timed parts saving their
 * own sections, and bind lists the names under which data reaches all this.
 */
#include "host/profile/Player.hpp"

#include <algorithm>
#include <cmath>

#include "core/Error.hpp"
#include "core/Runtime.hpp"
#include "host/GameInfo.hpp"
#include "host/keys.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/ExperienceManager.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/HintManager.hpp"
#include "host/profile/Profiles.hpp"
#include "host/profile/TutorialManager.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/profile/profileNames.hpp"
#include "host/profile/saveFields.hpp"

namespace atelier::host {

using core::Table;
using core::Value;

namespace {

// Written by save and the highest version restore accepts. Raising it lets restore take older
// saves as well, so their layout must then still be readable there.
constexpr int kSaveVersion = 1;

// Builds the manager through the class registry by its name and checks that the object has the
// expected C++ type. The name serves both for the lookup and for the error text.
template <class M>
std::unique_ptr<M> makeManager(core::Runtime& rt, const core::Name& className) {
    std::unique_ptr<core::Object> made = rt.registry().build(className, nullptr);
    auto* manager = core::objectCast<M>(made.get());
    if (!manager) throw core::Error("the class " + className.str() + " does not make a " + className.str());
    // Ownership moves only after the type check: until here `made` still owns the object, so the
    // throw above destroys it instead of leaking it.
    made.release();
    return std::unique_ptr<M>(manager);
}

// The maps of boosters and shop choices are keyed by text. Keys that are not strings go through
// describe(), and setting, reading and restoring must all use this same conversion to meet at the
// same entry.
std::string keyText(const Value& v) { return v.isString() ? v.asString() : v.describe(); }

// Counts enter the save as doubles, which hold whole numbers exactly up to 2^53.
Value whole(std::int64_t n) { return Value(static_cast<double>(n)); }

}  // namespace

// The two level records come from separate toTable calls, since each is exposed and replaced on
// its own. The clock lambdas capture `this` and ask now() at each call, so they follow a later
// attach without being set again; the player must therefore stay at its address for as long as
// they are used.
Player::Player(core::Runtime& runtime, core::ClassInfo* cls)
    : Object(runtime, cls),
      currentLevel_(LevelInfo{2, 1, 1, 0}.toTable()),
      unlockedLevel_(LevelInfo{2, 1, 1, 0}.toTable()),
      shiftStats_(Table::of({{"numbersOfTimesFinished", 0}})),
      tutorialManager_(makeManager<TutorialManager>(runtime, profileNames::TutorialManager)),
      achievementManager_(makeManager<AchievementManager>(runtime, profileNames::AchievementManager)),
      experienceManager_(makeManager<ExperienceManager>(runtime, profileNames::ExperienceManager)),
      heroAbilityManager_(makeManager<HeroAbilityManager>(runtime, profileNames::HeroAbilityManager)),
      upgradeManager_(makeManager<UpgradeManager>(runtime, profileNames::UpgradeManager)),
      hintManager_(makeManager<HintManager>(runtime, profileNames::HintManager)),
      dailyChallenges_(runtime, [this] { return now(); }, nullptr),
      loginCalendar_([this] { return now(); }, nullptr) {
    // The back pointer is set in the body, once all six managers exist. A manager added to the
    // class belongs in this list, in save and in the list in restore.
    for (ProfileManager* m : std::initializer_list<ProfileManager*>{tutorialManager_.get(), achievementManager_.get(), experienceManager_.get(),
                                                                     heroAbilityManager_.get(), upgradeManager_.get(), hintManager_.get()}) {
        m->setPlayer(this);
    }
}

// Defined here because the header only declares the manager classes, and unique_ptr needs their
// full definitions to delete them.
Player::~Player() = default;

// --- levels ---

Value Player::getLevelStats(const Value& levelInfo) const {
    // Looks the level up without creating an entry, unlike levelStats(), which adds an empty
    // record for a level it does not know.
    const LevelStats* s = findLevelStats(LevelInfo::from(levelInfo));
    return s ? Value(s->toTable()) : Value();
}

// The pointer leads into the map. It survives the adding of other levels, but not the erasing of
// its own entry by resetEndlessLevels or the clearing in restore.
const LevelStats* Player::findLevelStats(const LevelInfo& key) const {
    const auto it = levelStats_.find(key);
    return it == levelStats_.end() ? nullptr : &it->second;
}

bool Player::canPlayLevel(const Value& levelInfo) const {
    const LevelInfo k = LevelInfo::from(levelInfo);
    const LevelInfo unlocked = LevelInfo::from(Value(unlockedLevel_));
    // Tuples compare season first, then chapter, then level. With chapter 2 level 3 unlocked in
    // the same season, 2.3 and 1.9 can be played and 2.4 cannot.
    auto order = [](const LevelInfo& l) { return std::tuple(l.seasonID, l.chapterID, l.levelID); };
    if (k.bonusID == 0) return order(k) <= order(unlocked);
    // Statistics are stored under the full key, bonus number included, so the bonus number is
    // cleared to find the main level's record. With 2.3 unlocked, the bonus level of 2.2 is open
    // at once, while that of 2.3 waits until 2.3 has been finished at least once.
    LevelInfo main = k;
    main.bonusID = 0;
    const LevelStats* played = findLevelStats(main);
    return order(main) < order(unlocked) || (played && played->numbersOfTimesFinished > 0);
}

void Player::setChapterLevelScene(const Value& levelInfo, int scene) {
    const LevelInfo k = LevelInfo::from(levelInfo);
    // Stores a new record built from the parsed key, not the table that was passed in, so later
    // changes to the caller's table do not reach the profile.
    currentLevel_ = k.toTable();
    sceneID = scene;
    const LevelStats* s = findLevelStats(k);
    // A copy of the count at the moment of selection: finishing the level afterwards changes
    // levelStats_ but not this table. A level without statistics counts as finished 0 times.
    shiftStats_ = Table::of({{"numbersOfTimesFinished", s ? s->numbersOfTimesFinished : 0}});
}

// Checks only that the value is a table. Its fields are read later, when LevelInfo::from parses
// the record in canPlayLevel or save.
core::TablePtr Player::levelRecord(const Value& v, const char* field) {
    if (!v.isTable()) throw core::Error(std::string("the player's ") + field + " should be a level record, got " + v.describe());
    return v.asTable();
}

// --- boosters and shop choices ---

std::int64_t Player::getBoostAmount(const Value& type) const {
    // A booster never set counts as 0, and asking for it adds no entry, so the save does not fill
    // up with types that were only looked at.
    const auto it = boosts_.find(keyText(type));
    return it == boosts_.end() ? 0 : it->second;
}

// Replaces the stored amount; a caller that wants to add has to read it with getBoostAmount first.
void Player::setBoostAmount(const Value& type, std::int64_t n) { boosts_[keyText(type)] = n; }

std::string Player::getUpgradeSelection(const Value& selectionId) const {
    const auto it = upgradeSelections_.find(keyText(selectionId));
    return it == upgradeSelections_.end() ? std::string() : it->second;
}

void Player::setUpgradeSelection(const std::string& selectionId, const std::string& suffix) { upgradeSelections_[selectionId] = suffix; }

// --- balances ---

void Player::change(std::int64_t& balance, std::int64_t delta, const char* what) {
    // The new balance is worked out before anything is stored. Removing 50 from 30 coins gives
    // -20, and the assertion reports "not enough coins: 30, changed by -50".
    const std::int64_t after = balance + delta;
    runtime().assertion(after >= 0, std::string("not enough ") + what + ": " + std::to_string(balance) + ", changed by " + std::to_string(delta));
    // Reached with a negative result only if the assertion returns; the balance then becomes 0, as
    // the 30 coins in the example would.
    balance = std::max<std::int64_t>(after, 0);
}

void Player::addCoins(std::int64_t n) { change(coins, n, "coins"); }
// A removal is a change by the negated amount, so both directions pass the same check and produce
// the same kind of message.
void Player::removeCoins(std::int64_t n) { change(coins, -n, "coins"); }
void Player::addDiamonds(std::int64_t n) { change(diamonds, n, "diamonds"); }
void Player::removeDiamonds(std::int64_t n) { change(diamonds, -n, "diamonds"); }
void Player::addDiamondsByInApp(std::int64_t n) { change(diamonds, n, "diamonds"); }
void Player::addSkillPoints(std::int64_t n) { change(skillPoints, n, "skill points"); }
void Player::removeSkillPoints(std::int64_t n) { change(skillPoints, -n, "skill points"); }
void Player::addStars(std::int64_t n) { change(stars, n, "stars"); }
// A present added waits to be noticed on the map.
void Player::addSmallPresent(std::int64_t n) {
    change(smallPresents_, n, "small presents");
    // Only a positive amount raises the flag; zero leaves it alone, and removing presents does not
    // lower it.
    if (n > 0) hasNewPresent = true;
}
void Player::addBigPresent(std::int64_t n) {
    change(bigPresents_, n, "big presents");
    if (n > 0) hasNewPresent = true;
}
void Player::removeSmallPresent(std::int64_t n) { change(smallPresents_, -n, "small presents"); }
void Player::removeBigPresent(std::int64_t n) { change(bigPresents_, -n, "big presents"); }
void Player::addDailyChallengeDone(std::int64_t n) { change(dailyChallengeDone_, n, "daily challenges done"); }

// --- endless clock ---

double Player::now() const { return profiles_ ? profiles_->clock().now() : 0; }

// A new profile has a ready time of 0, so a spin is due at once. This also holds without a store,
// where now() is 0 and 0 >= 0.
bool Player::endlessSpinReady() const { return now() >= endlessSpinReadyAt_; }

void Player::resetEndlessSpinTime() {
    // Counts from the present moment, not from the old ready time: with a period of 3600 seconds
    // and the clock at 1000, the next spin is due at 4600. Without a store the period comes from
    // the default settings.
    endlessSpinReadyAt_ = now() + (profiles_ ? profiles_->settings().endlessSpinPeriodSeconds : ProfileSettings{}.endlessSpinPeriodSeconds);
}

void Player::reduceEndlessSpinTime(double seconds) {
    // A NaN would make every comparison in endlessSpinReady false, so no spin would come due until
    // the next reset; an infinite value would wipe out the real time. Both are ignored. Taking 600
    // from a ready time of 4600 leaves 4000.
    if (std::isfinite(seconds)) endlessSpinReadyAt_ -= seconds;
}

// Once the ready time has passed the difference is negative, and the wait is given as 0.
double Player::timeToEndlessReset() const { return std::max(0.0, endlessSpinReadyAt_ - now()); }

void Player::resetEndlessLevels() {
    // An endless level is recognised by its key alone, level 10 with bonus number 1, in each
    // season and chapter. Main level 10, with bonus number 0, keeps its statistics.
    std::erase_if(levelStats_, [](const auto& entry) { return entry.first.levelID == 10 && entry.first.bonusID == 1; });
}

// --- persistence ---

void Player::attach(Profiles* profiles) {
    // Null detaches the player. The settings pointers handed on lead into the store, so the store
    // must outlive this link or be detached first. The clocks need no such step, because now()
    // reads profiles_ at each call.
    profiles_ = profiles;
    const ProfileSettings* settings = profiles ? &profiles->settings() : nullptr;
    dailyChallenges_.setSettings(settings);
    loginCalendar_.setSettings(settings);
}

bool Player::saveToDisk() {
    // Having no store is an error in the calling code and throws, while a write that fails is
    // reported through the returned false.
    if (!profiles_) throw core::Error("this player profile belongs to no profile store");
    return profiles_->save(*this);
}

void Player::changePlayer(const Value& slot) {
    if (!profiles_) throw core::Error("this player profile belongs to no profile store");
    // The slot arrives as a value from data, so checkedSlot turns it into a slot before the store
    // is asked to switch.
    profiles_->changePlayer(Profiles::checkedSlot(slot));
}

// Builds a new table from the current state. Each key written here has its counterpart in restore
// and must keep the same spelling. shiftStats_ is left out, since setChapterLevelScene makes it
// again for the level selected.
core::TablePtr Player::save() const {
    core::TablePtr t = Table::make();
    t->set("version", kSaveVersion);
    t->set("id", id);
    // Data can replace or edit the level records, so they are parsed and written out again; the
    // save then holds the fields of a LevelInfo and not whatever else the table carried.
    t->set("currentLevel", LevelInfo::from(currentLevel_).toTable());
    t->set("unlockedLevel", LevelInfo::from(unlockedLevel_).toTable());
    t->set("sceneID", sceneID);
    // Nil is saved by leaving the key out, which restore reads back as nil. The type is checked
    // because data can set this field, and restore would refuse a save holding anything but a
    // whole number.
    if (!currentEndlessChapter.isNil()) {
        if (!currentEndlessChapter.isInteger()) throw core::Error("the player's currentEndlessChapter should be a chapter number, got " + currentEndlessChapter.describe());
        t->set("currentEndlessChapter", currentEndlessChapter);
    }
    const std::pair<const char*, bool> flags[] = {{"seenIntroduction", seenIntroduction}, {"showHints", showHints}, {"hasNewPresent", hasNewPresent},
                                                  {"sawEndlessFeedback", sawEndlessFeedback}, {"skipAllStory", skipAllStory}};
    for (const auto& [key, on] : flags) t->set(key, on);
    const std::pair<const char*, std::int64_t> counts[] = {{"stars", stars},
                                                           {"coins", coins},
                                                           {"diamonds", diamonds},
                                                           {"skillPoints", skillPoints},
                                                           {"smallPresents", smallPresents_},
                                                           {"bigPresents", bigPresents_},
                                                           {"dailyChallengeDone", dailyChallengeDone_}};
    for (const auto& [key, n] : counts) t->set(key, whole(n));
    t->set("difficultyFrac", difficultyFrac);
    t->set("metaDifficultyFrac", metaDifficultyFrac);
    t->set("endlessSpinReadyAt", endlessSpinReadyAt_);

    core::TablePtr boosts = Table::make();
    for (const auto& [type, n] : boosts_) boosts->set(type, whole(n));
    t->set("boosts", boosts);
    core::TablePtr selections = Table::make();
    for (const auto& [sel, suffix] : upgradeSelections_) selections->set(sel, suffix);
    t->set("upgradeSelections", selections);
    core::TablePtr stats = Table::make();
    for (const auto& [key, s] : levelStats_) {
        // Key and statistics share one flat record, which restore parses twice, as LevelInfo and
        // as LevelStats. The statistics are copied in second and would overwrite a key field of
        // the same name, so the two must not share names.
        core::TablePtr record = key.toTable();
        s.toTable()->forEach([&](const Value& k, const Value& v) { record->set(k, v); });
        stats->append(record);
    }
    t->set("levelStats", stats);

    t->set("tutorialManager", tutorialManager_->save());
    t->set("achievementManager", achievementManager_->save());
    t->set("experienceManager", experienceManager_->save());
    t->set("heroAbilityManager", heroAbilityManager_->save());
    t->set("upgradeManager", upgradeManager_->save());
    t->set("hintManager", hintManager_->save());
    t->set("dailyChallenges", dailyChallenges_.save());
    t->set("loginCalendar", loginCalendar_.save());
    return t;
}

namespace {

// What every save this program writes holds: a save without one of them was not written by it
// (or lost its content), and is never taken for a fresh profile.
const char* const kRequiredKeys[] = {"version", "id", "currentLevel", "unlockedLevel", "coins", "diamonds"};
// Counts that cannot be negative.
const char* const kCountKeys[] = {"stars", "coins", "diamonds", "skillPoints", "smallPresents", "bigPresents", "dailyChallengeDone"};

// A level the save names: a level of the catalogue when the catalogue is there, and in any case
// one that can exist.
LevelInfo savedLevel(core::Runtime& rt, const core::TablePtr& t, const char* key) {
    // For currentLevel and unlockedLevel, restore has already made sure that the key is present.
    const core::TablePtr record = readTable(t, key);
    const LevelInfo info = LevelInfo::from(Value(record));
    // These limits hold whether or not a catalogue is loaded: season from 1, chapter and level
    // from 1 to 99, bonus number 0 or 1.
    const bool possible = info.seasonID >= 1 && info.chapterID >= 1 && info.chapterID <= 99 && info.levelID >= 1 && info.levelID <= 99 &&
                          info.bonusID >= 0 && info.bonusID <= 1;
    auto* catalogue = rt.global(keys::gameInfo).as<GameInfo>();
    // Without a catalogue, or with one that has no levels yet, the level cannot be looked up and
    // the limits above decide alone.
    const bool known = !catalogue || !catalogue->hasLevels() || catalogue->isValidLevel(info);
    if (!possible || !known) {
        // The message names the level in short form: chapter 3, level 10, bonus 1 reads "3.10b".
        throw core::Error("'" + std::string(key) + "' names level " + std::to_string(info.chapterID) + "." + std::to_string(info.levelID) +
                          (info.bonusID > 0 ? "b" : "") + ", which is not a level of the game");
    }
    return info;
}

}  // namespace

// Required keys, negative counts and the version are checked before any member changes. Later
// errors, such as a bad level or a manager refusing its part, come when some members already hold
// the new values, so after a throw the object is a mix of old and new and must not be taken for a
// loaded profile.
void Player::restore(const core::TablePtr& t) {
    for (const char* key : kRequiredKeys) {
        if (t->get(key).isNil()) throw core::Error("the save has no '" + std::string(key) + "'");
    }
    for (const char* key : kCountKeys) {
        // A count missing from the save reads as 0 and passes; coins and diamonds cannot be
        // missing here, as the loop above requires them.
        if (readWhole(t, key, 0) < 0) throw core::Error("'" + std::string(key) + "' cannot be negative, got " + t->get(key).describe());
    }
    const int version = readInt(t, "version", kSaveVersion);
    // With kSaveVersion at 1 this accepts version 1 alone. A higher number is refused because its
    // layout is not known here.
    if (version < 1 || version > kSaveVersion) throw core::Error("unknown save version " + std::to_string(version));
    id = readInt(t, "id", id);
    currentLevel_ = savedLevel(runtime(), t, "currentLevel").toTable();
    unlockedLevel_ = savedLevel(runtime(), t, "unlockedLevel").toTable();
    // From here on a missing optional key takes a fixed default instead of keeping the present
    // value, so nothing of the former state shows through. The defaults match the member
    // initialisers in the header, such as showHints being true.
    sceneID = readInt(t, "sceneID", 1);
    const Value endless = t->get("currentEndlessChapter");
    if (!endless.isNil() && !endless.isInteger()) throw core::Error("'currentEndlessChapter' should be a chapter number, got " + endless.describe());
    currentEndlessChapter = endless;
    seenIntroduction = readBool(t, "seenIntroduction", false);
    showHints = readBool(t, "showHints", true);
    hasNewPresent = readBool(t, "hasNewPresent", false);
    sawEndlessFeedback = readBool(t, "sawEndlessFeedback", false);
    skipAllStory = readBool(t, "skipAllStory", false);
    stars = readWhole(t, "stars", 0);
    coins = readWhole(t, "coins", 0);
    diamonds = readWhole(t, "diamonds", 0);
    skillPoints = readWhole(t, "skillPoints", 0);
    smallPresents_ = readWhole(t, "smallPresents", 0);
    bigPresents_ = readWhole(t, "bigPresents", 0);
    dailyChallengeDone_ = readWhole(t, "dailyChallengeDone", 0);
    difficultyFrac = readNumber(t, "difficultyFrac", 0);
    metaDifficultyFrac = readNumber(t, "metaDifficultyFrac", 0);
    endlessSpinReadyAt_ = readNumber(t, "endlessSpinReadyAt", 0);

    // Cleared even when the save has no such table; otherwise boosters of the earlier state would
    // remain. The shop choices and level statistics below follow the same pattern.
    boosts_.clear();
    if (const core::TablePtr boosts = readTable(t, "boosts")) {
        boosts->forEach([&](const Value& type, const Value& n) {
            if (!n.isInteger()) throw core::Error("the amount of booster " + type.describe() + " should be a whole number, got " + n.describe());
            boosts_[keyText(type)] = n.asInt();
        });
    }
    upgradeSelections_.clear();
    if (const core::TablePtr selections = readTable(t, "upgradeSelections")) {
        selections->forEach([&](const Value& sel, const Value& suffix) {
            if (!suffix.isString()) throw core::Error("the shop choice " + sel.describe() + " should be a text, got " + suffix.describe());
            upgradeSelections_[keyText(sel)] = suffix.asString();
        });
    }
    levelStats_.clear();
    if (const core::TablePtr stats = readTable(t, "levelStats")) {
        for (const Value& record : stats->array()) {
            if (!record.isTable()) throw core::Error("a level statistics record should be a table, got " + record.describe());
            // Two records for the same level do not add up: the later one replaces the earlier.
            levelStats_[LevelInfo::from(record)] = LevelStats::from(record.asTable());
        }
    }
    // Pairs each manager with the key save wrote it under; a name that differs would hand that
    // manager an empty table.
    const std::pair<const char*, ProfileManager*> managers[] = {
        {"tutorialManager", tutorialManager_.get()},   {"achievementManager", achievementManager_.get()}, {"experienceManager", experienceManager_.get()},
        {"heroAbilityManager", heroAbilityManager_.get()}, {"upgradeManager", upgradeManager_.get()},     {"hintManager", hintManager_.get()},
    };
    for (const auto& [key, manager] : managers) {
        const core::TablePtr part = readTable(t, key);
        try {
            // A part missing from the save becomes an empty table, so the manager still runs its
            // restore and is never passed null.
            manager->restore(part ? part : Table::make());
        } catch (const core::Error& e) {
            // The key is put in front, as in "hintManager: ...", because the manager's own message
            // need not say which part of the save is at fault.
            throw core::Error(std::string(key) + ": " + e.what());
        }
    }
    try {
        dailyChallenges_.restore(readTable(t, "dailyChallenges"));
    } catch (const core::Error& e) {
        throw core::Error(std::string("dailyChallenges: ") + e.what());
    }
    const core::TablePtr calendar = readTable(t, "loginCalendar");
    try {
        // An empty table resets the calendar: counter 0, no amounts and a next claim time of 0,
        // which makes the first day claimable at once.
        loginCalendar_.restore(calendar ? calendar : Table::make());
    } catch (const core::Error& e) {
        throw core::Error(std::string("loginCalendar: ") + e.what());
    }
}

// --- binding ---

namespace {

// A manager as data sees it: an object of the player's.
template <auto Manager>
Value managerOf(const Player& p) {
    // Takes the accessor as a template argument, so one function serves all six manager getters.
    // The value is made from the manager's address; the player keeps the ownership.
    return Value(&(p.*Manager)());
}

}  // namespace

// Both setters run the value through levelRecord first, so a wrong type throws and the record in
// place stays as it was.
void Player::setCurrentLevelFromData(const Value& v) { currentLevel_ = levelRecord(v, "currentLevel"); }
void Player::setUnlockedLevelFromData(const Value& v) { unlockedLevel_ = levelRecord(v, "unlockedLevel"); }

// The quoted names are what data uses, so changing one breaks the data that refers to it, while
// the C++ member behind it can be renamed freely.
void Player::bind(core::ClassBuilder<Player>& b) {
    using T = Player;
    b.field<&T::id>("id");
    b.field<&T::sceneID>("sceneID");
    b.field<&T::currentEndlessChapter>("currentEndlessChapter");
    b.field<&T::seenIntroduction>("seenIntroduction");
    b.field<&T::stars>("stars");
    b.field<&T::coins>("coins");
    b.field<&T::diamonds>("diamonds");
    b.field<&T::skillPoints>("skillPoints");
    b.field<&T::showHints>("showHints");
    b.field<&T::hasNewPresent>("hasNewPresent");
    b.field<&T::sawEndlessFeedback>("sawEndlessFeedback");
    b.field<&T::skipAllStory>("skipAllStory");
    b.field<&T::difficultyFrac>("difficultyFrac");
    b.field<&T::metaDifficultyFrac>("metaDifficultyFrac");
    // The level records are properties with a setter, so that assignments pass the table check;
    // shiftStats and the managers below are registered with a getter alone.
    b.property<&T::currentLevel, &T::setCurrentLevelFromData>("currentLevel");
    b.property<&T::unlockedLevel, &T::setUnlockedLevelFromData>("unlockedLevel");
    b.getter<&T::shiftStats>("shiftStats");
    b.getter<&managerOf<&T::tutorialManager>>("tutorialManager");
    b.getter<&managerOf<&T::achievementManager>>("achievementManager");
    b.getter<&managerOf<&T::experienceManager>>("experienceManager");
    b.getter<&managerOf<&T::heroAbilityManager>>("heroAbilityManager");
    b.getter<&managerOf<&T::upgradeManager>>("upgradeManager");
    b.getter<&managerOf<&T::hintManager>>("hintManager");

    b.method<&T::getLevelStats>("getLevelStats");
    b.method<&T::canPlayLevel>("canPlayLevel");
    b.method<&T::setChapterLevelScene>("setChapterLevelScene");
    b.method<&T::getBoostAmount>("getBoostAmount");
    b.method<&T::setBoostAmount>("setBoostAmount");
    b.method<&T::getUpgradeSelection>("getUpgradeSelection");
    b.method<&T::addCoins>("addCoins");
    b.method<&T::removeCoins>("removeCoins");
    b.method<&T::addDiamonds>("addDiamonds");
    b.method<&T::removeDiamonds>("removeDiamonds");
    b.method<&T::addDiamondsByInApp>("addDiamondsByInApp");
    b.method<&T::addSkillPoints>("addSkillPoints");
    b.method<&T::removeSkillPoints>("removeSkillPoints");
    b.method<&T::addStars>("addStars");
    b.method<&T::getSmallPresent>("getSmallPresent");
    b.method<&T::getBigPresent>("getBigPresent");
    b.method<&T::addSmallPresent>("addSmallPresent");
    b.method<&T::addBigPresent>("addBigPresent");
    b.method<&T::removeSmallPresent>("removeSmallPresent");
    b.method<&T::removeBigPresent>("removeBigPresent");
    b.method<&T::getDailyChallengeDone>("getDailyChallengeDone");
    b.method<&T::addDailyChallengeDone>("addDailyChallengeDone");
    // The daily challenges and the login calendar are not handed out as objects like the managers:
    // data calls them on the player itself, through the forwarding methods in the header.
    b.method<&T::getDailyChallengeDescription>("getDailyChallengeDescription");
    b.method<&T::getDailyChallengeValue>("getDailyChallengeValue");
    b.method<&T::getDailyChallengeProgress>("getDailyChallengeProgress");
    b.method<&T::changeDailyChallenge>("changeDailyChallenge");
    b.method<&T::checkResetTime>("checkResetTime");
    b.method<&T::getDailyChallengeMap>("getDailyChallengeMap");
    b.method<&T::setDailyChallengeMap>("setDailyChallengeMap");
    b.method<&T::startResetTime>("startResetTime");
    b.method<&T::getRemainingResetTime>("getRemainingResetTime");
    b.method<&T::setDailyWaitTime>("setDailyWaitTime");
    b.method<&T::startUpgradeWaiting>("startUpgradeWaiting");
    b.method<&T::canBeClaimed>("canBeClaimed");
    b.method<&T::getTimeToNextReward>("getTimeToNextReward");
    b.method<&T::initNewTimeToNextReward>("initNewTimeToNextReward");
    b.method<&T::getRewardCounter>("getRewardCounter");
    b.method<&T::addRewardCounter>("addRewardCounter");
    b.method<&T::getIntQuantity>("getIntQuantity");
    b.method<&T::addQuantity>("addQuantity");
    b.method<&T::endlessSpinReady>("endlessSpinReady");
    b.method<&T::resetEndlessSpinTime>("resetEndlessSpinTime");
    b.method<&T::reduceEndlessSpinTime>("reduceEndlessSpinTime");
    b.method<&T::timeToEndlessReset>("timeToEndlessReset");
    b.method<&T::resetEndlessLevels>("resetEndlessLevels");
    b.method<&T::saveToDisk>("saveToDisk");
    b.method<&T::changePlayer>("changePlayer");
}

}  // namespace atelier::host
