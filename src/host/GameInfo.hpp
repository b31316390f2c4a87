#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/Bind.hpp"
#include "core/Object.hpp"
#include "host/LevelInfo.hpp"

namespace atelier::host {

// Level specs the catalogue knows of but has not filed yet: each is filed when it is first asked about.
class PendingSpecs {
public:
    using Key = std::array<std::int64_t, 3>;  // season, chapter, level
    virtual ~PendingSpecs() = default;
    virtual bool anyPending() const = 0;
    // Files what is pending for the levels from `from` up to, not including, `to`.
    virtual void filePending(const Key& from, const Key& to) = 0;
};

// The level catalogue `gameInfo`: every answer about levels, read from the specs filed in
// `seasonsChapters`.
class GameInfo : public core::Object {
public:
    using core::Object::Object;

    // The filed spec, or nil.
    core::Value getLevelSpec(const LevelInfo& info) const;
    bool isChallengeLevel(const LevelInfo& info) const;
    bool isEndlessLevel(const LevelInfo& info) const;
    bool isTailorLevel(const LevelInfo& info) const;
    bool isRewardLevel(const LevelInfo& info) const;
    // Whether a challenge level follows this main level (the endless level does not count).
    bool hasChallengeLevel(const LevelInfo& info) const;
    bool isValidLevel(const LevelInfo& info) const;
    // Whether any level was filed: before the catalogue loads, nothing is known about levels.
    bool hasLevels() const;
    int totalLevelsInChapter(int season, int chapter) const;
    // The main level's running number over all chapters of its season, from 1.
    int getLevelNumber(int season, int chapter, int level) const;
    // The location of the level's scene (from 1), or nil.
    core::Value getLocationName(const LevelInfo& info, int scene) const;
    // What the HUD shows for a level: the running number of its main level.
    int getDisplayLevelIdentifier(const LevelInfo& info) const;

    // Where the specs not filed yet come from; null once every spec is filed.
    void setPending(PendingSpecs* pending) { pending_ = pending; }

    static void bind(core::ClassBuilder<GameInfo>& b);

private:
    // seasonsChapters[season][chapter][level], or null.
    core::TablePtr entry(int season, int chapter, int level) const;
    core::TablePtr chapter(int season, int chapter) const;
    core::TablePtr filedChapter(int season, int chapter) const;
    core::TablePtr spec(const LevelInfo& info) const;
    void fileFirst(const PendingSpecs::Key& from, const PendingSpecs::Key& to) const;

    PendingSpecs* pending_ = nullptr;
    // The chapter `filedChapter` found last, with the tables it was read through, kept while
    // neither of them has changed: a caller asks about one level several times in a row. Held
    // weakly, so that keeping it keeps no table.
    struct KeptChapter {
        std::weak_ptr<core::Table> registry;
        std::weak_ptr<core::Table> season;
        std::weak_ptr<core::Table> chapter;
        std::uint64_t registryWrites = 0;
        std::uint64_t seasonWrites = 0;
        int seasonNumber = 0;
        int chapterNumber = 0;
    };
    mutable KeptChapter kept_;
};

}  // namespace atelier::host
