/*
 * Turns characters moving in and out of a rectangle into trigger calls on the level. While a level
 * is running, each active tick rebuilds the table of who is inside, keyed by name, and compares it
 * with the table kept in `charactersInside`. The differences go through the bound `fireTrigger`
 * operation, which calls the level for the named targets and, if asked, for the level itself.
 */
#include "game/areas/TriggerObject.hpp"

#include "core/Runtime.hpp"
#include "core/tableHelpers.hpp"
#include "game/areas/areaNames.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {

namespace n = areaNames;
using core::Str;
using core::Table;
using core::TablePtr;
using core::Value;

void TriggerObject::init(const TablePtr& setup) {
    SpriteExt::init(setup);
    if (!triggerPrefix.isString()) triggerPrefix = n::trigger;
    // Filled in only when nil, so an area that data created with `active` false stays off.
    if (active.isNil()) active = true;
    charactersInside = Table::make();
}

void TriggerObject::onTick(double dt) {
    tick(dt);
    // While the area is off, `charactersInside` stays as it was, so the first tick after switching
    // on reports the changes made in between.
    if (active.isFalse() || !host::Level::current(runtime())) return;
    watch();
}

bool TriggerObject::contains(double x, double y) const {
    const double dx = x - left;
    const double dy = y - top;
    // With `left` 100 and a width of 50, x = 100 is in and x = 150 is out, so areas side by side
    // share no point.
    return dx >= 0 && dx < width() && dy >= 0 && dy < height();
}

void TriggerObject::watch() {
    host::Level* lv = host::Level::current(runtime());
    const TablePtr before = charactersInside.isTable() ? charactersInside.asTable() : Table::make();
    const TablePtr now = Table::make();
    const TablePtr characters = lv->getCharacters();
    for (const Value& c : characters->array()) {
        auto* node = c.as<host::GameNode>();
        if (node && contains(node->position().x, node->position().y)) now->set(node->name(), c);
    }
    // Stored before anything fires, so a handler that asks for `getNumCharactersInside` gets the
    // new count.
    charactersInside = now;
    // Steps run in the characters' order; a character gone from the level leaves too.
    for (const auto& [key, c] : now->entries()) {
        // The character is compared as well as the name: another one under the same name fires
        // both an enter and a leave.
        if (before->get(key) != c) fire(n::onEnter, key, c);
    }
    for (const auto& [key, c] : before->entries()) {
        if (now->get(key) != c) fire(n::onLeave, key, c);
    }
    const bool wasEmpty = core::empty(before);
    const bool nowEmpty = core::empty(now);
    // When one character leaves in the tick another enters, both tables are filled and neither of
    // these two fires.
    if (wasEmpty && !nowEmpty) fire(n::onFirstEnter, Value(), Value());
    if (!wasEmpty && nowEmpty) fire(n::onLastLeave, Value(), Value());
}

void TriggerObject::fire(const Str& kind, const Value& characterName, const Value& character) {
    ops::fireAreaTrigger(*this, Value(kind), characterName, character);
}

Str TriggerObject::typeOf(const Str& kind) const {
    const std::string prefix = triggerPrefix.isString() ? triggerPrefix.asString() : runtime().toText(triggerPrefix);
    return Str(prefix + "_" + kind.str());
}

void TriggerObject::fireTrigger(const Value& kind, const Value& characterName, const Value& character) {
    if (!kind.isString()) throw core::Error("TriggerObject:fireTrigger: the kind must be a text, got " + kind.describe());
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const Value type(typeOf(kind.asStr()));
    const Value me(this);
    for (const Str& key : n::objectToTriggerKeys()) {
        const Value target = get(key);
        // A gap in the numbered keys is skipped, so `objectToTrigger3` works without the first
        // two.
        if (target.isNil()) continue;
        const TablePtr params = Table::of({{n::type, type},
                                           {n::name, target},
                                           {n::triggerObject, me},
                                           {n::characterName, characterName},
                                           {n::character, character}});
        lv->call(n::fireTrigger, {n::object, params});
    }
    if (fireToLevel.truthy()) {
        const TablePtr params = Table::of({{n::triggerObject, me}, {n::characterName, characterName}, {n::character, character}});
        lv->call(n::fireTrigger, {type, params});
    }
}

double TriggerObject::getNumCharactersInside() const {
    const TablePtr inside = charactersInside.asTable();
    return inside ? static_cast<double>(inside->entries().size()) : 0;
}

void TriggerObject::bind(core::ClassBuilder<TriggerObject>& b) {
    using T = TriggerObject;
    b.field<&T::left>("left");
    b.field<&T::top>("top");
    b.field<&T::triggerPrefix>("triggerPrefix");
    b.field<&T::active>("active");
    b.field<&T::fireToLevel>("fireToLevel");
    b.field<&T::charactersInside>("charactersInside");
    b.op(ops::fireAreaTrigger);
    b.method<&T::getNumCharactersInside>("getNumCharactersInside");
}

}  // namespace atelier::game
