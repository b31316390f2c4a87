/*
 * Builds the reveal dialog as a nested table and then drives it by child name. description()
 * starts the present at scale 0 and the beams at alpha 0; setup() picks image, sound and gift from
 * the current level and chains the animations that bring both in. A click or a close ends in
 * handOver(), which tells the level to go on. The names in the table and those passed to getChild
 * must stay equal, or setup() skips the part whose node it cannot find.
 */
#include "game/tailor/FinishedProductDialog.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/Sprite.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Table;
using core::TablePtr;
using core::Value;

TablePtr FinishedProductDialog::description(core::Runtime& rt) {
    const TablePtr rays = Table::of({{n::class_, n::Sprite}, {n::name, "lightrays"}, {n::image, "images/gui/common_components/lightrays"}, {n::scale, 0.75}});
    const TablePtr stars = Table::of({{n::class_, n::ParticleEffect}, {"library", "particles/effects"}, {n::emitter, "UI_stars"}});
    return Table::of(
        {{n::class_, n::FinishedProductDialog},
         {"doDarkenBackground", true},
         {"closeOnEscape", true},
         {"autoCenter", true},
         {n::width, 10},
         {n::height, 10},
         {n::anchor, n::center},
         {n::clickable, true},
         {n::children,
          Table::list({MiniGameElement::withPreset(rt, core::Str("txt_title"),
                                                   {{n::class_, n::Label}, {n::name, n::label}, {n::textId, "FINISHED_PRODUCT_DIALOG_LABEL"}, {n::textSize, 120}, {n::y, -500}}),
                       MiniGameElement::withPreset(rt, core::Str("outline_small"),
                                                   {{n::class_, n::Label}, {n::textId, "CLICK_TO_CONTINUE"}, {n::textSize, 52}, {n::y, 600}}),
                       Table::of({{n::class_, "RotatingObject"}, {n::name, n::beamParent}, {"rotationSpeed", 0.005}, {n::scale, 1.6}, {n::alpha, 0},
                                  {n::children, Table::list({Value(rays)})}}),
                       Table::of({{n::class_, n::Sprite}, {n::name, n::present}, {n::scale, 0}}),
                       Table::of({{n::class_, n::SpriteExt}, {n::name, "1star"}, {n::scale, 3}, {n::anchor, n::center}, {"defaultCycles", 1},
                                  {"defaultFrameTime", 40}, {n::children, Table::list({Value(stars)})}})})}});
}

FinishedProductDialog::FinishedProductDialog(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

void FinishedProductDialog::init(const TablePtr& setupTable) {
    host::MirtDialog::init(setupTable);
    // Set after the base init, so it is 1 whatever the base did with the setup table.
    fadeCounter = 1;
}

void FinishedProductDialog::setup() {
    core::Runtime& rt = runtime();
    host::Level* level = host::Level::current(rt);
    // Without a current level this is nil, which takes the ordinary branch: the sprite gets no
    // image, the label stays and the second sound plays.
    const Value image = level ? level->get(n::rewardImage) : Value();
    auto* present = dynamic_cast<host::Sprite*>(getChild(n::present));
    if (present && image.isString()) present->setImage(image.asStr());
    // Compares the whole text: images/gui/TailorMG/present hides the label and gives the player 1
    // small present, while a different path does neither.
    const bool isPresent = image == Value(kPresentImage);
    host::GameNode* label = getChild(n::label);
    if (isPresent) {
        if (label) label->setVisible(false);
        animate(*this, {Value(Table::of({{n::sound, "sound/gameplay/vocals/amazing"}}))});
        core::callIfBound(rt.global(n::player), n::addSmallPresent, {1});
    } else {
        animate(*this, {Value(Table::of({{n::sound, "sound/gameplay/vocals/brillique_02"}}))});
    }
    host::levelLog(rt, "tailor", "reveal", (image.isString() ? image.asString() : "no image") + (isPresent ? ", a small present" : ""));
    host::GameNode* beams = getChild(n::beamParent);
    // Sound, gift and log entry are already done here, so a missing node costs only the animation
    // and the later closeOnClickOutside.
    if (!present || !beams) return;
    // The callbacks run later, when the nodes may be gone, so they hold references and skip their
    // work if as<>() gives null.
    const core::ObjectRef self = ref();
    const core::ObjectRef beamRef = beams->ref();
    // The present grows from 0 to 1.5 in 1000 ms, then the call step fades the beams in for
    // another 1000 ms, and the last step sets closeOnClickOutside. A click outside thus starts to
    // count about two seconds after setup().
    animate(*present, {Value(Table::of({{n::scale, 1.5}, {n::duration, 1000}, {"ease", "easeInOvershoot"}, {"particle", "particles/effectsUI"},
                                         {n::emitter, "trophyUnlock"}, {n::eScale, 1.5}})),
                       Value(Table::of({{n::call, core::makeFunction(n::call, [self, beamRef](const core::Values&) -> core::Values {
                                             auto* b = beamRef.as<host::GameNode>();
                                             if (!b) return {};
                                             animate(*b, {Value(Table::of({{n::alpha, 1}, {n::duration, 1000}})),
                                                          Value(Table::of({{n::call, core::makeFunction(n::call, [self](const core::Values&) -> core::Values {
                                                                                if (auto* me = self.as<FinishedProductDialog>()) me->closeOnClickOutside = true;
                                                                                return {};
                                                                            })}}))});
                                             return {};
                                         })}}))});
}

Value FinishedProductDialog::onClick() {
    // Moves the level on at once, without waiting for the animations to end.
    handOver();
    return Value(true);
}

void FinishedProductDialog::onClose() { handOver(); }

void FinishedProductDialog::handOver() {
    if (handedOver_) return;
    // Set before the level is called, so that a close brought about by NextMinigame finds it set
    // and does not advance the level a second time.
    handedOver_ = true;
    // Passes 1 unless fadeCounter was changed by name; the countdown in InTailorLevelUIDialog
    // passes 0 to the same call.
    if (host::Level* level = host::Level::current(runtime())) level->call(n::NextMinigame, {fadeCounter});
}

void FinishedProductDialog::bind(core::ClassBuilder<FinishedProductDialog>& b) {
    b.field<&FinishedProductDialog::fadeCounter>("fadeCounter");
    b.method<&FinishedProductDialog::setup>(n::setup);
}

}  // namespace atelier::game
