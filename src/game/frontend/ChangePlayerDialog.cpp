/*
 * Lets the user pick one of five profile slots and applies the choice when the dialog closes. A
 * slot click only moves the highlight and `currentProfile`; OK and a confirmed reset mark the
 * chosen button through its `reseted` flag, and `onClose` reads that flag to decide whether to
 * switch the player. The selection and the flag must therefore be settled before `close` is
 * called. The level labels are filled from the player records at init, on show and after a reset.
 */
#include "game/frontend/ChangePlayerDialog.hpp"

#include "core/Runtime.hpp"
#include "game/frontend/AvatarButton.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "game/scenes/sharedBlueprints.hpp"
#include "host/GameInfo.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

Value button(core::Runtime& rt, const char* name, const char* image, double w, double x, double y, const char* captionId) {
    return Value(preset(rt, "btn", {{"class", "Button"}, {"name", name}, {"image", image}, {"width", w}, {"height", 125}, {"x", x}, {"y", y}, {"anchor", "center"},
                                    {"label", preset(rt, "outline", {{"class", "Label"}, {"textId", captionId}})}}));
}


}  // namespace

TablePtr ChangePlayerDialog::description(core::Runtime& rt) {
    TablePtr children = Table::list({Value(Table::of({{"class", "BorderSprite"}, {"image", "images/gui/common_components/pu_bg_blueb"}, {"width", 1600}, {"height", 700},
                                                       {"anchor", "center"}})),
                                     Value(preset(rt, "outline_small", {{"class", "Label"}, {"textId", "PLAYER_SELECT"}, {"textSize", 40}, {"y", -300}, {"anchor", "center"}}))});
    for (int i = 1; i <= 5; ++i) {
        // The slots are centred on the third: i = 1 to 5 gives x = -600, -300, 0, 300 and 600. At
        // scale 0.8 a button 344 wide takes 275.2 units, which leaves 24.8 between neighbours.
        // `setupProfileButtons` finds the buttons by the name made here, so both must use the same
        // prefix.
        children->append(Value(preset(rt, "silent_btn", {{"class", "AvatarButton"}, {"name", "profileButton" + std::to_string(i)}, {"x", 300.0 * (i - 3)},
                                                         {"y", -80}, {"width", 344}, {"height", 344}, {"scale", 0.8}, {"anchor", "center"}})));
    }
    children->append(button(rt, "resetButton", "images/gui/common_components/btn_rect_purple", 600, 0, 150, "RESET_PROFILE"));
    children->append(button(rt, "cancelButton", "images/gui/common_components/btn_rect_purple", 500, -300, 290, "BTN_CANCEL"));
    children->append(button(rt, "okButton", "images/gui/common_components/btn_rect_green", 500, 300, 290, "BTN_OK"));
    return Table::of({{"class", "ChangePlayerDialog"}, {"modal", true}, {"autoCenter", true}, {"anchor", "center"}, {"children", children}});
}

// Without a player object in the globals, slot 1 counts as the active one.
int ChangePlayerDialog::activeId() const {
    const auto* player = runtime().global(n::player).as<host::Player>();
    return player ? player->id : 1;
}

// Gives null when the table is not built yet or holds no avatar button for the slot, so callers
// have to check.
AvatarButton* ChangePlayerDialog::buttonOf(int slot) const { return profileButtons ? profileButtons->get(slot).as<AvatarButton>() : nullptr; }

AvatarButton* ChangePlayerDialog::selectedButton() const { return currentProfile.as<AvatarButton>(); }

void ChangePlayerDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    const core::ObjectRef self = ref();
    // The handlers hold an object reference instead of `this` and resolve it on each click, so a
    // click does nothing once the reference no longer yields the dialog.
    wireClick(getChild(n::okButton), [self] {
        if (auto* d = self.as<ChangePlayerDialog>()) d->onOkButtonClick();
    });
    wireClick(getChild(n::resetButton), [self] {
        if (auto* d = self.as<ChangePlayerDialog>()) d->onResetButtonClick();
    });
    wireClick(getChild(n::cancelButton), [self] {
        if (auto* d = self.as<ChangePlayerDialog>()) d->onCancelButtonClick();
    });
    setupProfileButtons();
}

void ChangePlayerDialog::setupProfileButtons() {
    profileButtons = Table::make();
    const core::ObjectRef self = ref();
    for (int i = 1; i <= 5; ++i) {
        auto* b = dynamic_cast<AvatarButton*>(getChild(core::Str("profileButton" + std::to_string(i))));
        // A missing button leaves its number unset; the other slots keep their own index.
        if (!b) continue;
        const core::ObjectRef buttonRef = b->ref();
        wireClick(b, [self, buttonRef] {
            auto* d = self.as<ChangePlayerDialog>();
            auto* button = buttonRef.as<host::GameNode>();
            if (d && button) d->onProfileButtonClick(*button);
        });
        // Without this the button would keep the id from its setup, 1 by default, and OK, reset
        // and `onClose` would act on the wrong slot.
        b->updateProfileId(i);
        profileButtons->set(i, Value(b));
    }
    // Has to follow the loop, since the levels reach the buttons through `profileButtons`.
    updateProfilesLevel();
    if (AvatarButton* active = buttonOf(activeId())) {
        currentProfile = Value(active);
        active->setSelected(true);
    }
}

void ChangePlayerDialog::onShow() { updateProfilesLevel(); }

void ChangePlayerDialog::updateProfilesLevel() {
    core::Runtime& rt = runtime();
    const auto* catalogue = rt.global(n::gameInfo).as<host::GameInfo>();
    const TablePtr records = core::first(rt.call(rt.path("Brim.players"), {})).asTable();
    // Without the records or the catalogue the labels keep their present text.
    if (!records || !catalogue) return;
    for (const Value& v : records->array()) {
        const TablePtr r = v.asTable();
        // A record without an id reads as 0, for which there is no button, and is skipped.
        AvatarButton* b = r ? buttonOf(static_cast<int>(r->get(n::id).asInt(0))) : nullptr;
        if (!b) continue;
        // The catalogue turns season, chapter and level into one running number; fields absent
        // from the record count as season 2, chapter 1, level 1.
        b->updateLevel(catalogue->getLevelNumber(static_cast<int>(r->get(n::season).asInt(2)), static_cast<int>(r->get(n::chapter).asInt(1)),
                                                 static_cast<int>(r->get(n::level).asInt(1))));
    }
}

void ChangePlayerDialog::onProfileButtonClick(host::GameNode& node) {
    auto* b = dynamic_cast<AvatarButton*>(&node);
    // A click on the slot already selected changes nothing; otherwise the old button loses its
    // highlight before the new one gains it.
    if (!b || b == selectedButton()) return;
    if (AvatarButton* old = selectedButton()) old->setSelected(false);
    b->setSelected(true);
    currentProfile = Value(b);
}

void ChangePlayerDialog::onOkButtonClick() {
    // With slot 2 active, choosing 4 sets the mark and choosing 2 leaves it as it was. The `or`
    // keeps a mark set earlier by a reset, so a wiped active slot is still reloaded on close.
    if (AvatarButton* b = selectedButton()) b->reseted = b->reseted || b->id != activeId();
    close();
}

void ChangePlayerDialog::onCancelButtonClick() {
    // `onClose` looks only at `currentProfile`, so pointing it back at the active button discards
    // the choice. If the active slot itself was reset, its mark still stands and the switch still
    // runs.
    if (AvatarButton* active = buttonOf(activeId())) currentProfile = Value(active);
    close();
}

void ChangePlayerDialog::onResetButtonClick() {
    core::Runtime& rt = runtime();
    host::Scene* scene = currentScene(rt);
    if (!scene || !dialogRegistered(rt, n::yes_no)) return;
    host::Dialog& question = scene->createYesNoDialog(Value("RESET2"));
    const core::ObjectRef self = ref(), questionRef = question.ref();
    // The slot is looked up when the question is answered, not when it is opened. The mark allows
    // one reset per button, so a further yes only closes the question. The levels are read again
    // afterwards because the reset changes the records.
    question.rawset(n::yes, Value(core::makeFunction(n::yes, [self, questionRef](const core::Values&) -> core::Values {
        auto* d = self.as<ChangePlayerDialog>();
        if (AvatarButton* b = d ? d->selectedButton() : nullptr; b && !b->reseted) {
            b->reseted = true;
            d->runtime().call(d->runtime().path("Brim.resetPlayer"), {Value(b->id)});
            d->updateProfilesLevel();
        }
        if (auto* q = questionRef.as<host::Dialog>()) q->close();
        return {};
    })));
    scene->openDialog(question);
}

void ChangePlayerDialog::onClose() {
    AvatarButton* b = selectedButton();
    // An unmarked slot means there is nothing to apply, so neither the player nor the callback is
    // touched.
    if (!b || !b->reseted) return;
    core::Runtime& rt = runtime();
    if (core::Object* player = rt.global(n::player).asObject()) player->call(n::changePlayer, {Value(b->id)});
    // The opener may have stored the callback on the instance or through the field.
    const Value callback = get(n::onPlayerChangedCallback);
    // Runs after `changePlayer`, so the opener sees the new player; a table is accepted as well as
    // a function, and other values are ignored.
    if (callback.isFunction() || callback.isTable()) rt.call(callback, {});
}

void ChangePlayerDialog::bind(core::ClassBuilder<ChangePlayerDialog>& b) {
    using T = ChangePlayerDialog;
    b.field<&T::profileButtons>("profileButtons");
    b.field<&T::currentProfile>("currentProfile");
    b.field<&T::onPlayerChangedCallback>("onPlayerChangedCallback");
    b.method<&T::setupProfileButtons>("setupProfileButtons");
    b.method<&T::updateProfilesLevel>("updateProfilesLevel");
    b.method<&T::onProfileButtonClick>("onProfileButtonClick");
    b.method<&T::onOkButtonClick>("onOkButtonClick");
    b.method<&T::onCancelButtonClick>("onCancelButtonClick");
    b.method<&T::onResetButtonClick>("onResetButtonClick");
}

}  // namespace atelier::game
