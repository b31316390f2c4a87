/*
 * Converts level records between data and the `LevelInfo` struct. Both readers go through `field`
 * and differ in their fallbacks and in what they accept.
 */
#include "host/LevelInfo.hpp"

#include "core/Error.hpp"
#include "core/Object.hpp"
#include "core/Table.hpp"
#include "host/content/contentNames.hpp"

namespace atelier::host {
namespace {

// Looks in a table or an object; any other value, and any field that is not an integer, gives the
// fallback.
int field(const core::Value& record, const core::Str& key, int fallback) {
    const core::TablePtr& t = record.asTable();
    const core::Object* o = record.asObject();
    const core::Value x = t ? t->get(key) : o ? o->get(key) : core::Value();
    return x.isInteger() ? static_cast<int>(x.asInt()) : fallback;
}

}  // namespace

LevelInfo LevelInfo::read(const core::Value& record) {
    return {field(record, names::seasonID, 0), field(record, names::chapterID, 0), field(record, names::levelID, 0),
            field(record, names::bonusID, 0)};
}

LevelInfo LevelInfo::from(const core::Value& record) {
    // Stricter than `read`: an object raises here too, not just plain values.
    if (!record.isTable()) throw core::Error("a level record should be a table, got " + record.describe());
    return {field(record, names::seasonID, 2), field(record, names::chapterID, 1), field(record, names::levelID, 1),
            field(record, names::bonusID, 0)};
}

core::TablePtr LevelInfo::toTable() const {
    // All four fields are written, zeros included, so `from` reads the same level back and never
    // applies its defaults.
    return core::Table::of(
        {{names::seasonID, seasonID}, {names::chapterID, chapterID}, {names::levelID, levelID}, {names::bonusID, bonusID}});
}

core::Value LevelInfo::toValue() const { return core::Value(toTable()); }

}  // namespace atelier::host
