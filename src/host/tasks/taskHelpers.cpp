/*
 * Converts between script values and the plain points and durations the tasks work with, accepting
 * engine objects as well as tables.
 */
#include "host/tasks/taskHelpers.hpp"

#include "core/Function.hpp"
#include "core/Table.hpp"
#include "core/valueHelpers.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/taskNames.hpp"

namespace atelier::host {

std::optional<Point> readPoint(const core::Value& v) {
    core::Value x;
    core::Value y;
    if (const core::TablePtr& t = v.asTable()) {
        x = t->get(taskNames::x);
        y = t->get(taskNames::y);
        // Positions 1 and 2 count only when both names are absent: {x = 3, 7} gives no point, as x
        // is 3 and y stays nil.
        if (x.isNil() && y.isNil()) {
            x = t->get(1);
            y = t->get(2);
        }
    } else if (core::Object* o = v.asObject()) {
        x = o->get(taskNames::x);
        y = o->get(taskNames::y);
    }
    if (!x.isNumber() || !y.isNumber()) return std::nullopt;
    return Point{x.asNumber(), y.asNumber()};
}

core::TablePtr pointTable(Point p) { return core::Table::of({{taskNames::x, p.x}, {taskNames::y, p.y}}); }

void setTaskDuration(const core::Value& task, double ms) {
    // Asked first, so that a Task gets setDuration rather than a plain field write. Other values
    // are ignored.
    if (auto* t = task.as<Task>()) {
        t->setDuration(ms);
    } else if (core::Object* o = task.asObject()) {
        o->set(taskNames::duration, ms);
    } else if (const core::TablePtr& d = task.asTable()) {
        d->set(taskNames::duration, ms);
    }
}

}  // namespace atelier::host
