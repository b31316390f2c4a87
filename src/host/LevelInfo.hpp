#pragma once

#include <compare>

#include "core/Convert.hpp"
#include "core/Value.hpp"

namespace atelier::host {

// A level's identity, as the `LevelInfo` records of data hold it: season, chapter, level and
// bonus (0 for a main level, 1 for its bonus level).
struct LevelInfo {
    int seasonID = 0;
    int chapterID = 0;
    int levelID = 0;
    int bonusID = 0;  // a record without it is the main level

    // A record from data (a table or an object); a field it lacks is 0. Nothing else raises.
    static LevelInfo read(const core::Value& record);
    // The same, but a value that is no table raises an error naming it, and a field the
    // record lacks takes the first level's (season 2, chapter 1, level 1, bonus 0).
    static LevelInfo from(const core::Value& record);

    LevelInfo mainLevel() const { return {seasonID, chapterID, levelID, 0}; }
    core::TablePtr toTable() const;
    core::Value toValue() const;
    auto operator<=>(const LevelInfo&) const = default;
};

}  // namespace atelier::host

namespace atelier::core {
template <>
struct Convert<host::LevelInfo> {
    static host::LevelInfo from(const Value& v) { return host::LevelInfo::read(v); }
    static Value to(const host::LevelInfo& info) { return info.toValue(); }
};
}  // namespace atelier::core
