/*
 * Changes a level's description by what the player has bought. The entry point walks the chapter's
 * upgrades and then the abilities, and for each one bought applies the changes of level 1 up to
 * the level reached. A change either calls a registered effect function or rewrites one entry of
 * the description's values in place. Because later changes start from the results of earlier ones,
 * order matters: 10 plus 5 and then times 2 is 30, the other way round 25. An error stops the
 * walk, and changes made before it stay.
 */
#include "host/profile/boughtEffects.hpp"

#include <string>

#include "core/Error.hpp"
#include "core/valueHelpers.hpp"
#include "host/level/levelLog.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/UpgradeManager.hpp"
#include "host/profile/profileNames.hpp"

namespace atelier::host {

namespace n = profileNames;
using core::TablePtr;
using core::Value;

namespace {

// Every number of a value by difficulty (a list, whose entries may be lists by meta difficulty).
Value changed(const Value& v, bool multiply, double by) {
    // Nested lists keep their shape: 10 and an inner list 20, 30, all times 2, become 20 and an
    // inner list 40, 60.
    if (v.isNumber()) return Value(multiply ? v.asNumber() * by : v.asNumber() + by);
    const TablePtr& list = v.asTable();
    // A value that is neither number nor table, such as text, is handed back as it is.
    if (!list) return v;
    // Builds a new table instead of writing into the old one, so others that hold the old list do
    // not see the change.
    TablePtr out = core::Table::make();
    for (const auto& [k, e] : list->entries()) out->set(k, changed(e, multiply, by));
    return Value(out);
}

void applyChange(core::Runtime& rt, const TablePtr& desc, const Value& change, const std::string& who) {
    const TablePtr c = change.asTable();
    if (!c) throw core::Error(who + ": a change should be a table, got " + change.describe());
    const Value effect = c->get(n::effect);
    // A named effect wins: any value, add or multiply in the same change is not looked at.
    if (effect.isString()) {
        const TablePtr effects = rt.global(n::effects).asTable();
        const TablePtr entry = effects ? effects->get(effect).asTable() : nullptr;
        if (!entry || !entry->get(n::activate).isFunction()) throw core::Error(who + ": no effect '" + effect.asString() + "'");
        // The registry entry itself is the first argument, as in a method call, and the listed
        // args follow it.
        core::Values args{Value(entry)};
        if (const TablePtr given = c->get(n::args).asTable()) {
            for (const Value& a : given->array()) args.push_back(a);
        }
        rt.call(entry->get(n::activate), args);
        return;
    }
    const Value key = c->get(n::value);
    const Value add = c->get(n::add);
    const Value multiply = c->get(n::multiply);
    // The two tests are equal when both add and multiply are numbers or neither is, so exactly one
    // must be given.
    if (!key.isString() || (add.isNumber() == multiply.isNumber())) {
        throw core::Error(who + ": a change should name an effect, or a value with add or multiply, got " + change.describe());
    }
    const TablePtr values = desc->get(n::values).asTable();
    // Only values the level already has can be changed; a misspelt key raises an error instead of
    // adding a new entry.
    if (!values || values->get(key).isNil()) throw core::Error(who + ": the level has no value '" + key.asString() + "'");
    const bool times = multiply.isNumber();
    const double by = times ? multiply.asNumber() : add.asNumber();
    values->set(key, changed(values->get(key), times, by));
    levelLog(rt, "effect", "bought", who + " " + key.asString() + (times ? " times " : " plus ") + core::numberToString(by));
}

// The changes of levels 1 to `level` of a record's `effects`.
void applyLevels(core::Runtime& rt, const TablePtr& desc, const TablePtr& record, int level, const std::string& who) {
    const TablePtr effects = record ? record->get(n::effects).asTable() : nullptr;
    if (!effects) return;
    // Levels add up: an upgrade at level 3 applies the changes of levels 1, 2 and 3. A level
    // without changes is skipped, not an error.
    for (int k = 1; k <= level; ++k) {
        const Value changes = effects->get(k);
        if (changes.isNil()) continue;
        const TablePtr list = changes.asTable();
        if (!list) throw core::Error(who + ": the changes of level " + std::to_string(k) + " should be a list, got " + changes.describe());
        for (const Value& change : list->array()) applyChange(rt, desc, change, who + " level " + std::to_string(k));
    }
}

}  // namespace

void applyBoughtEffects(core::Runtime& rt, const TablePtr& desc, const LevelInfo& level) {
    auto* player = rt.global(n::player).as<Player>();
    if (!player || !desc) return;
    const UpgradeManager& upgrades = player->upgradeManager();
    const int chapter = level.chapterID;
    const int count = upgrades.upgradeCount(chapter);
    // Bounded by the shop data, so a stored level beyond the listed upgrades has no effect. `i`
    // counts from 1 for the messages, and the lookups below take it less one.
    for (int i = 1; i <= count; ++i) {
        const int bought = upgrades.getUpgradeLevel(chapter - 1, i - 1);
        if (bought <= 0) continue;
        const std::string who = "upgrade ch" + std::to_string(chapter) + "u" + std::to_string(i);
        applyLevels(rt, desc, upgrades.getUpgrade(chapter - 1, i - 1).asTable(), bought, who);
    }
    const TablePtr abilities = rt.global(n::heroAbilities).asTable();
    if (!abilities) return;
    for (const Value& entry : abilities->array()) {
        const TablePtr ability = entry.asTable();
        const Value id = ability ? ability->get(n::id) : Value();
        // An ability entry without a text id is passed over silently, unlike a bad change, which
        // raises.
        if (!id.isString()) continue;
        const int bought = player->heroAbilityManager().getAbilityLevel(id);
        if (bought > 0) applyLevels(rt, desc, ability, bought, "ability " + id.asString());
    }
}

}  // namespace atelier::host
