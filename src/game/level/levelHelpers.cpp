/*
 * Lets level code query and call an operation without knowing whether the target is a class object
 * or a plain table.
 */
#include "game/level/levelHelpers.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"

namespace atelier::game {

bool answers(const core::Value& target, const core::Str& op) {
    if (core::Object* o = target.asObject()) return core::respondsTo(*o, op);
    if (const core::TablePtr& t = target.asTable()) return core::isCallable(t->get(op));
    return false;
}

core::Values callOn(core::Runtime& rt, const core::Value& target, const core::Str& op, core::Values args) {
    if (core::Object* o = target.asObject()) return o->call(op, args);
    if (const core::TablePtr& t = target.asTable()) {
        // A table's function expects the table as its first argument. `args` is a by-value copy,
        // so the caller's list stays unchanged.
        args.insert(args.begin(), target);
        return rt.call(t->get(op), args);
    }
    return {};
}

}  // namespace atelier::game
