#include "host/scenes/Scene.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/Music.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/platform/Platform.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::host {

using core::Value;
using core::Values;

Scene::Scene(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {}

Scene::~Scene() {
    // Dialogs created here and never opened or placed go with the scene.
    for (const core::ObjectRef& r : created_) {
        if (auto* d = r.as<Dialog>(); d && !d->parent()) runtime().release(d);
    }
}

Dialog& Scene::keep(std::unique_ptr<core::Object> made, const core::Str& id) {
    auto* dialog = dynamic_cast<Dialog*>(made.get());
    if (!dialog) throw core::Error("'" + id.str() + "' does not make a dialog: its class is " + made->className().str());
    runtime().adopt(std::move(made));
    created_.push_back(dialog->ref());
    dialog->setDialogId(id);
    dialog->setScene(this);
    return *dialog;
}

void Scene::forget(const Dialog& dialog) {
    created_.erase(std::remove_if(created_.begin(), created_.end(), [&](const core::ObjectRef& r) { return !r || r.get() == &dialog; }),
                   created_.end());
}

Dialog& Scene::createDialog(const Value& idOrSetup) {
    core::TablePtr setup = idOrSetup.asTable();
    core::Str id;
    if (idOrSetup.isString()) {
        id = idOrSetup.asStr();
        const core::TablePtr registry = runtime().global(sceneNames::dialogs).asTable();
        setup = registry ? registry->get(Value(id)).asTable() : nullptr;
        if (!setup) throw core::Error("Unknown dialog: '" + id.str() + "'");
    } else if (!setup) {
        throw core::Error("createDialog: expected a dialog id or a setup table, got " + idOrSetup.describe());
    } else if (setup->get("id").isString()) {
        id = setup->get("id").asStr();
    }
    const Value cls = setup->get("class");
    core::Registry& reg = runtime().registry();
    return keep(cls.isString() ? reg.build(setup) : reg.build(sceneNames::MirtDialog, setup), id);
}

Dialog& Scene::createYesNoDialog(const Value& textKey) {
    Dialog& dialog = createDialog(Value(sceneNames::yes_no));
    Texts& texts = runtime().service<Texts>();
    const std::string key = textKey.isString() ? textKey.asString() : textKey.describe();
    if (auto* header = dynamic_cast<Label*>(dialog.getChild(sceneNames::HEADER))) header->setText(texts.getText(Value(key + "_HEADER")));
    if (auto* message = dynamic_cast<Label*>(dialog.getChild(sceneNames::MESSAGE))) message->setText(texts.getText(Value(key)));
    return dialog;
}

void Scene::openDialog(Dialog& dialog) {
    if (dialog.isClosed()) {
        record("dialog.reopenRefused", dialog.dialogId().str());
        return;
    }
    if (dialog.scene() == this && dialog.state() != Dialog::State::Created) {
        dialog.show();
        return;
    }
    forget(dialog);
    // A dialog the game placed under a node of its own stays there; any other joins the scene.
    if (!dialog.parent()) {
        std::unique_ptr<core::Object> held = runtime().release(&dialog);
        if (!held) throw core::Error("cannot open " + dialog.toText() + ": no one holds it");
        held.release();
        addChild(std::unique_ptr<GameNode>(&dialog));
    }
    dialog.setScene(this);
    open_.push_back(dialog.ref());
    dialog.entered();
    record("dialog.open", dialog.dialogId().str());
    dialog.show();
}

Dialog* Scene::findDialog(const Value& idOrName) const {
    const core::Str key = core::fromValue<core::Str>(idOrName);
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        auto* d = it->as<Dialog>();
        if (d && !d->isClosed() && d->answersTo(key)) return d;
    }
    return nullptr;
}

std::vector<Dialog*> Scene::openDialogs() const {
    std::vector<Dialog*> out;
    for (const core::ObjectRef& r : open_) {
        if (auto* d = r.as<Dialog>(); d && !d->isClosed()) out.push_back(d);
    }
    return out;
}

Dialog* Scene::topDialog() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if (auto* d = it->as<Dialog>(); d && d->isOpen()) return d;
    }
    return nullptr;
}

void Scene::removeDialog(Dialog& dialog) {
    if (dialog.state() == Dialog::State::Created) {
        forget(dialog);
        dialog.state_ = Dialog::State::Closed;
        dialog.removeFromParent();  // from the runtime's hands or from where the game put it
        return;
    }
    dialog.close();  // runs its hooks once; a closed dialog has left already
}

void Scene::release(Dialog& dialog) {
    open_.erase(std::remove_if(open_.begin(), open_.end(), [&](const core::ObjectRef& r) { return !r || r.get() == &dialog; }), open_.end());
    forget(dialog);
    dialog.removeFromParent();
    record("dialog.closed", dialog.dialogId().str());
    dialogsChanged();
}

void Scene::dialogsChanged() {
    darkened_ = false;
    for (Dialog* d : openDialogs()) darkened_ = darkened_ || (d->isOpen() && d->doDarkenBackground);
}

void Scene::broadcastPlayerChanged() {
    for (Dialog* d : openDialogs()) {
        if (d->scene() == this && !d->isClosed()) core::callOp(*d, sceneNames::onPlayerChanged, &Dialog::onPlayerChanged);
    }
}

void Scene::record(const char* what, const std::string& detail) { runtime().service<Log>().record(what, sceneId_.str(), detail); }

// --- front-end services ---

Value Scene::cpp_handleCommand(const Value& command, const Value& /*owner*/) {
    record("scene.command", command.isString() ? command.asString() : command.describe());
    return {};
}

void Scene::setLevelPaused(bool& flag, bool pause) {
    if (flag == pause) return;
    flag = pause;
    auto* level = runtime().global(sceneNames::level).asObject();
    if (!level) return;
    const core::Str& op = pause ? sceneNames::incPaused : sceneNames::decPaused;
    if (!level->get(op).isNil()) level->call(op);
}

void Scene::pauseForEvent(bool pause) {
    setLevelPaused(pausedForEvent_, pause);
    record("scene.pauseForEvent", pause ? "true" : "false");
}

void Scene::requestMenu(bool open) {
    record("scene.requestMenu", open ? "true" : "false");
    setLevelPaused(pausedForMenu_, open);
    if (!open || hasDialog(Value(sceneNames::main_menu))) return;
    const core::TablePtr registry = runtime().global(sceneNames::dialogs).asTable();
    if (!registry || !registry->get(Value(sceneNames::main_menu)).isTable()) return;
    Dialog& menu = createDialog(Value(sceneNames::main_menu));
    menu.set(sceneNames::mode, Value("in-game"));
    if (!menu.get(sceneNames::setup).isNil()) menu.call(sceneNames::setup);
    openDialog(menu);
}

void Scene::retryLevelClicked() {
    record("scene.retryLevel");
    runtime().service<Scenes>().gotoScene("game");
}

void Scene::closeGame() {
    record("scene.closeGame");
    runtime().service<Scenes>().requestClose();
}

void Scene::initTracking() {
    record("scene.initTracking");
    runtime().service<Platform>().settings().acceptedTracking = true;
}

void Scene::tryOpenVORNApp() { record("scene.openCompanionApp"); }

void Scene::openCustomerSupport() { record("scene.openCustomerSupport"); }

void Scene::showNoInternetDialog() {
    record("scene.noInternet");
    const core::TablePtr registry = runtime().global(sceneNames::dialogs).asTable();
    if (registry && registry->get(Value(sceneNames::yes_no)).isTable()) openDialog(createYesNoDialog(Value("NO_INTERNET")));
}

void Scene::bind(core::ClassBuilder<Scene>& b) {
    b.getter("sceneId", [](const Scene& s) { return Value(s.sceneId_); });
    b.rawMethod("createDialog", [](Scene& s, const Values& a) -> Values { return {Value(&s.createDialog(core::arg(a, 0)))}; });
    b.rawMethod("createYesNoDialog", [](Scene& s, const Values& a) -> Values { return {Value(&s.createYesNoDialog(core::arg(a, 0)))}; });
    b.rawMethod("openDialog", [](Scene& s, const Values& a) -> Values {
        auto* d = core::arg(a, 0).as<Dialog>();
        if (!d) throw core::Error("openDialog: expected a dialog, got " + core::arg(a, 0).describe());
        s.openDialog(*d);
        return {};
    });
    b.rawMethod("findDialog", [](Scene& s, const Values& a) -> Values { return {Value(s.findDialog(core::arg(a, 0)))}; });
    b.rawMethod("hasDialog", [](Scene& s, const Values& a) -> Values { return {Value(s.hasDialog(core::arg(a, 0)))}; });
    b.rawMethod("removeDialog", [](Scene& s, const Values& a) -> Values {
        if (auto* d = core::arg(a, 0).as<Dialog>()) s.removeDialog(*d);
        return {};
    });
    b.method("cpp_handleCommand", &Scene::cpp_handleCommand);
    b.method("pauseForEvent", &Scene::pauseForEvent);
    b.method("requestMenu", &Scene::requestMenu);
    b.method("retryLevelClicked", &Scene::retryLevelClicked);
    b.method("closeGame", &Scene::closeGame);
    b.method("initTracking", &Scene::initTracking);
    b.method("tryOpenVORNApp", &Scene::tryOpenVORNApp);
    b.method("openCustomerSupport", &Scene::openCustomerSupport);
    b.method("showNoInternetDialog", &Scene::showNoInternetDialog);
    b.rawMethod("getCurrentMusicID", [](Scene& s, const Values&) -> Values {
        return {Value(s.runtime().service<Music>().currentId())};
    });
    b.rawMethod("scrossFadeToMusic", [](Scene& s, const Values& a) -> Values {
        if (core::arg(a, 0).isString()) s.runtime().service<Music>().crossFadeTo(core::arg(a, 0).asString());
        return {};
    });
}

}  // namespace atelier::host
