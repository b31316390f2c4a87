/*
 * Turns short C++ calls into the step tables that a tutorial level runs, and writes the finished
 * list into a level description. The builders only fill tables: `step` sets the common fields and
 * the public builders wrap it directly or through `call`. The level comes into play later, when a
 * function made by `function` is called with its step and reports back through `endStep`.
 */
#include "game/tutorial/tutorialSteps.hpp"

#include "core/Function.hpp"
#include "core/Runtime.hpp"
#include "game/tutorial/tutorialNames.hpp"
#include "host/level/Level.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/TutorialManager.hpp"

namespace atelier::game::tutorial {

namespace n = tutorialNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

TablePtr step(const char* type, const Value& func, Fields arguments) {
    TablePtr t = Table::of({{"type", type}, {"func", func}});
    // Arguments are written after `type` and `func` into the same table, so an argument with
    // either of those keys would replace it.
    for (const auto& [key, value] : arguments) t->set(key, value);
    return t;
}

}  // namespace

TablePtr call(const char* operation, Fields arguments) { return step("call", Value(operation), arguments); }

// Differs from `call` only in what `func` holds: a function value here, an operation's name there.
TablePtr callFunction(const Value& function, Fields arguments) { return step("call", function, arguments); }

TablePtr waitFor(const char* happening, const Value& callback) {
    TablePtr t = step("waitFor", Value(happening), {});
    // Without a callback the key is left out altogether rather than stored as nil.
    if (!callback.isNil()) t->set("callback", callback);
    return t;
}

TablePtr condition(const char* predicate, TablePtr onTrue, TablePtr onFalse) {
    // Both branches are complete step tables nested inside this one, so any builder here can
    // supply them.
    return step("condition", Value(predicate), {{"onTrue", Value(std::move(onTrue))}, {"onFalse", Value(std::move(onFalse))}});
}

TablePtr gotIt(const char* textId, const Value& callback) {
    TablePtr t = call("createGotItHint", {{"textId", textId}});
    if (!callback.isNil()) t->set("callback", callback);
    return t;
}

Value offset(double x, double y) { return Value(Table::list({x, y})); }

TablePtr targetHint(const char* target, const char* textId, int tipType, double x, double y) {
    return call("createTargetHint", {{"target", target}, {"textId", textId}, {"tipType", tipType}, {"offset", offset(x, y)}});
}

TablePtr spawnCustomer(const char* behaviour, const char* traits, Fields more) {
    TablePtr spec = Table::of({{"behaviourID", behaviour},
                               {"orderSize", 1},
                               {"customers", Table::list({Table::of({{"traits", traits}, {"moodDropAvailable", false}})})}});
    // Written last, so an extra field can replace a default: passing `orderSize` 2 would override
    // the 1 above.
    for (const auto& [key, value] : more) spec->set(key, value);
    return call("spawnTutorialCustomer", {{"customer", spec}});
}

Value function(const char* name, std::function<void(const TablePtr& step)> body) {
    return Value(core::makeFunction(core::Str(name), [body = std::move(body)](const core::Values& args) -> core::Values {
        // The body gets a null table when the first argument is missing or not a table, so a body
        // that reads its step should test it.
        body(core::arg(args, 0).asTable());
        return {};
    }));
}

void endStep(core::Runtime& rt) {
    if (host::Level* level = host::Level::current(rt)) level->call(n::endTutorialStep);
}

bool seen(const core::Runtime& rt, const Value& tutorialId) {
    const auto* player = rt.global(n::player).as<host::Player>();
    // No player counts as not seen, so the tutorial is then described.
    return player && player->tutorialManager().hasSeenTutorial(tutorialId);
}

void describeTutorial(const TablePtr& desc, const Value& tutorialId, bool beforeShift, bool repeatable, std::initializer_list<TablePtr> steps) {
    desc->set(n::class_, n::TutorialLevel);
    desc->set(n::tutorialId, tutorialId);
    desc->set(n::tutorialBeforeShiftStart, beforeShift);
    // The key is set only for true; a value already in the description is not cleared by false.
    if (repeatable) desc->set(n::repeatableTutorial, true);
    TablePtr list = Table::make();
    for (const TablePtr& s : steps) list->append(s);
    desc->set(n::tutorialSteps, list);
}

}  // namespace atelier::game::tutorial
