#include "host/scenes/Dialog.hpp"

#include "core/Runtime.hpp"
#include "host/Log.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"

namespace atelier::host {

using core::Table;
using core::Value;

namespace {

constexpr double kPopTime = 300;
constexpr double kPoppedScale = 0.01;

}  // namespace

Dialog::Dialog(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {}

void Dialog::init(const core::TablePtr& setup) {
    GameNode::init(setup);
    if (!setup) return;
    // A dialog is at least as large as its description asks.
    const double w = setup->get("minWidth").asNumber(0);
    const double h = setup->get("minHeight").asNumber(0);
    if (w > width()) setWidth(w);
    if (h > height()) setHeight(h);
}

bool Dialog::covers(Point global) const {
    if (isInside(global)) return true;
    for (const GameNode* n = getNext(this); n; n = n->getNext(this)) {
        if (n->isShown() && n->isInside(global)) return true;
    }
    return false;
}

Scene* Dialog::scene() const { return scene_.as<Scene>(); }

void Dialog::setScene(Scene* scene) { scene_ = scene ? scene->ref() : core::ObjectRef(); }

void Dialog::open() {
    Scene* s = scene();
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
        shownScale_ = scaleX();
        setScale(kPoppedScale);
        beginAnimation("dialogShow").addStep(Table::of({{"scale", shownScale_}, {"duration", kPopTime}, {"ease", "easeInOvershoot"}}));
    }
    playSound("show");
    core::callOp(*this, sceneNames::onShow, &Dialog::onShow);
    relayout();
    if (Scene* s = scene()) s->dialogsChanged();
}

void Dialog::hide() {
    if (state_ != State::Open) return;
    setVisible(false);
    state_ = State::Hidden;
    playSound("hide");
    core::callOp(*this, sceneNames::onHide, &Dialog::onHide);
    if (Scene* s = scene()) s->dialogsChanged();
}

void Dialog::close() {
    if (isClosed()) return;
    const bool shown = state_ == State::Open;
    state_ = State::Closing;
    if (shown) {
        playSound("hide");
        core::callOp(*this, sceneNames::onHide, &Dialog::onHide);
    }
    if (shown && doHideAnimation) {
        const core::ObjectRef self = ref();
        ModifierRoot& pop = beginAnimation("dialogHide");
        pop.addStep(Table::of({{"scale", kPoppedScale}, {"duration", kPopTime}, {"ease", "easeIn"}}));
        pop.addStep(Table::of({{"call", Value(core::makeFunction("closeDialog", [self](const core::Values&) -> core::Values {
                                    if (auto* d = self.as<Dialog>()) d->finishClose();
                                    return {};
                                }))}}));
        return;
    }
    finishClose();
}

void Dialog::finishClose() {
    if (state_ == State::Closed) return;
    setVisible(false);
    state_ = State::Closed;
    core::callOp(*this, sceneNames::onClose, &Dialog::onClose);
    if (Scene* s = scene()) s->release(*this);
}

void Dialog::relayout() {
    if (autoCenter) {
        const NodeWorld& world = runtime().service<NodeWorld>();
        setPosition({world.unitWidth() / 2, world.unitHeight() / 2});
    }
    core::callOp(*this, sceneNames::layout, &Dialog::layout);
}

void Dialog::playSound(const char* what) {
    if (playShowHideSound) runtime().service<Log>().record("dialog.sound", what, dialogId_.str());
}

void Dialog::bind(core::ClassBuilder<Dialog>& b) {
    b.field("modal", &Dialog::modal);
    b.field("closeOnEscape", &Dialog::closeOnEscape);
    b.field("closeOnClickOutside", &Dialog::closeOnClickOutside);
    b.field("inputActive", &Dialog::inputActive);
    b.field("autoCenter", &Dialog::autoCenter);
    b.field("doDarkenBackground", &Dialog::doDarkenBackground);
    b.field("doShowAnimation", &Dialog::doShowAnimation);
    b.field("doHideAnimation", &Dialog::doHideAnimation);
    b.field("playShowHideSound", &Dialog::playShowHideSound);
    b.getter("dialogId", [](const Dialog& d) { return Value(d.dialogId_); });
    b.getter("isOpen", [](const Dialog& d) { return d.isOpen(); });
    b.method("open", &Dialog::open);
    b.method("show", &Dialog::show);
    b.method("hide", &Dialog::hide);
    b.method("close", &Dialog::close);
    b.method("onShow", &Dialog::onShow);
    b.method("layout", &Dialog::layout);
    b.method("onHide", &Dialog::onHide);
    b.method("onClose", &Dialog::onClose);
    b.method("onPlayerChanged", &Dialog::onPlayerChanged);
    b.method("onKeyDown", &Dialog::onKeyDown);
}

}  // namespace atelier::host
