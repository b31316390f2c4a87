#pragma once

#include <string>

#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Scene;

// A dialog: a node the scene opens over everything else. Its life: created (unopened, held by
// the scene) → open (shown; hidden and shown again at will) → closed (hidden, `onClose` run,
// taken out of the scene: `__deleted` reads true, and at the end of the tick every reference
// to it reads as nil). The engine calls its hooks `onShow`, `layout`, `onHide`, `onClose`,
// `onPlayerChanged` and `onKeyDown`; a function stored on the instance under a hook's name
// replaces the class's hook for that dialog alone.
class Dialog : public GameNode {
public:
    enum class State { Created, Open, Hidden, Closing, Closed };

    Dialog(core::Runtime& rt, core::ClassInfo* cls);

    // Input flags: a modal dialog keeps clicks from what lies behind it; the scene closes the
    // dialog on Escape or on a click outside it when asked to; with input off the dialog takes
    // neither clicks nor keys.
    bool modal = false;
    bool closeOnEscape = false;
    bool closeOnClickOutside = false;
    bool inputActive = true;
    // Look: centred on the screen, the screen behind darkened, popping in and out, sounds.
    bool autoCenter = false;
    bool doDarkenBackground = false;
    bool doShowAnimation = false;
    bool doHideAnimation = false;
    bool playShowHideSound = false;

    // The id it was created from in `dialogs` (empty for a dialog built from a setup table).
    const core::Str& dialogId() const { return dialogId_; }
    void setDialogId(core::Str id) { dialogId_ = std::move(id); }
    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    bool isClosed() const { return state_ == State::Closing || state_ == State::Closed; }
    // Answers to an id or a name, as `findDialog` looks dialogs up.
    bool answersTo(const core::Str& idOrName) const { return idOrName == dialogId_ || idOrName == name(); }
    // Whether a point of the screen falls on the dialog or on anything shown in it.
    bool covers(Point global) const;

    Scene* scene() const;
    void setScene(Scene* scene);

    // Opens the dialog in its scene (the current one when it has none).
    void open();
    void show();
    void hide();
    void close();

    // Hooks, with the engine's own (empty) behaviour.
    virtual void onShow() {}
    virtual void layout() {}
    virtual void onHide() {}
    virtual void onClose() {}
    virtual void onPlayerChanged() {}
    virtual void onKeyDown(double /*key*/) {}

    void init(const core::TablePtr& setup) override;
    // Places an `autoCenter` dialog at the centre of the screen and runs `layout`.
    void relayout();

    static void bind(core::ClassBuilder<Dialog>& b);

private:
    friend class Scene;
    // Taken into a scene's tree: open, not yet shown.
    void entered() { state_ = State::Hidden; }
    void finishClose();
    void playSound(const char* what);

    core::Str dialogId_;
    core::ObjectRef scene_;
    State state_ = State::Created;
    double shownScale_ = 1;
};

// The dialog's hooks, which data may replace on one dialog.
namespace ops {
inline const core::Op<&Dialog::onShow> onShow{"onShow"};
inline const core::Op<&Dialog::layout> layout{"layout"};
inline const core::Op<&Dialog::onHide> onHide{"onHide"};
inline const core::Op<&Dialog::onClose> onClose{"onClose"};
inline const core::Op<&Dialog::onPlayerChanged> onPlayerChanged{"onPlayerChanged"};
inline const core::Op<&Dialog::onKeyDown> onKeyDown{"onKeyDown"};
}  // namespace ops

}  // namespace atelier::host
