/*
 * Makes, shows and closes the dialogs of stories, with two ways through each step: the current
 * scene does the work if there is one, otherwise the level's interface layer holds the dialog.
 * Making comes before showing, and the caller keeps only a pointer, since the scene or the layer
 * owns the dialog. The scene is looked up afresh at each step.
 */
#include "game/tasks/storyDialogs.hpp"

#include "core/Registry.hpp"
#include "core/protocol.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

namespace {

host::Scene* currentScene(core::Runtime& rt) { return rt.global(n::scene).as<host::Scene>(); }

}  // namespace

host::Dialog* makeStoryDialog(core::Runtime& rt, const core::Str& id) {
    const core::TablePtr registry = rt.global(n::dialogs).asTable();
    core::TablePtr setup = registry ? registry->get(id).asTable() : nullptr;
    const bool plain = !setup;
    if (plain) setup = core::Table::of({{n::class_, n::MirtDialog}, {n::name, id}, {n::standIn, true}});
    if (host::Scene* scene = currentScene(rt)) {
        host::Dialog& made = scene->createDialog(plain ? Value(setup) : Value(id));
        made.setDialogId(id);
        return &made;
    }
    host::Level* level = host::Level::current(rt);
    if (!level) return nullptr;
    const Value cls = setup->get(n::class_);
    std::unique_ptr<core::Object> built = rt.registry().build(cls.isString() ? cls.asStr() : n::MirtDialog, setup);
    auto* dialog = dynamic_cast<host::Dialog*>(built.get());
    // Until the checks are done `built` owns the object, so the throw here frees it.
    if (!dialog) throw core::Error("dialogs." + id.str() + " is not a dialog: its class is " + built->className().str());
    dialog->setDialogId(id);
    if (dialog->name().empty()) dialog->setName(id);
    dialog->setVisible(false);
    // Ownership moves from `built` to the layer; `dialog` points to the same object and stays
    // usable.
    built.release();
    level->guiLayer().addChild(std::unique_ptr<host::GameNode>(dialog));
    return dialog;
}

bool standsIn(const host::Dialog& dialog) { return dialog.get(n::standIn).truthy(); }

void showStoryDialog(core::Runtime& rt, host::Dialog& dialog, host::GameNode* parent) {
    if (host::Scene* scene = currentScene(rt)) {
        // A given parent is honoured with a scene too, and takes the dialog before it opens.
        if (parent) dialog.becomeChildOf(*parent);
        scene->openDialog(dialog);
        return;
    }
    // Without a scene the dialog shows where it stands, as an open one would.
    if (parent && dialog.parent() != parent) dialog.becomeChildOf(*parent);
    dialog.setVisible(true);
    host::ops::onShow(dialog);
}

void closeStoryDialog(core::Runtime& rt, host::Dialog* dialog) {
    if (!dialog || dialog->isDeleted()) return;
    // A dialog that was closed already skips this but is still taken out below.
    if (!dialog->isClosed()) dialog->close();
    if (host::Scene* scene = currentScene(rt)) {
        scene->removeDialog(*dialog);
    } else if (dialog->parent()) {
        // Without a scene the dialog is only marked here, and `dialogGone` counts it as gone from
        // then on.
        dialog->setObsolete(true);
    }
}

bool dialogGone(const core::ObjectRef& ref) {
    // An empty reference, or one to something other than a dialog, also counts as gone.
    const auto* dialog = ref.as<host::Dialog>();
    return !dialog || dialog->isDeleted() || dialog->isClosed() || dialog->obsolete();
}

}  // namespace atelier::game
