/*
 * Makes the message balloon functions callable from data, as operations on the `Object` class and
 * as global functions of the runtime. Small adapters unpack the raw argument list, fill in
 * defaults for what is left out, call the balloon function and wrap its results as a list of
 * values. `Object` has to be in the registry before this runs.
 */
#include "game/balloons/balloonClasses.hpp"

#include "core/Registry.hpp"
#include "game/balloons/balloonNames.hpp"
#include "game/balloons/messageDialogDescription.hpp"
#include "game/balloons/messageDialogs.hpp"
#include "game/balloons/textIdGlobals.hpp"
#include "host/level/LevelObject.hpp"

namespace atelier::game {

namespace n = balloonNames;
using core::arg;
using core::Value;
using core::Values;
using O = host::LevelObject;

namespace {

// The balloon operations are functions of the engine's node rather than members of a class of
// ours, so each is bound through a function of the raw form that reads its fixed arguments.
template <Value (*Show)(host::GameNode&, const Value&)>
Values show(O& owner, const Values& a) {
    // The balloon function is a template argument, so each operation gets an adapter of its own
    // with the plain signature `rawMethod` takes.
    return {Show(owner, arg(a, 0))};
}

Values dialogAndId(O& owner, const Values& a) {
    auto [balloon, id] = getMessageDialogAndId(owner, arg(a, 0));
    return {balloon, id};
}

Values find(O& owner, const Values& a) { return {findMessageDialog(owner, arg(a, 0))}; }

Values removeDialog(O& owner, const Values& a) {
    // Only an explicit false turns the flag off; an argument left out counts as true.
    removeMessageDialog(owner, arg(a, 0), !arg(a, 1).isFalse());
    return {};
}

Values hideDialog(O& owner, const Values& a) {
    // The flag follows the same rule as in `removeDialog`, and a third argument that is no number
    // becomes 0.
    hideMessageDialog(owner, arg(a, 0), !arg(a, 1).isFalse(), arg(a, 2).asNumber(0));
    return {};
}

Values hideAll(O& owner, const Values& a) {
    hideAllMessageDialogs(owner, arg(a, 0).asNumber(0));
    return {};
}

// Called as a method or as a plain function whose owner may be nil.
Values setupBalloon(const Values& a) {
    // Argument 0 is the owner and may be missing, which passes a null pointer on; argument 1 has
    // to be a node, or the call throws.
    auto* balloon = arg(a, 1).as<host::GameNode>();
    if (!balloon) throw core::Error("setupBalloonDialog: expected a balloon, got " + arg(a, 1).describe());
    return {setupBalloonDialog(arg(a, 0).as<host::GameNode>(), *balloon, arg(a, 2))};
}

}  // namespace

void registerBalloonClasses(core::Runtime& rt) {
    core::ClassInfo& object = rt.registry().require(n::Object);
    core::ClassBuilder<O> b(object);
    b.rawMethod<&show<&showMessageDialog>>(n::showMessageDialog);
    b.rawMethod<&show<&showSmsMessageDialog>>("showSmsMessageDialog");
    b.rawMethod<&show<&showYesNoMessage>>("showYesNoMessage");
    b.rawMethod<&show<&showOkMessage>>("showOkMessage");
    b.rawMethod<&show<&showInputMessage>>("showInputMessage");
    // Set as a plain function instead of through the builder, whose adapters take an `O&` and so
    // could not be called with a nil owner.
    object.setRaw(n::setupBalloonDialog, Value(core::makeFunction(n::setupBalloonDialog, &setupBalloon)));
    b.rawMethod<&dialogAndId>("getMessageDialogAndId");
    b.rawMethod<&find>("findMessageDialog");
    b.rawMethod<&removeDialog>(n::removeMessageDialog);
    b.rawMethod<&hideDialog>(n::hideMessageDialog);
    b.rawMethod<&hideAll>("hideAllMessageDialogs");

    // The three functions below keep this pointer, so they must not be called once the runtime is
    // gone.
    core::Runtime* runtime = &rt;
    rt.defineFunction("createMessageDialogDescription", [runtime](const Values& a) -> Values {
        return {createMessageDialogDescription(*runtime, arg(a, 0))};
    });
    rt.defineFunction("MakeCurrentChapterGlobal", [runtime](const Values& a) -> Values {
        return {makeCurrentChapterGlobal(*runtime, arg(a, 0))};
    });
    rt.defineFunction("MakeCurrentLevelGlobal", [runtime](const Values& a) -> Values {
        return {makeCurrentLevelGlobal(*runtime, arg(a, 0))};
    });
}

}  // namespace atelier::game
