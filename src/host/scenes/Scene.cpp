/*
 * Owns the course of a scene's dialogs from creation to removal. createDialog() builds one, leaves
 * it with the runtime and lists it in created_; openDialog() takes it into the node tree, moves it
 * to open_ and shows it; release(), reached at the end of a close, drops it from both lists. open_
 * runs from first opened to last, which decides lookup and which dialog is on top. The other
 * methods are services for scripts, such as pausing the level or changing scene.
 */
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

namespace sn = sceneNames;
using core::Value;
using core::Values;

Scene::Scene(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {}

Scene::~Scene() {
    // Dialogs created here and never opened or placed go with the scene.
    for (const core::ObjectRef& r : created_) {
        // A dialog with a parent belongs to that node. For the others, dropping the pointer that
        // release() returns destroys the dialog.
        if (auto* d = r.as<Dialog>(); d && !d->parent()) runtime().release(d);
    }
}

void Scene::init(const core::TablePtr& setup) {
    GameNode::init(setup);
    const Value own = setup ? setup->get(sn::dialog) : Value();
    const core::TablePtr registry = runtime().global(sn::dialogs).asTable();
    // Checked here because createDialog() throws on an unknown id, which would break off the
    // scene's init.
    if (!own.isString() || !registry || !registry->get(own).isTable()) return;
    openDialog(createDialog(own));
}

Dialog& Scene::keep(std::unique_ptr<core::Object> made, const core::Str& id) {
    auto* dialog = core::objectCast<Dialog>(made.get());
    // Thrown before adopt(), so an object of the wrong class is destroyed with `made` and never
    // reaches created_.
    if (!dialog) throw core::Error("'" + id.str() + "' does not make a dialog: its class is " + made->className().str());
    runtime().adopt(std::move(made));
    created_.push_back(dialog->ref());
    dialog->setDialogId(id);
    dialog->setScene(this);
    return *dialog;
}

void Scene::forget(const Dialog& dialog) {
    // Empty references left by dialogs that have gone are swept out in the same pass.
    created_.erase(std::remove_if(created_.begin(), created_.end(), [&](const core::ObjectRef& r) { return !r || r.get() == &dialog; }),
                   created_.end());
}

// The dialog comes back built but not shown. A string must name a table in the registry; a table
// is used directly, and gives the dialog an id only if it holds one as a string.
Dialog& Scene::createDialog(const Value& idOrSetup) {
    core::TablePtr setup = idOrSetup.asTable();
    core::Str id;
    if (idOrSetup.isString()) {
        id = idOrSetup.asStr();
        const core::TablePtr registry = runtime().global(sn::dialogs).asTable();
        setup = registry ? registry->get(Value(id)).asTable() : nullptr;
        if (!setup) throw core::Error("Unknown dialog: '" + id.str() + "'");
    } else if (!setup) {
        throw core::Error("createDialog: expected a dialog id or a setup table, got " + idOrSetup.describe());
    } else if (setup->get(sn::id).isString()) {
        id = setup->get(sn::id).asStr();
    }
    // A setup that names no class is built as a MirtDialog.
    const Value cls = setup->get(core::names::class_);
    core::Registry& reg = runtime().registry();
    return keep(cls.isString() ? reg.build(setup) : reg.build(sn::MirtDialog, setup), id);
}

Dialog& Scene::createYesNoDialog(const Value& textKey) {
    Dialog& dialog = createDialog(Value(sn::yes_no));
    Texts& texts = runtime().service<Texts>();
    // The key "QUIT" puts the text of "QUIT_HEADER" in the header and that of "QUIT" in the
    // message; a label the layout lacks is skipped.
    const std::string key = textKey.isString() ? textKey.asString() : textKey.describe();
    if (auto* header = core::objectCast<Label>(dialog.getChild(sn::HEADER))) header->setText(texts.getText(Value(key + "_HEADER")));
    if (auto* message = core::objectCast<Label>(dialog.getChild(sn::MESSAGE))) message->setText(texts.getText(Value(key)));
    return dialog;
}

void Scene::openDialog(Dialog& dialog) {
    // Closing counts as closed, so a dialog still popping out cannot be brought back.
    if (dialog.isClosed()) {
        record("dialog.reopenRefused", dialog.dialogId().str());
        return;
    }
    // Already in this scene: going on would list it in open_ twice, so it is only shown.
    if (dialog.scene() == this && dialog.state() != Dialog::State::Created) {
        dialog.show();
        return;
    }
    forget(dialog);
    // A dialog the game placed under a node of its own stays there; any other joins the scene.
    if (!dialog.parent()) {
        std::unique_ptr<core::Object> held = runtime().release(&dialog);
        if (!held) throw core::Error("cannot open " + dialog.toText() + ": no one holds it");
        // Ownership passes from the runtime to the tree: without this release both `held` and the
        // new pointer would delete the dialog.
        held.release();
        addChild(std::unique_ptr<GameNode>(&dialog));
    }
    dialog.setScene(this);
    open_.push_back(dialog.ref());
    // Must come before show(), which sends a dialog still in Created back to open() and so into
    // this method again.
    dialog.entered();
    record("dialog.open", dialog.dialogId().str());
    dialog.show();
}

// Searches from the last opened back, so of two dialogs with the same name the newer is found.
// Hidden ones count, closing ones do not.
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
        // Hidden dialogs are passed over here, unlike in findDialog().
        if (auto* d = it->as<Dialog>(); d && d->isOpen()) return d;
    }
    return nullptr;
}

void Scene::removeDialog(Dialog& dialog) {
    // A dialog that was never opened leaves without onHide or onClose. Marking it Closed makes
    // openDialog() refuse it afterwards.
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
    // Comes last, so the darkening is worked out without the dialog that left.
    dialogsChanged();
}

void Scene::dialogsChanged() {
    darkened_ = false;
    // Worked out afresh each time instead of counted; a hidden dialog stays in open_ but does not
    // darken.
    for (Dialog* d : openDialogs()) darkened_ = darkened_ || (d->isOpen() && d->doDarkenBackground);
}

void Scene::broadcastPlayerChanged() {
    // Walks the copy that openDialogs() returns, since a hook may open or close dialogs and change
    // open_. The test inside skips a dialog that an earlier hook closed.
    for (Dialog* d : openDialogs()) {
        if (d->scene() == this && !d->isClosed()) ops::onPlayerChanged(*d);
    }
}

void Scene::record(const char* what, const std::string& detail) { runtime().service<Log>().record(what, sceneId_.str(), detail); }

// --- front-end services ---

Value Scene::cpp_handleCommand(const Value& command, const Value& /*owner*/) {
    record("scene.command", command.isString() ? command.asString() : command.describe());
    return {};
}

// The flag lets a repeated request through only once: with a level running, true, true, false
// sends one incPaused and one decPaused. Events and the menu have separate flags, so lifting one
// pause sends nothing for the other.
void Scene::setLevelPaused(bool& flag, bool pause) {
    if (flag == pause) return;
    flag = pause;
    auto* level = runtime().global(sn::level).asObject();
    if (!level) return;
    const core::Str& op = pause ? sn::incPaused : sn::decPaused;
    // A level without this operation is left alone.
    if (!level->get(op).isNil()) level->call(op);
}

void Scene::pauseForEvent(bool pause) {
    setLevelPaused(pausedForEvent_, pause);
    record("scene.pauseForEvent", pause ? "true" : "false");
}

void Scene::requestMenu(bool open) {
    record("scene.requestMenu", open ? "true" : "false");
    setLevelPaused(pausedForMenu_, open);
    // With `open` false only the pause is lifted; the menu dialog is not closed here.
    if (!open || hasDialog(Value(sn::main_menu))) return;
    const core::TablePtr registry = runtime().global(sn::dialogs).asTable();
    if (!registry || !registry->get(Value(sn::main_menu)).isTable()) return;
    Dialog& menu = createDialog(Value(sn::main_menu));
    // Mode and setup come before openDialog(), which shows the menu at once and runs its onShow.
    menu.set(sn::mode, sn::inGame);
    if (!menu.get(sn::setup).isNil()) menu.call(sn::setup);
    openDialog(menu);
}

void Scene::retryLevelClicked() {
    record("scene.retryLevel");
    // Entering the scene anew is what restarts the level, as GameScene::init() reads the player's
    // current level again.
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
    const core::TablePtr registry = runtime().global(sn::dialogs).asTable();
    // Without a registered yes/no dialog only the log entry is made, since createYesNoDialog()
    // would throw.
    if (registry && registry->get(Value(sn::yes_no)).isTable()) openDialog(createYesNoDialog(sn::NO_INTERNET));
}

void Scene::removeDialogIfAny(Dialog* dialog) {
    if (dialog) removeDialog(*dialog);
}

std::string Scene::currentMusicId() const { return runtime().service<Music>().currentId(); }

void Scene::crossFadeToMusic(const Value& id) {
    if (id.isString()) runtime().service<Music>().crossFadeTo(id.asString());
}

namespace {

// The dialog goes back by hand: the binder gives results by value.
Values createDialogFromArgs(Scene& s, const Values& a) { return {&s.createDialog(core::arg(a, 0))}; }
Values createYesNoDialogFromArgs(Scene& s, const Values& a) { return {&s.createYesNoDialog(core::arg(a, 0))}; }

}  // namespace

// Scripts reach some methods under other names: removeDialogIfAny() as removeDialog,
// currentMusicId() as getCurrentMusicID. Renaming a C++ method is harmless to them, changing the
// string is not.
void Scene::bind(core::ClassBuilder<Scene>& b) {
    b.getter<&Scene::sceneId>("sceneId");
    b.rawMethod<&createDialogFromArgs>("createDialog");
    b.rawMethod<&createYesNoDialogFromArgs>("createYesNoDialog");
    b.method<&Scene::openDialog>("openDialog");
    b.method<&Scene::findDialog>("findDialog");
    b.method<&Scene::hasDialog>("hasDialog");
    b.method<&Scene::removeDialogIfAny>("removeDialog");
    b.method<&Scene::cpp_handleCommand>("cpp_handleCommand");
    b.method<&Scene::pauseForEvent>("pauseForEvent");
    b.method<&Scene::requestMenu>("requestMenu");
    b.method<&Scene::retryLevelClicked>("retryLevelClicked");
    b.method<&Scene::closeGame>("closeGame");
    b.method<&Scene::initTracking>("initTracking");
    b.method<&Scene::tryOpenVORNApp>("tryOpenVORNApp");
    b.method<&Scene::openCustomerSupport>("openCustomerSupport");
    b.method<&Scene::showNoInternetDialog>("showNoInternetDialog");
    b.method<&Scene::currentMusicId>("getCurrentMusicID");
    b.method<&Scene::crossFadeToMusic>("scrossFadeToMusic");
}

}  // namespace atelier::host
