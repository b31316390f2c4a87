/*
 * Resolves target names to objects once, keeps a last known number for each watched field and
 * reports differences when asked. bind fills targets_, after which compare and targets can be
 * called as often as needed; both pass over objects that no longer exist.
 */
#include "game/events/WatchedFields.hpp"

#include <cmath>

#include "core/Runtime.hpp"
#include "game/events/eventNames.hpp"
#include "host/events/Event.hpp"
#include "host/level/Level.hpp"

namespace atelier::game {
namespace n = eventNames;
using core::Value;

std::vector<core::Str> namesOf(const Value& list) {
    std::vector<core::Str> out;
    if (const core::TablePtr t = list.asTable()) {
        for (const Value& v : t->array()) {
            if (v.isString()) out.push_back(v.asStr());
        }
    }
    return out;
}

void WatchedFields::bind(host::Event& event, const Value& targetObjects, const Value& fieldNames) {
    core::Runtime& rt = event.runtime();
    host::Level* level = host::Level::current(rt);
    const std::vector<core::Str> fields = namesOf(fieldNames);
    for (const core::Str& name : namesOf(targetObjects)) {
        // Without a current level no name resolves, the level's own included. Each failed name is
        // asserted and skipped, and the remaining ones are still bound.
        core::Object* target = name == n::level ? static_cast<core::Object*>(level) : level ? level->getObject(name) : nullptr;
        rt.assertion(target != nullptr, "target object " + name.str() + " could not be found in the level for function event '" +
                                            event.displayName() + "'.");
        if (!target) continue;
        Target t{target->ref(), {}};
        for (const core::Str& field : fields) {
            const Value v = target->get(field);
            t.fields.push_back(Field{field, v.isNumber() ? std::optional<double>(v.asNumber()) : std::nullopt});
        }
        targets_.push_back(std::move(t));
    }
}

void WatchedFields::compare(const std::function<void(core::Object& target, double delta)>& changed) {
    for (Target& t : targets_) {
        core::Object* target = t.object.get();
        if (!target) continue;
        for (Field& f : t.fields) {
            const Value v = target->get(f.name);
            // A missing or non-finite value leaves the snapshot alone, so the next number is
            // compared with the last good one: 5, then nothing, then 8 reports a change of 3.
            if (!v.isNumber() || !std::isfinite(v.asNumber())) continue;
            const double now = v.asNumber();
            if (!f.value) {
                f.value = now;
                continue;
            }
            if (now == *f.value) continue;
            const double delta = std::abs(now - *f.value);
            // The snapshot is updated before the callback runs, so a change the callback itself
            // makes to the field is reported at the next look. The callback must not call bind,
            // which would grow the vector being walked.
            f.value = now;
            changed(*target, delta);
        }
    }
}

// The pointers are plain ones for immediate use, and the list can be shorter than the one that was
// bound.
std::vector<core::Object*> WatchedFields::targets() const {
    std::vector<core::Object*> out;
    for (const Target& t : targets_) {
        if (core::Object* o = t.object.get()) out.push_back(o);
    }
    return out;
}

}  // namespace atelier::game
