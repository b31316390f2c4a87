/*
 * Reads lists of object names and swaps members of level objects in a way that can be undone. The
 * caller owns the `replaced` list, which replaceMember fills and restoreMembers empties.
 */
#include "game/events/objectEventSupport.hpp"

#include "core/Error.hpp"
#include "core/Function.hpp"

namespace atelier::game {
using core::Value;

void requireNameList(const Value& list, const std::string& eventClass, const std::string& key) {
    if (list.isNil()) return;
    const core::TablePtr t = list.asTable();
    bool good = t != nullptr;
    // Looks at the list part only; entries under other keys are not checked.
    for (const Value& v : t ? t->array() : std::vector<Value>{}) good = good && v.isString();
    if (!good) throw core::Error(eventClass + ": " + key + " must be a list of object names, got " + list.describe());
}

std::vector<core::Str> nameList(const Value& list) {
    std::vector<core::Str> out;
    if (const core::TablePtr t = list.asTable()) {
        for (const Value& v : t->array()) {
            if (v.isString()) out.push_back(v.asStr());
        }
    }
    return out;
}

core::TablePtr objectList(const std::vector<core::ObjectRef>& objects) {
    core::TablePtr t = core::Table::make();
    for (const core::ObjectRef& ref : objects) {
        if (core::Object* o = ref.get()) t->append(Value(o));
    }
    return t;
}

void replaceMember(std::vector<ReplacedMember>& replaced, core::Object& object, const core::Str& name, core::FunctionPtr fn) {
    // The old member is saved before `set` overwrites it.
    replaced.push_back(ReplacedMember{object.ref(), name, core::saveMember(object, name)});
    object.set(name, Value(std::move(fn)));
}

void restoreMembers(std::vector<ReplacedMember>& replaced) {
    // Reverse order matters when one member was replaced twice: the second entry saved the first
    // replacement, so the original has to be put back last. Objects that are gone are skipped.
    for (auto it = replaced.rbegin(); it != replaced.rend(); ++it) {
        if (core::Object* o = it->object.get()) core::restoreMember(*o, it->name, it->saved);
    }
    replaced.clear();
}

}  // namespace atelier::game
