/*
 * Writes a blend of a start and an end number to one field of the actor at each update. `start`
 * settles the start number and sets `tweening_` only once that is valid, and `finish` writes the
 * end value only under that flag. The field name and end value are read anew for each write, so a
 * change to them during the run takes effect.
 */
#include "game/tasks/InterpolateTask.hpp"

#include "core/Runtime.hpp"
#include "game/tasks/stagingHelpers.hpp"
#include "game/tasks/taskNames.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

core::Str InterpolateTask::field() const {
    const Value name = get(n::interpolate);
    return name.isString() ? name.asStr() : n::alpha;
}

double InterpolateTask::endValue() const { return get(n::endValue).asNumber(1); }

void InterpolateTask::write(double v) {
    if (core::Object* who = actor()) who->set(field(), v);
}

Value InterpolateTask::start() {
    core::Object* who = actor();
    if (!who) return Value(false);
    checkWritableField(*this, *who, Value(field()));
    if (duration() <= 0) {
        write(endValue());
        return Value(false);
    }
    Value from;
    if (!get(n::useStartValue).isFalse()) {
        from = get(n::startValue);
        if (from.isNil()) from = Value(0);
        // The field takes the start value at once, before the first update.
        who->set(field(), from);
    } else {
        // A point starts from its x (or its first element).
        from = who->get(field());
        if (const core::TablePtr t = from.asTable()) from = t->get(n::x).isNil() ? t->get(1) : t->get(n::x);
    }
    if (!from.isNumber()) {
        runtime().assertion(false, "InterpolateTask needs a number to start '" + field().str() + "' from, got " + runtime().toText(from));
        return Value(false);
    }
    from_ = from.asNumber();
    tweening_ = true;
    return {};
}

bool InterpolateTask::update(double dt) {
    const bool done = host::LuaTask::update(dt);
    const double f = easeFraction(runtime(), get(n::ease), fraction());
    // From 0.2 to 1, f 0.5 gives 0.1 + 0.5 = 0.6.
    write(from_ * (1 - f) + endValue() * f);
    return done;
}

void InterpolateTask::finish() {
    host::LuaTask::finish();
    if (tweening_) write(endValue());
}

}  // namespace atelier::game
