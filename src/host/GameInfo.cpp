/*
 * Answers questions about levels by reading the global table `seasonsChapters` as season, chapter,
 * level and then the main or bonus spec. Most questions go through `spec` or `entry`, which first
 * have the pending specs of that level filed and then look the chapter up. Only the last chapter
 * found is remembered, and it is checked against the tables' write counts before reuse, so answers
 * follow changes to the registry. Missing seasons, chapters or levels give null, nil, false or
 * zero rather than an error.
 */
#include "host/GameInfo.hpp"

#include "core/Runtime.hpp"
#include "host/content/contentNames.hpp"

namespace atelier::host {
namespace {

bool flag(const core::TablePtr& spec, const core::Str& key) { return spec && spec->get(key).truthy(); }

}  // namespace

void GameInfo::fileFirst(const PendingSpecs::Key& from, const PendingSpecs::Key& to) const {
    // The range is half-open and its keys run season, chapter, level. With no source set, the
    // registry is read as it stands.
    if (pending_) pending_->filePending(from, to);
}

core::TablePtr GameInfo::chapter(int season, int chapterNumber) const {
    // For season 2, chapter 1 this files from {2, 1, 0} up to {2, 2, 0}, so the whole chapter. The
    // chapter is widened before adding 1, so the largest int cannot overflow.
    fileFirst({season, chapterNumber, 0}, {season, std::int64_t{chapterNumber} + 1, 0});
    return filedChapter(season, chapterNumber);
}

// Files nothing itself: callers run `fileFirst` beforehand, with as narrow a range as their
// question needs.
core::TablePtr GameInfo::filedChapter(int season, int chapterNumber) const {
    const core::TablePtr registry = runtime().global(names::seasonsChapters).asTable();
    if (!registry) return nullptr;
    KeptChapter& k = kept_;
    // The registry's identity is compared as well as its write count, since a replacement table
    // could have the same count. Writes to the chapter itself need no check: the live table is
    // returned, not a copy.
    if (k.seasonNumber == season && k.chapterNumber == chapterNumber && k.registryWrites == registry->writes() && k.registry.lock() == registry) {
        const core::TablePtr s = k.season.lock();
        if (core::TablePtr c = k.chapter.lock(); s && c && k.seasonWrites == s->writes()) return c;
    }
    const core::TablePtr s = registry->get(season).asTable();
    core::TablePtr c = s ? s->get(chapterNumber).asTable() : nullptr;
    // Only a chapter that was found is kept; a missing one is looked up afresh each time.
    if (c) k = KeptChapter{registry, s, c, registry->writes(), s->writes(), season, chapterNumber};
    return c;
}

core::TablePtr GameInfo::entry(int season, int chapterNumber, int level) const {
    // Files just this level: level 3 of a chapter gives the range from 3 up to 4.
    fileFirst({season, chapterNumber, level}, {season, chapterNumber, std::int64_t{level} + 1});
    const core::TablePtr c = filedChapter(season, chapterNumber);
    return c ? c->get(level).asTable() : nullptr;
}

core::TablePtr GameInfo::spec(const LevelInfo& info) const {
    const core::TablePtr e = entry(info.seasonID, info.chapterID, info.levelID);
    if (!e) return nullptr;
    // Any positive bonus number selects the one bonus spec.
    return e->get(info.bonusID > 0 ? names::bonus : names::normal).asTable();
}

core::Value GameInfo::getLevelSpec(const LevelInfo& info) const { return core::Value(spec(info)); }

bool GameInfo::isEndlessLevel(const LevelInfo& info) const {
    if (info.bonusID <= 0) return false;
    const core::TablePtr e = entry(info.seasonID, info.chapterID, info.levelID);
    // The endless mark sits on the level's entry, beside the bonus spec and not inside it, and
    // counts only when that spec exists.
    return e && e->get(names::bonus).isTable() && e->get(names::endless).truthy();
}

bool GameInfo::isChallengeLevel(const LevelInfo& info) const {
    const core::TablePtr s = spec(info);
    return s && s->get(names::challenge).asBool() && !isEndlessLevel(info);
}

bool GameInfo::isTailorLevel(const LevelInfo& info) const { return flag(spec(info), names::tailor); }

bool GameInfo::isRewardLevel(const LevelInfo& info) const { return flag(spec(info), names::reward); }

bool GameInfo::hasChallengeLevel(const LevelInfo& info) const {
    // Works on a copy with the bonus set to 1, so main and bonus records of a level get the same
    // answer.
    LevelInfo bonus = info;
    bonus.bonusID = 1;
    return isChallengeLevel(bonus);
}

bool GameInfo::isValidLevel(const LevelInfo& info) const { return spec(info) != nullptr; }

bool GameInfo::hasLevels() const {
    const core::TablePtr registry = runtime().global(names::seasonsChapters).asTable();
    // Pending specs count as levels, so asking this files nothing.
    return (registry && !registry->empty()) || (pending_ && pending_->anyPending());
}

int GameInfo::totalLevelsInChapter(int season, int chapterNumber) const {
    const core::TablePtr c = chapter(season, chapterNumber);
    if (!c) return 0;
    int n = 0;
    c->forEach([&n](const core::Value&, const core::Value& e) {
        // A level with only a bonus spec does not count.
        if (e.isTable() && e.asTable()->get(names::normal).isTable()) ++n;
    });
    return n;
}

// With 10 and 12 main levels in chapters 1 and 2, level 4 of chapter 3 is number 26. When the
// season is not filed, the level's own number comes back.
int GameInfo::getLevelNumber(int season, int chapterNumber, int level) const {
    // Must come before the walk: chapters still pending have no key in the season's table and
    // would be missed.
    fileFirst({season, 1, 0}, {season, chapterNumber, 0});  // only the chapters before count
    const core::TablePtr registry = runtime().global(names::seasonsChapters).asTable();
    const core::TablePtr chapters = registry ? registry->get(season).asTable() : nullptr;
    int before = 0;
    if (chapters) {
        chapters->forEach([&](const core::Value& key, const core::Value&) {
            if (key.isInteger() && key.asInt() >= 1 && key.asInt() < chapterNumber) {
                before += totalLevelsInChapter(season, static_cast<int>(key.asInt()));
            }
        });
    }
    return before + level;
}

core::Value GameInfo::getLocationName(const LevelInfo& info, int scene) const {
    const core::TablePtr s = spec(info);
    const core::TablePtr sceneList = s ? s->get(names::scenes).asTable() : nullptr;
    const core::TablePtr entryTable = sceneList ? sceneList->get(scene).asTable() : nullptr;
    return entryTable ? entryTable->get(names::location) : core::Value();
}

int GameInfo::getDisplayLevelIdentifier(const LevelInfo& info) const {
    return getLevelNumber(info.seasonID, info.chapterID, info.levelID);
}

void GameInfo::bind(core::ClassBuilder<GameInfo>& b) {
    b.method<&GameInfo::getLevelSpec>("getLevelSpec");
    b.method<&GameInfo::isChallengeLevel>("isChallengeLevel");
    b.method<&GameInfo::isEndlessLevel>("isEndlessLevel");
    b.method<&GameInfo::isTailorLevel>("isTailorLevel");
    b.method<&GameInfo::isRewardLevel>("isRewardLevel");
    b.method<&GameInfo::hasChallengeLevel>("hasChallengeLevel");
    b.method<&GameInfo::isValidLevel>("isValidLevel");
    b.method<&GameInfo::totalLevelsInChapter>("totalLevelsInChapter");
    b.method<&GameInfo::getLevelNumber>("getLevelNumber");
    b.method<&GameInfo::getLocationName>("getLocationName");
    b.method<&GameInfo::getDisplayLevelIdentifier>("getDisplayLevelIdentifier");
}

}  // namespace atelier::host
