/*
 * Helpers for tasks that move things or write fields on them: easing a fraction, finding where a
 * target stands, and refusing bad data. A target's name is resolved through the current level. The
 * refusals all go through one function, which throws, so a task that gets past a check can rely on
 * it.
 */
#include "game/tasks/stagingHelpers.hpp"

#include "core/ClassInfo.hpp"
#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "game/tasks/TaskSystem.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/dataText.hpp"
#include "host/level/Level.hpp"
#include "host/story/SceneAnimations.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TasksAnimation.hpp"
#include "host/tasks/taskHelpers.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

// With t = 0.25, "easeIn" gives 0.0625, "easeOut" 0.4375 and "easeInOut" 0.15625. The curves meet
// at 0 and 1; t is not clamped here, and an unknown name leaves it as it is.
double easeFraction(core::Runtime& rt, const Value& ease, double t, bool callableAllowed) {
    if (ease.isString()) {
        const std::string& name = ease.asString();
        if (name == "easeIn") return t * t;
        if (name == "easeOut") return 1 - (t - 1) * (t - 1);
        if (name == "easeInOut") return t * t * (3 - 2 * t);
        return t;
    }
    if (callableAllowed && core::isCallable(ease)) {
        const Value f = core::first(rt.call(ease, {t}));
        // An answer that is not a number falls through to the plain t.
        if (f.isNumber()) return f.asNumber();
    }
    return t;
}

Value resolveSprite(core::Runtime& rt, const Value& name) {
    host::Level* level = host::Level::current(rt);
    if (!level || !name.isString()) return {};
    return core::askIfBound(level, n::resolveSprite, {name});
}

std::optional<host::Point> targetPoint(core::Runtime& rt, const Value& target) {
    if (std::optional<host::Point> p = host::readPoint(target)) return p;
    // Only a text that does not itself read as a point is looked up as a node's name.
    if (target.isString()) return host::readPoint(resolveSprite(rt, target));
    return std::nullopt;
}

void taskContentError(const host::Task& task, const std::string& message) {
    core::Runtime& rt = task.runtime();
    std::string where = "list[" + host::dataText(task.get(n::animationID)) + "] (" + task.className().str() + ")";
    std::string file = "task";
    if (const host::TasksAnimation* animation = task.animation()) {
        auto* system = dynamic_cast<TaskSystem*>(host::TaskSystem::of(rt));
        const core::TablePtr entry = system ? system->getAnimationDesc(animation->animationId()).asTable() : nullptr;
        if (entry) {
            const std::string module = rt.service<host::SceneAnimations>().moduleOf(entry);
            // An entry with no known module is reported under "animationsList"; a task without an
            // animation or entry keeps the file name "task".
            file = module.empty() ? std::string("animationsList") : module;
            where = host::SceneAnimations::entryName(entry->get(n::idx), entry) + ": " + where;
        }
    }
    throw host::ContentError(file, where + ": " + message);
}

void checkWritableField(const host::Task& task, const core::Object& target, const Value& field) {
    // The error call throws, so the code below can take the field as a non-empty text.
    if (!field.isString() || field.asString().empty()) taskContentError(task, "a field name must be a text, got " + host::dataText(field));
    const core::Str& name = field.asStr();
    const std::string& text = name.str();
    const std::string what = "'" + text + "' of " + target.className().str();
    if (text.rfind("__", 0) == 0 || text == "class" || text == "className" || text == "super") {
        taskContentError(task, what + " is the engine's own field and is not written from data");
    }
    // The object's own table is looked at first, since a method set on this one object would not
    // show in its class.
    if (core::isCallable(target.rawget(name))) taskContentError(task, what + " is a method and is not written from data");
    const core::ClassInfo* cls = target.classInfo();
    if (!cls) return;
    const Value raw = cls->rawLookup(name);
    // A name the class does not know is free for data to add, and one with a setter is written
    // through it; what remains is a method or a bare class field.
    if (raw.isNil() || cls->findSetter(name)) return;
    taskContentError(task, what + (core::isCallable(raw) ? " is a method" : " is a field of the class") + " and is not written from data");
}

}  // namespace atelier::game
