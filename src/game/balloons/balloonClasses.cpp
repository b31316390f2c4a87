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

void bindShow(core::ClassBuilder<O>& b, const core::Str& name, Value (*show)(host::GameNode&, const Value&)) {
    b.rawMethod(name, [show](O& o, const Values& a) -> Values { return {show(o, arg(a, 0))}; });
}

}  // namespace

void registerBalloonClasses(core::Runtime& rt) {
    core::ClassInfo& object = rt.registry().require(n::Object);
    core::ClassBuilder<O> b(object);
    bindShow(b, n::showMessageDialog, &showMessageDialog);
    bindShow(b, n::showSmsMessageDialog, &showSmsMessageDialog);
    bindShow(b, n::showYesNoMessage, &showYesNoMessage);
    bindShow(b, n::showOkMessage, &showOkMessage);
    bindShow(b, n::showInputMessage, &showInputMessage);
    // Called as a method or as a plain function whose owner may be nil.
    object.setRaw(n::setupBalloonDialog, Value(core::makeFunction(n::setupBalloonDialog, [](const Values& a) -> Values {
        auto* balloon = arg(a, 1).as<host::GameNode>();
        if (!balloon) throw core::Error("setupBalloonDialog: expected a balloon, got " + arg(a, 1).describe());
        return {setupBalloonDialog(arg(a, 0).as<host::GameNode>(), *balloon, arg(a, 2))};
    })));
    b.rawMethod(n::getMessageDialogAndId, [](O& o, const Values& a) -> Values {
        auto [balloon, id] = getMessageDialogAndId(o, arg(a, 0));
        return {balloon, id};
    });
    b.rawMethod(n::findMessageDialog, [](O& o, const Values& a) -> Values { return {findMessageDialog(o, arg(a, 0))}; });
    b.rawMethod(n::removeMessageDialog, [](O& o, const Values& a) -> Values {
        removeMessageDialog(o, arg(a, 0), !arg(a, 1).isFalse());
        return {};
    });
    b.rawMethod(n::hideMessageDialog, [](O& o, const Values& a) -> Values {
        hideMessageDialog(o, arg(a, 0), !arg(a, 1).isFalse(), arg(a, 2).asNumber(0));
        return {};
    });
    b.rawMethod(n::hideAllMessageDialogs, [](O& o, const Values& a) -> Values {
        hideAllMessageDialogs(o, arg(a, 0).asNumber(0));
        return {};
    });

    core::Runtime* runtime = &rt;
    rt.defineFunction(n::createMessageDialogDescription.str(), [runtime](const Values& a) -> Values {
        return {Value(createMessageDialogDescription(*runtime, arg(a, 0)))};
    });
    rt.defineFunction(n::MakeCurrentChapterGlobal.str(), [runtime](const Values& a) -> Values {
        return {Value(makeCurrentChapterGlobal(*runtime, arg(a, 0)))};
    });
    rt.defineFunction(n::MakeCurrentLevelGlobal.str(), [runtime](const Values& a) -> Values {
        return {Value(makeCurrentLevelGlobal(*runtime, arg(a, 0)))};
    });
}

}  // namespace atelier::game
