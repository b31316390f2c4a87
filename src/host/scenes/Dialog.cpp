/*
 * Drives a dialog through its states and calls its hooks at each change. A first show() goes
 * through open() to the scene, which takes the dialog in, marks it Hidden and calls show() again;
 * only that second call makes it visible. close() goes to Closing, plays the optional animation
 * and ends in finishClose(), which hands the dialog back to the scene. State is set before hooks
 * run, so a hook that calls show() or close() again meets the new state and returns.
 */
#include "host/scenes/Dialog.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

namespace sn = sceneNames;
using core::Table;
using core::Value;

namespace {

constexpr double kPopTime = 300;
// The show animation starts from this scale and the hide animation ends at it.
constexpr double kPoppedScale = 0.01;

}  // namespace

Dialog::Dialog(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {}

void Dialog::init(const core::TablePtr& setup) {
    GameNode::init(setup);
    if (!setup) return;
    // A dialog is at least as large as its description asks.
    const double w = setup->get(sn::minWidth).asNumber(0);
    const double h = setup->get(sn::minHeight).asNumber(0);
    // The minimum only enlarges: with a width of 300, a minimum of 400 gives 400 and a minimum of
    // 200 leaves 300.
    if (w > width()) setWidth(w);
    if (h > height()) setHeight(h);
}

bool Dialog::covers(Point global) const {
    if (isInside(global)) return true;
    // Children can reach beyond the dialog's own box, so the nodes below it are tested as well;
    // hidden ones do not count.
    for (const GameNode* n = getNext(this); n; n = n->getNext(this)) {
        if (n->isShown() && n->isInside(global)) return true;
    }
    return false;
}

Scene* Dialog::scene() const { return scene_.as<Scene>(); }

void Dialog::setScene(Scene* scene) { scene_ = scene ? scene->ref() : core::ObjectRef(); }

void Dialog::open() {
    Scene* s = scene();
    // A dialog that was not made by a scene's createDialog() may have no scene yet.
    if (!s) s = runtime().service<Scenes>().current();
    if (!s) throw core::Error("there is no scene to open " + toText() + " in");
    s->openDialog(*this);
}

void Dialog::show() {
    if (isClosed() || state_ == State::Open) return;
    if (state_ == State::Created) {
        open();  // the scene takes the dialog into its tree, then shows it
        return;
    }
    setVisible(true);
    state_ = State::Open;
    if (doShowAnimation) {
        // The scale has to be read before it is overwritten, as it is the one the animation grows
        // back to.
        shownScale_ = scaleX();
        setScale(kPoppedScale);
        beginAnimation(sn::dialogShow)
            .addStep(Table::of({{sn::scale, shownScale_}, {sn::duration, kPopTime}, {sn::ease, sn::easeInOvershoot}}));
    }
    playSound("show");
    ops::onShow(*this);
    // Layout follows onShow, so it sees whatever that hook changed.
    relayout();
    if (Scene* s = scene()) s->dialogsChanged();
}

void Dialog::hide() {
    if (state_ != State::Open) return;
    setVisible(false);
    state_ = State::Hidden;
    playSound("hide");
    ops::onHide(*this);
    if (Scene* s = scene()) s->dialogsChanged();
}

void Dialog::close() {
    if (isClosed()) return;
    // Remembered before the state changes: a dialog that is already hidden has had its sound and
    // onHide, and goes straight to finishClose().
    const bool shown = state_ == State::Open;
    state_ = State::Closing;
    if (shown) {
        playSound("hide");
        ops::onHide(*this);
    }
    if (shown && doHideAnimation) {
        // The callback holds a reference instead of `this`, so if the dialog is gone when the
        // animation ends, the cast gives null and nothing is called.
        const core::ObjectRef self = ref();
        ModifierRoot& pop = beginAnimation(sn::dialogHide);
        pop.addStep(Table::of({{sn::scale, kPoppedScale}, {sn::duration, kPopTime}, {sn::ease, sn::easeIn}}));
        pop.addStep(Table::of({{sn::call, core::makeFunction(sn::closeDialog, [self](const core::Values&) -> core::Values {
                                    if (auto* d = self.as<Dialog>()) d->finishClose();
                                    return {};
                                })}}));
        return;
    }
    finishClose();
}

void Dialog::finishClose() {
    if (state_ == State::Closed) return;
    setVisible(false);
    state_ = State::Closed;
    // onClose runs while the dialog is still in the scene's tree; release() takes it out and
    // therefore comes last.
    ops::onClose(*this);
    if (Scene* s = scene()) s->release(*this);
}

void Dialog::relayout() {
    if (autoCenter) {
        const NodeWorld& world = runtime().service<NodeWorld>();
        setPosition({world.unitWidth() / 2, world.unitHeight() / 2});
    }
    ops::layout(*this);
}

void Dialog::playSound(const char* what) {
    if (playShowHideSound) runtime().service<Log>().record("dialog.sound", what, dialogId_.str());
}

void Dialog::bind(core::ClassBuilder<Dialog>& b) {
    b.field<&Dialog::modal>("modal");
    b.field<&Dialog::closeOnEscape>("closeOnEscape");
    b.field<&Dialog::closeOnClickOutside>("closeOnClickOutside");
    b.field<&Dialog::inputActive>("inputActive");
    b.field<&Dialog::autoCenter>("autoCenter");
    b.field<&Dialog::doDarkenBackground>("doDarkenBackground");
    b.field<&Dialog::doShowAnimation>("doShowAnimation");
    b.field<&Dialog::doHideAnimation>("doHideAnimation");
    b.field<&Dialog::playShowHideSound>("playShowHideSound");
    b.getter<&Dialog::dialogId>("dialogId");
    b.getter<&Dialog::isOpen>("isOpen");
    b.method<&Dialog::open>("open");
    b.method<&Dialog::show>("show");
    b.method<&Dialog::hide>("hide");
    b.method<&Dialog::close>("close");
    b.op(ops::onShow);
    b.op(ops::layout);
    b.op(ops::onHide);
    b.op(ops::onClose);
    b.op(ops::onPlayerChanged);
    b.op(ops::onKeyDown);
}

}  // namespace atelier::host
