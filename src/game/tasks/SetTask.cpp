/*
 * Finds a target node and writes fields to it in two passes, first from the task's own
 * description, then from `values`. The second pass runs later, so a field given in both places
 * ends with the one from `values`. Each field goes through `checkWritableField` before it is set.
 */
#include "game/tasks/SetTask.hpp"

#include "core/ClassInfo.hpp"
#include "core/Runtime.hpp"
#include "core/expr/Expression.hpp"
#include "host/content/dataText.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

namespace {

// Keys that describe the task itself or its place in a tree; they never land on the node.
bool taskOwnKey(const Value& key) {
    static const core::Str* const kOwn[] = {&n::class_, &n::actor, &n::values, &n::tgt, &n::cppLink, &n::duration, &n::wait, &n::comment,
                                            &n::animationID, &n::debugInformation, &n::taskEnabled, &n::condition, &n::skippable};
    for (const core::Str* own : kOwn) {
        if (key == Value(*own)) return true;
    }
    return false;
}

// A key is one of the node's own settings when its class binds a setter for it or the node holds it.
bool ownSetting(const core::Object& node, const Value& key) {
    if (!key.isString()) return false;
    const core::ClassInfo* cls = node.classInfo();
    return (cls && cls->findSetter(key.asStr())) || !node.rawget(key.asStr()).isNil();
}

}  // namespace

void SetTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    // Kept because `start` has to walk the keys that were written in the description, which single
    // look-ups by name can't do.
    description_ = setup;
}

core::Value SetTask::start() {
    core::Runtime& rt = runtime();
    core::Object* target = resolveSprite(rt, get(n::tgt)).asObject();
    // A `tgt` that resolves to no object also falls back to the actor.
    if (!target) target = actor();
    if (!target) {
        rt.assertion(false, "Must provide a target to put values table on: '" + rt.toText(get(n::values)) + "' " + host::dataText(Value(description_)));
        return Value(false);
    }
    if (description_) {
        for (const auto& [key, value] : description_->entries()) {
            // Other keys are passed over silently here, whereas the fields of `values` need not
            // exist on the node beforehand.
            if (taskOwnKey(key) || !ownSetting(*target, key)) continue;
            checkWritableField(*this, *target, key);
            target->set(key.asStr(), value);
        }
    }
    const Value values = get(n::values);
    const core::TablePtr fields = values.isString() ? core::expr::tryParseAsTable(rt, values) : values.asTable();
    if (!fields) return Value(false);
    for (const auto& [key, value] : fields->entries()) {
        // Just these three are held back, so a `duration` inside `values` is not filtered out as
        // it is in the description.
        if (key == Value(n::class_) || key == Value(n::actor) || key == Value(n::cppLink)) continue;
        checkWritableField(*this, *target, key);
        target->set(key.asStr(), value);
    }
    return Value(false);
}

}  // namespace atelier::game
