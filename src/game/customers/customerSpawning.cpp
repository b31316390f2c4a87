/*
 * Turns a group spec into a finished setup table and builds the group from it in the level's
 * system layer. The setup first makes the bare members, then fills them one at a time from the
 * spec, their customer type and the default type, and last copies the spec's remaining keys onto
 * the group. The level holds the state shared between groups: the running group number and the
 * looks drawn for model customers. A failed check ends the setup with nothing, and no group is
 * created.
 */
#include "game/customers/customerSpawning.hpp"

#include <string>
#include <vector>

#include "core/Runtime.hpp"
#include "core/random.hpp"
#include "core/serialize.hpp"
#include "core/tableHelpers.hpp"
#include "game/customers/customerNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = customerNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Trigger bookkeeping and member data that never land on the group itself.
bool carriedOntoGroup(const Value& key) {
    // Keys that are not text, such as list positions, are carried over.
    if (!key.isString()) return true;
    // `customers` has to stay out: copying it would replace the finished member list on the setup
    // with the spec's raw one.
    for (const char* k : {"trigger", "triggers", "delay", "type", "defaultValues", "customers", "root", "params", "__deleted", "__cpp"}) {
        if (key.asString() == k) return false;
    }
    return true;
}

std::string number(std::int64_t i) { return std::to_string(i); }

// Null when the level has no table of customer types, so callers check before they look anything
// up.
TablePtr typesOf(const host::Level& level) { return level.get(n::characterTypes).asTable(); }

// The member list: from the group spec's `customers`, else `groupSize` members of `traits`.
bool makeMembers(core::Runtime& rt, const TablePtr& spec, std::vector<TablePtr>& members) {
    if (const TablePtr listed = spec->get(n::customers).asTable()) {
        for (const Value& entry : listed->array()) {
            // A bare type id is shorthand: "x" becomes {traits = "x"}.
            const Value member = entry.isString() ? Value(Table::of({{n::traits, entry}})) : entry;
            if (!member.isTable()) {
                rt.assertion(false, "A customer of a group must be a table or a customer type, got " + entry.describe());
                return false;
            }
            // Members are copied because filling them sets keys, which would otherwise land in the
            // spec's own entries.
            members.push_back(core::copy(member.asTable()));
        }
        return true;
    }
    // Only this form insists on a behaviour in the spec; listed members may bring their own.
    if (!spec->get(n::behaviourID).isString()) {
        rt.assertion(false, "Please set a behaviour for this customer group");
        return false;
    }
    // A missing size means one member and a negative one means none. An empty group is then turned
    // down in customerGroupSetup, which finds no first member.
    const std::int64_t size = std::max<std::int64_t>(0, spec->get(n::groupSize).asInt(1));
    const Value traits = spec->get(n::traits);
    const TablePtr list = traits.asTable();
    const auto count = list ? static_cast<std::int64_t>(list->length()) : 0;
    // With the types a, b, c and a size of 4 the members become b, c, a, b. The divisor is at
    // least 1, so an empty list causes no division by zero; its members simply get no type. When
    // `traits` is not a list, every member takes that same value.
    for (std::int64_t i = 1; i <= size; ++i) {
        // The list is used rotated by one: member i takes entry (i mod n) + 1.
        const Value id = list ? list->get(i % std::max<std::int64_t>(count, 1) + 1) : traits;
        members.push_back(Table::of({{n::traits, id}}));
    }
    return true;
}

// The look the next model customer of a type wears on this level: the last one drawn, else the type's.
TablePtr currentLook(host::Level& level, const Str& typeId, const TablePtr& type) {
    if (const TablePtr drawn = level.get(n::modelAppearances).asTable()) {
        if (const TablePtr look = drawn->get(typeId).asTable()) return look;
    }
    return type->get(n::defaultAppearances).asTable();
}

// Dresses the next model customer of the type. The draws are kept on the level, so the
// level's customer types (shared with story characters and every later read) stay as loaded.
void drawNextLook(host::Level& level, const Str& typeId, const TablePtr& type) {
    core::Runtime& rt = level.runtime();
    // The draw starts from a deep copy of the present look, so parts without alternatives carry
    // over and the type's own `defaultAppearances` is not written to.
    const TablePtr before = currentLook(level, typeId, type);
    const TablePtr look = before ? core::deepcopy(Value(before)).asTable() : Table::make();
    const std::pair<const Str*, const Str*> draws[] = {{&n::alternateAppearance, &n::appearance},
                                                       {&n::alternateDress, &n::dress},
                                                       {&n::alternateShoes, &n::shoes},
                                                       {&n::alternateHair, &n::hair}};
    for (const auto& [listKey, slot] : draws) {
        const TablePtr choices = type->get(*listKey).asTable();
        if (!choices || choices->length() == 0) continue;  // nothing to draw from: that part stays
        // List positions start at 1, hence the lower bound.
        const auto at = static_cast<std::int64_t>(core::random(rt, 1, static_cast<double>(choices->length())));
        look->set(*slot, choices->get(at));
    }
    TablePtr drawn = level.get(n::modelAppearances).asTable();
    if (!drawn) {
        drawn = Table::make();
        level.set(n::modelAppearances, drawn);
    }
    // Kept under the resolved type id, so a type and its male variant have separate looks.
    drawn->set(typeId, look);
}

Value genderTraitsThroughLevel(host::Level& level, int index, const TablePtr& member, const TablePtr& spec) {
    // A level may replace getGenderTraits. The replacement then decides, called with the level as
    // its first argument, and only its first result counts.
    if (core::FunctionPtr f = level.replacement(n::getGenderTraits)) {
        return core::first(level.runtime().call(f, {&level, index, member, spec}));
    }
    return getGenderTraits(level, index, member, spec);
}

// Fills one member; false after a failed check.
bool fillMember(host::Level& level, int index, const TablePtr& member, const TablePtr& spec, const std::string& groupNumber) {
    core::Runtime& rt = level.runtime();
    const Value traits = member->get(n::traits);
    if (!traits.isString()) {
        rt.assertion(false, "Customer #" + number(index) + " of a group has no customer type text: " + traits.describe());
        return false;
    }
    if (member->get(n::used_).truthy()) {
        rt.assertion(false, "Customer #" + number(index) + " ('" + traits.asString() + "') is listed twice in its group");
        return false;
    }
    member->set(n::used_, true);
    const TablePtr type = genderTraitsThroughLevel(level, index, member, spec).asTable();
    if (!type) {
        rt.assertion(false, "Could not find character traits type: '" + traits.asString() + "'");
        return false;
    }
    // The member's own keys, then the group spec's, then the type's: filled before the types merge in,
    // so that a type's or the default's order size does not hide the group spec's.
    if (member->get(n::name).isNil()) member->set(n::name, "Group " + groupNumber + ", Customer #" + number(index));
    for (const Str* key : {&n::orderProducts, &n::orderSize, &n::behaviourID}) {
        if (member->get(*key).isNil()) member->set(*key, spec->get(*key));
    }
    const TablePtr types = typesOf(level);
    const Str variant(traits.asString() + n::man.str());
    // The type table does not say which id it came from, so the id is found by comparing tables:
    // for "x" it is "xman" if that entry is the very table returned, else "x". This also covers a
    // replacement that returns a table of its own.
    const Str typeId = types && types->get(variant).asTable() == type ? variant : traits.asStr();
    const bool isModel = type->get(n::isModel).truthy();
    TablePtr wearing = type;
    // Only model types wear a drawn look; for others the type's table is merged as it is.
    if (const TablePtr look = currentLook(level, typeId, type); isModel && look) {
        // A one-level copy: the type itself is never changed.
        wearing = core::copy(type);
        wearing->set(n::defaultAppearances, look);
    }
    // The last argument keeps what the member already has. The type goes in before the default
    // type, so the default only fills gaps that the type leaves.
    core::copy_into(member, wearing, core::kAllLevels, false);
    if (const TablePtr fallback = types ? types->get(n::default_).asTable() : nullptr) core::copy_into(member, fallback, core::kAllLevels, false);
    // Drawn after this member is dressed, because the result is for the next one. The first model
    // customer of a type on a level thus wears the type's default look, and the second wears the
    // first draw.
    if (isModel) drawNextLook(level, typeId, type);
    return true;
}

}  // namespace

Value getGenderTraits(host::Level& level, int index, const TablePtr& member, const TablePtr& spec) {
    const TablePtr types = typesOf(level);
    const Value traits = member ? member->get(n::traits) : Value();
    if (!types || !traits.isString()) return {};
    const Value variant = types->get(Str(traits.asString() + n::man.str()));
    // Only an explicit false turns mixing off; a spec without the key allows it.
    const bool mixed = !(spec && spec->get(n::mixedGenders).isFalse());
    // For "x" with an "xman" entry, member 1 is "x", member 2 is "xman" and member 3 is either.
    // The random number is drawn only from the third member on, and only if the variant exists.
    if (mixed && variant.isTable() && (index == 2 || (index > 2 && core::random(level.runtime(), 1, 2) == 1))) return variant;
    return types->get(traits);
}

TablePtr customerGroupSetup(host::Level& level, const TablePtr& spec) {
    core::Runtime& rt = level.runtime();
    // The number is taken before any check, so a spec that fails still uses one up. The first
    // group gets 1.
    const std::int64_t id = level.get(n::customerGroupId).asInt(0) + 1;
    level.set(n::customerGroupId, static_cast<double>(id));
    const std::string groupNumber = number(id);
    const TablePtr setup = Table::of({{n::class_, n::CustomerGroup}, {n::name, "CustomerGroup " + groupNumber}, {n::quickBonus, true}});
    const TablePtr list = Table::make();
    setup->set(n::customers, list);

    std::vector<TablePtr> members;
    if (!makeMembers(rt, spec, members)) return nullptr;
    for (const TablePtr& m : members) {
        if (m->get(n::class_).isNil()) m->set(n::class_, n::Customer);
    }
    // Merged before the types are read, so members whose `traits` stand only in `defaultValues`
    // still get a type.
    if (const TablePtr defaults = spec->get(n::defaultValues).asTable()) {
        for (const TablePtr& m : members) core::copy_into(m, defaults, core::kAllLevels, true);
    }
    // An empty member list ends here too, which is what makes the later use of `members.front()`
    // valid.
    const Value firstTraits = members.empty() ? Value() : members.front()->get(n::traits);
    if (!firstTraits.isString()) {
        rt.assertion(false, "Could not create the customers with this data: " + core::serialize(rt, "meta", Value(spec), 0));
        return nullptr;
    }
    const TablePtr types = typesOf(level);
    // Checks just the first member, by its plain id; fillMember checks each member's type as it
    // reaches it.
    if (!types || !types->get(firstTraits).isTable()) {
        rt.assertion(false, "Customer type not found: '" + firstTraits.asString() + "'");
        return nullptr;
    }
    int index = 0;
    for (const TablePtr& m : members) {
        // The index goes up before the call, since getGenderTraits counts members from 1.
        if (!fillMember(level, ++index, m, spec, groupNumber)) return nullptr;
        list->append(m);
    }
    // The level's very first customer may think for a time of its own.
    if (const Value first = level.get(n::firstCustomerThinkTime); id == 1 && first.isNumber()) members.front()->set(n::thinkTime, first);

    setup->set(n::startMood, spec->get(n::startMood).isNil() ? Value(static_cast<double>(level.calcValueI(n::startMood))) : spec->get(n::startMood));
    // Runs after the group's own defaults are set, so the spec wins: `quickBonus` = false replaces
    // the true given above. Tables are deep-copied so that the group does not share them with the
    // spec.
    for (const auto& [key, value] : spec->entries()) {
        if (carriedOntoGroup(key)) setup->set(key, value.isTable() ? core::deepcopy(value) : value);
    }
    // Set after the spec's keys, so that none of them can replace the real member count.
    setup->set(n::size, static_cast<double>(members.size()));
    return setup;
}

Value spawnCustomerGroup(host::Level& level, const TablePtr& spec) {
    const TablePtr setup = spec ? customerGroupSetup(level, spec) : nullptr;
    if (!setup) return {};
    return Value(&level.systemLayer().newChild(setup));
}

}  // namespace atelier::game
