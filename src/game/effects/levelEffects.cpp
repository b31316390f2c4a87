/*
 * Fills the global `effects` table with named effects that level data can activate to change the
 * level description or the running level. An effect's `activate` logs its arguments and runs a C++
 * body. Product and object effects pass a change function to a fan-out operation, which splits
 * lists of targets and keys into single changes; other bodies edit their target directly. The
 * fan-outs sit in the same table and are looked up at each use, so an entry replaced there takes
 * effect at once. Targets that cannot be found are mostly skipped silently.
 */
#include "game/effects/levelEffects.hpp"

#include <functional>
#include <string>
#include <vector>

#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/effects/effectNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"

namespace atelier::game {

namespace n = effectNames;
using core::Table;
using core::TablePtr;
using core::Value;
using core::Values;

namespace {

// A list up to its first gap, or the one value it is.
std::vector<Value> items(const Value& v) {
    // A list of a, nil, c gives only a, and an empty table gives nothing. A nil value is not a
    // table, so it gives one nil item and the caller's loop still runs once.
    std::vector<Value> out;
    if (const TablePtr& t = v.asTable()) {
        for (std::int64_t i = 1;; ++i) {
            Value e = t->get(i);
            if (e.isNil()) break;
            out.push_back(std::move(e));
        }
    } else {
        out.push_back(v);
    }
    return out;
}

// A field of a table, or of an object by name.
Value read(const Value& target, const Value& key) {
    if (const TablePtr& t = target.asTable()) return t->get(key);
    core::Object* o = target.asObject();
    return o && key.isString() ? o->get(key.asStr()) : Value();
}

// The counterpart of `read`: tables take the key as it is, objects only a string key, and for
// other targets nothing happens.
void write(const Value& target, const Value& key, Value v) {
    if (const TablePtr& t = target.asTable()) {
        t->set(key, std::move(v));
    } else if (core::Object* o = target.asObject(); o && key.isString()) {
        o->set(key.asStr(), std::move(v));
    }
}

// Adds to or multiplies a number in place; anything but a number is left alone.
void combine(const Value& target, const Value& key, const Value& by, bool multiply) {
    const Value had = read(target, key);
    // A missing key reads as nil and so stays missing; it is not started from 0. With 3 held and 2
    // given, adding stores 5 and multiplying stores 6.
    if (!had.isNumber() || !by.isNumber()) return;
    write(target, key, multiply ? had.asNumber() * by.asNumber() : had.asNumber() + by.asNumber());
}

// Looks up `levelDesc` at every call, so an effect works on the description in force when it is
// activated. Null means there is no description or no such table in it, and the callers then do
// nothing.
TablePtr descPart(core::Runtime& rt, const core::Name& key) {
    const TablePtr desc = rt.global(n::levelDesc).asTable();
    return desc ? desc->get(key).asTable() : nullptr;
}

// Makes the argument text for the log: arguments are parted by spaces and lists are put in braces,
// so a list of a and b followed by c reads {a,b} c.
std::string shown(core::Runtime& rt, const Values& args) {
    std::string out;
    for (const Value& a : args) {
        std::string one;
        if (a.isTable()) {
            for (const Value& item : items(a)) one += (one.empty() ? "" : ",") + rt.toText(item);
            one = "{" + one + "}";
        } else {
            one = rt.toText(a);
        }
        out += (out.empty() ? "" : " ") + one;
    }
    return out;
}

using Change = std::function<void(const Value& target, const Value& key, const Value& v)>;

// Wraps a C++ change as a callable value, because the fan-outs reach their first argument through
// `rt.call` and may themselves be replaced by data.
Value changeFn(const char* name, Change change) {
    return Value(core::makeFunction(core::Str(name), [change = std::move(change)](const Values& a) -> Values {
        change(core::arg(a, 0), core::arg(a, 1), core::arg(a, 2));
        return {};
    }));
}

// The fan-out operation as the registry holds it now, so data may replace it.
Value fanOut(core::Runtime& rt, const core::Name& name) {
    const TablePtr effects = rt.global(n::effects).asTable();
    return effects ? effects->get(name) : Value();
}

// An effect: a table whose `activate` takes the table itself, then the arguments.
void define(core::Runtime& rt, const TablePtr& effects, const char* name, std::function<Values(core::Runtime&, const Values&)> body) {
    const core::Str effect(name);
    const Value activate(core::makeFunction(n::activate, [&rt, effect, body = std::move(body)](const Values& a) -> Values {
        // Drops the effect's own table, so that index 0 in a body is the first real argument. The
        // check for an empty list keeps the start from going past the end.
        const Values args(a.empty() ? a.begin() : a.begin() + 1, a.end());
        host::levelLog(rt, "effect", effect.view(), shown(rt, args));
        return body(rt, args);
    }));
    effects->set(effect, Value(Table::of({{n::activate, activate}})));
}

// products, keys, v: each product's entry of `levelDesc.productSettings` is changed.
void defineProductEffect(core::Runtime& rt, const TablePtr& effects, const char* name, const Change& change) {
    // The fan-out hands over a product's id, and this step swaps it for the product's settings
    // before the change runs. For products cake and tea, key price and value 2, it is called
    // twice, once per product; an id without a settings table is passed over.
    const Value onEntry = changeFn(name, [&rt, change](const Value& product, const Value& key, const Value& v) {
        const TablePtr settings = descPart(rt, n::productSettings);
        const Value entry = settings ? settings->get(product) : Value();
        if (entry.isTable()) change(entry, key, v);
    });
    define(rt, effects, name, [onEntry](core::Runtime& r, const Values& a) -> Values {
        r.call(fanOut(r, n::modify), {onEntry, core::arg(a, 0), core::arg(a, 1), core::arg(a, 2)});
        return {};
    });
}

// names, keys, v: each named object of the level is changed.
void defineObjectEffect(core::Runtime& rt, const TablePtr& effects, const char* name, const Value& change) {
    // Hands back what the fan-out returns, so `activate` gives false for a single name that is not
    // found, but nothing for a list of names.
    define(rt, effects, name, [change](core::Runtime& r, const Values& a) -> Values {
        return r.call(fanOut(r, n::modifyLevelObjects), {change, core::arg(a, 0), core::arg(a, 1), core::arg(a, 2)});
    });
}

void installFanOut(core::Runtime& rt, const TablePtr& effects) {
    // Arguments are the function, targets, keys and value; two targets and three keys make six
    // calls. A table given as target is read as a list of targets, so a single table to be changed
    // belongs in `modifyObject`, which passes its target on whole.
    effects->set(n::modify, Value(core::makeFunction(n::modify, [&rt](const Values& a) -> Values {
                     for (const Value& target : items(core::arg(a, 1))) {
                         for (const Value& key : items(core::arg(a, 2))) rt.call(core::arg(a, 0), {target, key, core::arg(a, 3)});
                     }
                     return {};
                 })));
    effects->set(n::modifyObject, Value(core::makeFunction(n::modifyObject, [&rt](const Values& a) -> Values {
                     for (const Value& key : items(core::arg(a, 2))) rt.call(core::arg(a, 0), {core::arg(a, 1), key, core::arg(a, 3)});
                     return {};
                 })));
    effects->set(n::modifyLevelObject, Value(core::makeFunction(n::modifyLevelObject, [&rt](const Values& a) -> Values {
                     host::Level* level = host::Level::current(rt);
                     const Value name = core::arg(a, 1);
                     host::GameNode* found = level && name.isString() ? level->findChild(name.asString()) : nullptr;
                     // False tells the caller that there is no current level, that the name is no
                     // string, or that the level has no such child. A found object returns no
                     // value.
                     if (!found) return {false};
                     rt.call(fanOut(rt, n::modifyObject), {core::arg(a, 0), Value(found), core::arg(a, 2), core::arg(a, 3)});
                     return {};
                 })));
    effects->set(n::modifyLevelObjects, Value(core::makeFunction(n::modifyLevelObjects, [&rt](const Values& a) -> Values {
                     const Value names = core::arg(a, 1);
                     // A single name passes its arguments and result straight through. In a list,
                     // a name that is not found does not stop the ones after it, and its false is
                     // dropped.
                     if (!names.isTable()) return rt.call(fanOut(rt, n::modifyLevelObject), a);
                     for (const Value& name : items(names)) {
                         rt.call(fanOut(rt, n::modifyLevelObject), {core::arg(a, 0), name, core::arg(a, 2), core::arg(a, 3)});
                     }
                     return {};
                 })));
}

void installEffects(core::Runtime& rt, const TablePtr& effects) {
    define(rt, effects, "ValueModify", [](core::Runtime& r, const Values& a) -> Values {
        if (const TablePtr values = descPart(r, n::values)) values->set(core::arg(a, 0), core::arg(a, 1));
        return {};
    });
    define(rt, effects, "MoodIncrease", [](core::Runtime& r, const Values&) -> Values {
        // Sets the value to 4 outright, whatever it was, so activating it again changes nothing
        // further.
        if (const TablePtr values = descPart(r, n::values)) values->set(n::startMood, 4);
        return {};
    });
    define(rt, effects, "AllProductSettingAdd", [](core::Runtime& r, const Values& a) -> Values {
        const TablePtr settings = descPart(r, n::productSettings);
        if (!settings) return {};
        for (const Value& key : items(core::arg(a, 0))) {
            // Goes over the products directly instead of through `modify`, as there is no list of
            // ids to split. Only the entries are changed, not the table being walked, and products
            // without the key are left as they are.
            settings->forEach([&](const Value&, const Value& entry) {
                if (entry.isTable() && !read(entry, key).isNil()) combine(entry, key, core::arg(a, 1), false);
            });
        }
        return {};
    });
    defineProductEffect(rt, effects, "ProductSettingAdd", [](const Value& entry, const Value& key, const Value& v) {
        if (!read(entry, key).isNil()) combine(entry, key, v, false);
    });
    // Unlike the adding and multiplying effects, this one also creates a key the entry lacks, and
    // takes values of other types than numbers.
    defineProductEffect(rt, effects, "ProductSettingModify", [](const Value& entry, const Value& key, const Value& v) { write(entry, key, v); });
    defineProductEffect(rt, effects, "ProductSettingMultiply", [](const Value& entry, const Value& key, const Value& v) {
        if (!read(entry, key).isNil()) combine(entry, key, v, true);
    });
    // Takes ids, step, key and value and writes `customerBehaviours[id][step][key]`. Only the ids
    // may be a list; an unknown id or step is skipped, not created.
    define(rt, effects, "BehaviorValueModify", [](core::Runtime& r, const Values& a) -> Values {
        const TablePtr behaviours = descPart(r, n::customerBehaviours);
        if (!behaviours) return {};
        for (const Value& id : items(core::arg(a, 0))) {
            const Value step = read(behaviours->get(id), core::arg(a, 1));
            if (step.isTable()) write(step, core::arg(a, 2), core::arg(a, 3));
        }
        return {};
    });
    defineObjectEffect(rt, effects, "ObjectValueAdd", changeFn("objectAdd", [](const Value& t, const Value& k, const Value& v) {
                           if (!read(t, k).isNil()) combine(t, k, v, false);
                       }));
    defineObjectEffect(rt, effects, "ObjectValueModify", changeFn("objectModify", [](const Value& t, const Value& k, const Value& v) { write(t, k, v); }));
    // Tests for a truthy value where the adding effect tests for nil, so a field holding false is
    // passed over here at once.
    defineObjectEffect(rt, effects, "ObjectValueMultiply", changeFn("objectMultiply", [](const Value& t, const Value& k, const Value& v) {
                           if (read(t, k).truthy()) combine(t, k, v, true);
                       }));
    define(rt, effects, "MouseShowMultiply", [](core::Runtime& r, const Values& a) -> Values {
        host::Level* level = host::Level::current(r);
        const Value mouse = level ? level->get(n::mouse) : Value();
        // Changes the mouse of the running level, so it does nothing without one. Repeated use
        // compounds: 1.5 twice makes the time 2.25 times as long.
        if (mouse.asObject()) combine(mouse, Value(n::mouseShowTime), core::arg(a, 0), true);
        return {};
    });
    define(rt, effects, "HelperEnable", [](core::Runtime& r, const Values& a) -> Values {
        host::Level* level = host::Level::current(r);
        if (!level) return {};
        const Value id = core::arg(a, 0);
        const Value helper = core::askIfBound(level, n::resolveActor, {id});
        core::Object* found = helper.asObject();
        // An answer equal to the id means the level resolved nothing new, so it is treated like no
        // helper at all.
        if (!found || helper == id) return {};
        // Set before `onLevelInitialized` is called, so that the helper's handler already finds
        // itself active.
        found->set(n::stationaryActive, true);
        core::callIfBound(found, n::onLevelInitialized);
        return {};
    });
}

}  // namespace

void registerEffects(core::Runtime& rt) {
    // An `effects` table that is already there is kept with its other entries, but entries under
    // the names installed here are overwritten. A replacement for one of them therefore has to be
    // set after this call.
    if (!rt.global(n::effects).isTable()) rt.setGlobal(n::effects, Value(Table::make()));
    const TablePtr effects = rt.global(n::effects).asTable();
    installFanOut(rt, effects);
    installEffects(rt, effects);
}

}  // namespace atelier::game
