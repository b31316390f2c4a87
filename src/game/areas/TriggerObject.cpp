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
using core::Values;

void TriggerObject::init(const TablePtr& setup) {
    SpriteExt::init(setup);
    if (!triggerPrefix.isString()) triggerPrefix = Value("trigger");
    if (active.isNil()) active = Value(true);
    charactersInside = Value(Table::make());
}

void TriggerObject::onTick(double dt) {
    tick(dt);
    if (active.isFalse() || !host::Level::current(runtime())) return;
    watch();
}

bool TriggerObject::contains(double x, double y) const {
    const double dx = x - left;
    const double dy = y - top;
    return dx >= 0 && dx < width() && dy >= 0 && dy < height();
}

void TriggerObject::watch() {
    host::Level* lv = host::Level::current(runtime());
    const TablePtr before = charactersInside.isTable() ? charactersInside.asTable() : Table::make();
    const TablePtr now = Table::make();
    const TablePtr characters = lv->getCharacters();
    for (const Value& c : characters->array()) {
        auto* node = c.as<host::GameNode>();
        if (node && contains(node->position().x, node->position().y)) now->set(Value(node->name()), c);
    }
    charactersInside = Value(now);
    // Steps run in the characters' order; a character gone from the level leaves too.
    for (const auto& [key, c] : now->entries()) {
        if (before->get(key) != c) fire(n::onEnter, key, c);
    }
    for (const auto& [key, c] : before->entries()) {
        if (now->get(key) != c) fire(n::onLeave, key, c);
    }
    const bool wasEmpty = core::empty(before);
    const bool nowEmpty = core::empty(now);
    if (wasEmpty && !nowEmpty) fire(n::onFirstEnter, Value(), Value());
    if (!wasEmpty && nowEmpty) fire(n::onLastLeave, Value(), Value());
}

void TriggerObject::fire(const Str& kind, const Value& characterName, const Value& character) {
    core::callOp(*this, n::fireTrigger, &TriggerObject::fireTrigger, kind, characterName, character);
}

Str TriggerObject::typeOf(const Str& kind) const {
    const std::string prefix = triggerPrefix.isString() ? triggerPrefix.asString() : runtime().toText(triggerPrefix);
    return Str(prefix + "_" + kind.str());
}

void TriggerObject::fireTrigger(const Str& kind, const Value& characterName, const Value& character) {
    host::Level* lv = host::Level::current(runtime());
    if (!lv) return;
    const Value type(typeOf(kind));
    const Value me(this);
    for (const Str& key : n::objectToTriggerKeys()) {
        const Value target = get(key);
        if (target.isNil()) continue;
        const TablePtr params = Table::of({{Value(n::type), type},
                                           {Value(n::name), target},
                                           {Value(n::triggerObject), me},
                                           {Value(n::characterName), characterName},
                                           {Value(n::character), character}});
        lv->call(n::fireTrigger, {Value(n::object), Value(params)});
    }
    if (fireToLevel.truthy()) {
        const TablePtr params = Table::of(
            {{Value(n::triggerObject), me}, {Value(n::characterName), characterName}, {Value(n::character), character}});
        lv->call(n::fireTrigger, {type, Value(params)});
    }
}

double TriggerObject::getNumCharactersInside() const {
    const TablePtr inside = charactersInside.asTable();
    return inside ? static_cast<double>(inside->entries().size()) : 0;
}

void TriggerObject::bind(core::ClassBuilder<TriggerObject>& b) {
    using T = TriggerObject;
    b.field(n::left, &T::left);
    b.field(n::top, &T::top);
    b.field(n::triggerPrefix, &T::triggerPrefix);
    b.field(n::active, &T::active);
    b.field(n::fireToLevel, &T::fireToLevel);
    b.field(n::charactersInside, &T::charactersInside);
    b.rawMethod(n::fireTrigger, [](T& o, const Values& a) -> Values {
        const Value kind = core::arg(a, 0);
        if (!kind.isString()) throw core::Error("TriggerObject:fireTrigger: the kind must be a text, got " + kind.describe());
        o.fireTrigger(kind.asStr(), core::arg(a, 1), core::arg(a, 2));
        return {};
    });
    b.method(n::getNumCharactersInside, &T::getNumCharactersInside);
}

}  // namespace atelier::game
