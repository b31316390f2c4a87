#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Dialog;

// A scene: the node everything of one screen hangs from ("splash", "start", "map", "game"), and
// the keeper of its dialogs. A dialog it created waits unopened, held by the runtime, so the
// game may also add it to a node of its own; opened, it joins the scene's tree above the rest
// unless it was placed already; closed, it leaves the tree.
class Scene : public GameNode {
public:
    Scene(core::Runtime& rt, core::ClassInfo* cls);
    ~Scene() override;

    const core::Str& sceneId() const { return sceneId_; }
    void setSceneId(core::Str id) { sceneId_ = std::move(id); }

    // A description's `dialog` names the dialog the scene shows when it begins (the title
    // screen's, the map's); the scene opens it when `dialogs` holds it.
    void init(const core::TablePtr& setup) override;
    // The scene is about to be replaced by the next one.
    virtual void leave() {}

    // From the id of a description in `dialogs`, or from a setup table; `init` has run.
    Dialog& createDialog(const core::Value& idOrSetup);
    // A dialog with the text key's header ("<key>_HEADER") and message ("<key>") in its
    // "HEADER" and "MESSAGE" labels, built from `dialogs.yes_no`; unopened.
    Dialog& createYesNoDialog(const core::Value& textKey);
    void openDialog(Dialog& dialog);
    // An open dialog (shown or hidden) by its id or its name, the latest opened first.
    Dialog* findDialog(const core::Value& idOrName) const;
    bool hasDialog(const core::Value& idOrName) const { return findDialog(idOrName) != nullptr; }
    // Closes an open dialog (its hooks run) and takes it out; an unopened one is dropped.
    void removeDialog(Dialog& dialog);
    // Open dialogs, in the order they were opened.
    std::vector<Dialog*> openDialogs() const;
    // The latest opened dialog that is showing: the one that gets keys and decides on clicks.
    Dialog* topDialog() const;
    bool backgroundDarkened() const { return darkened_; }

    // The engine's front-end services.
    core::Value cpp_handleCommand(const core::Value& command, const core::Value& owner);
    void pauseForEvent(bool pause);
    bool pausedForEvent() const { return pausedForEvent_; }
    void requestMenu(bool open);
    void retryLevelClicked();
    void closeGame();
    void initTracking();
    void tryOpenVORNApp();
    void openCustomerSupport();
    void showNoInternetDialog();
    std::string currentMusicId() const;
    // Only a music id changes the music.
    void crossFadeToMusic(const core::Value& id);

    // Dialogs report their changes here.
    void release(Dialog& dialog);
    void dialogsChanged();
    void broadcastPlayerChanged();

    static void bind(core::ClassBuilder<Scene>& b);

private:
    // What data removes: a value that is no dialog is let be.
    void removeDialogIfAny(Dialog* dialog);
    Dialog& keep(std::unique_ptr<core::Object> made, const core::Str& id);
    void forget(const Dialog& dialog);
    void setLevelPaused(bool& flag, bool pause);
    void record(const char* what, const std::string& detail = {});

    core::Str sceneId_;
    std::vector<core::ObjectRef> created_;  // unopened, held by the runtime
    std::vector<core::ObjectRef> open_;
    bool darkened_ = false;
    bool pausedForEvent_ = false;
    bool pausedForMenu_ = false;
};

}  // namespace atelier::host
