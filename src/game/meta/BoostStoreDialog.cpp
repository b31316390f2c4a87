/*
 * Shows a grid of boost slots, marks which boosts the player has reached, describes the selected
 * one and opens a purchase dialog for it. Slots and the global boosts table share one numbering
 * that starts at 1, and that number is what the methods and click handlers pass around. On show,
 * updateButtonState works out the unlocks and stores the result on each slot node, where
 * selectBoost reads it, so the two must run in that order. A purchase reports back through a
 * callback that refreshes the amount on its slot.
 */
#include "game/meta/BoostStoreDialog.hpp"

#include "game/boosts/Boost.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/GameInfo.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Player.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// With slots of 280 by 360 these steps leave a gap of 20 both across and down.
constexpr double kSlotStepX = 300;
constexpr double kSlotStepY = 380;
constexpr double kDigitWidth = 22;
const char* const kSlotImage = "images/gui/coin_diamond_store/store_slot";
const char* const kSelectedSlotImage = "images/gui/coin_diamond_store/store_slot_selected";

// Gives null when the table is missing or holds no Boost under i, so callers have to test the
// result.
Boost* boostAt(core::Runtime& rt, int i) {
    const TablePtr boosts = rt.global(n::boosts).asTable();
    return boosts ? dynamic_cast<Boost*>(boosts->get(i).asObject()) : nullptr;
}

}  // namespace

// The container name passed to storeParts is the one init looks up to place the slots. The size is
// given twice, to the parts and to the dialog, and should change in both. The two description
// labels hold no text until selectBoost fills them.
TablePtr BoostStoreDialog::description(core::Runtime& rt) {
    const TablePtr parts = meta::storeParts(rt, "images/gui/common_components/pu_bg_blueb3", "LEVEL_DIALOG_BOOSTERS", "boost_buttons_container", 1700, 1300);
    parts->append(meta::setup(
        "Sprite", "boost_description_box",
        {{n::image, "images/gui/common_components/scroll_field"}, {n::y, 420},
         {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_title_small"), {{n::class_, n::Label}, {n::name, "boost_description_title"}, {n::y, -80}}),
                                    Table::of({{n::class_, n::Label}, {n::name, "boost_description_text"}, {n::y, 20}, {n::maxWidth, 1300}, {"wordWrap", true}})})}}));
    return meta::dialogSetup(n::BoostStoreDialog, 1700, 1300, {"doDarkenBackground", "closeOnClickOutside", "modal"}, parts);
}

// Describes the locked look: lock icon, disabled buy button on frame 1, and amount, rays and sheen
// hidden. A locked slot therefore needs no dressing, and updateButtonState changes just the
// unlocked ones.
TablePtr BoostStoreDialog::slotBlueprint(core::Runtime& rt) {
    return meta::setup("Button", "boost_button",
                {{n::width, 280}, {n::height, 360},
                 {n::children,
                  Table::list({meta::setup("Sprite", "border", {{n::image, kSlotImage}}),
                               meta::lightRays("beam_parent", {{n::visible, false}}),
                               meta::setup("Sprite", "boost_icon", {{n::image, "images/gui/common_components/lock_small"}, {n::y, -40}}),
                               meta::setup("Sprite", "boost_amount_container",
                                    {{n::image, "images/gui/common_components/quantity_field"}, {n::x, 90}, {n::y, 50}, {n::width, 80}, {n::height, 60}, {n::visible, false},
                                     {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_small"), {{n::class_, n::Label}, {n::name, "boost_amount_label"}})})}}),
                               meta::setup("Button", "buy_button",
                                    {{n::y, 140}, {n::width, 220}, {n::height, 100}, {n::enabled, false},
                                     {n::children, Table::list({meta::setup("Sprite", "buy_button_image", {{n::image, "images/gui/common_components/btn_rect_green"}, {"frameCount", 2}, {n::frame, 1}}),
                                                                meta::setup("Sprite", "buy_img_cart", {{n::image, "images/map_scene/shop_logo"}, {n::x, -40}}),
                                                                meta::setup("Sprite", "buy_img_diamond", {{n::image, "images/gui/common_components/diamond_blackb"}, {n::x, 40}}),
                                                                meta::setup("ParticleEffect", "button_sheen_FX", {{n::library, "particles/effectsUI"}, {n::emitter, "buttonSheen"},
                                                                                                          {n::loop, true}, {n::visible, false}})})}})})}});
}

void BoostStoreDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    if (host::GameNode* container = getChild(n::boost_buttons_container)) {
        // Cleared before refilling so that slot 1 is the first new button. Without a container the
        // list stays as it was.
        slots_.clear();
        for (host::GameNode* s : spawnButtons(*container)) slots_.push_back(s->ref());
    }
    meta::closes(getChild(n::button_close), *this);
}

std::vector<host::GameNode*> BoostStoreDialog::spawnButtons(host::GameNode& container) {
    std::vector<host::GameNode*> out;
    for (int i = 1; i <= kSlots; ++i) {
        host::GameNode& s = meta::addBlueprint(container, n::boost_store_button.c_str());
        const int column = (i - 1) % kPerRow;
        const int row = (i - 1) / kPerRow;
        // Centres a row around x 0. If kPerRow were 4, the columns would sit at -450, -150, 150
        // and 450; dividing by 2.0 rather than 2 keeps the half step that an even count needs.
        s.setPosition({(column - (kPerRow - 1) / 2.0) * kSlotStepX, row * kSlotStepY});
        // The original width and x are kept on the node because updateBoostAmountLabel computes
        // from them each time. Working from the current values would widen the field further with
        // every refresh.
        if (host::GameNode* amount = s.getChild(n::boost_amount_container)) {
            amount->rawset(n::defaultWidth, Value(amount->width()));
            amount->rawset(n::defaultX, Value(amount->x()));
            amount->rawset(n::contentWidthOffset, Value(kDigitWidth));
        }
        const core::ObjectRef self = ref();
        meta::onClick(&s, [self, i] {
            if (auto* d = self.as<BoostStoreDialog>()) d->selectBoost(i);
        });
        // openBoosterShop selects the slot itself, so buying does not depend on the click also
        // reaching the slot underneath.
        meta::onClick(s.getChild(n::buy_button), [self, i] {
            if (auto* d = self.as<BoostStoreDialog>()) d->openBoosterShop(i);
        });
        out.push_back(&s);
    }
    return out;
}

host::GameNode* BoostStoreDialog::slot(int i) const {
    // The lower bound matters: 0 would pass the size test and then index before the first element.
    if (i < 1 || static_cast<std::size_t>(i) > slots_.size()) return nullptr;
    return slots_[static_cast<std::size_t>(i - 1)].as<host::GameNode>();
}

void BoostStoreDialog::onShow() {
    updateButtonState();
    // Needs the flag just written by updateButtonState. If the first slot is locked, nothing is
    // selected here.
    if (host::GameNode* first = slot(1); first && first->rawget(n::isUnlocked).truthy()) selectBoost(1);
    meta::popIn(*this);
}

// Adds the unlocked look but never puts the locked one back, so it relies on unlocks not being
// withdrawn. It also enables an unlocked slot that is currently selected, which selectBoost keeps
// disabled, so a selection should be made again afterwards.
void BoostStoreDialog::updateButtonState() {
    for (int i = 1; i <= kSlots; ++i) {
        host::GameNode* s = slot(i);
        if (!s) continue;
        const bool unlocked = isBoostUnlocked(i);
        s->rawset(n::isUnlocked, Value(unlocked));
        host::GameNode* buy = s->getChild(n::buy_button);
        s->setEnabled(unlocked);
        if (buy) buy->setEnabled(unlocked);
        if (!unlocked) continue;
        const Boost* boost = boostAt(runtime(), i);
        meta::setImage(s->getChild(n::boost_icon), boost ? boost->iconPath.str() : std::string());
        if (host::GameNode* amount = s->getChild(n::boost_amount_container)) amount->setVisible(true);
        meta::setFrame(s->getChild(n::buy_button_image), 0);
        if (host::GameNode* rays = s->getChild(n::beam_parent)) rays->setVisible(true);
        if (host::GameNode* sheen = s->getChild(n::button_sheen_FX)) sheen->setVisible(true);
        updateBoostAmountLabel(i);
    }
}

// A boost counts as unlocked once a level the player has reached offers it. From chapter 3, level
// 5, the search runs 3-5 down to 3-1, then all of chapter 2, then chapter 1, within the same
// season. It stops at the first match, so a locked boost costs the full scan.
bool BoostStoreDialog::isBoostUnlocked(int i) const {
    core::Runtime& rt = runtime();
    const Boost* boost = boostAt(rt, i);
    const host::Player* p = meta::player(rt);
    const auto* info = rt.global(n::gameInfo).as<host::GameInfo>();
    if (!boost || !p || !info) return false;
    const host::LevelInfo unlocked = host::LevelInfo::read(Value(p->unlockedLevel()));
    // Backwards from the furthest unlocked level, main levels only.
    for (int chapter = unlocked.chapterID; chapter >= 1; --chapter) {
        // The furthest chapter is searched from the unlocked level, earlier ones from their last
        // level.
        const int last = chapter == unlocked.chapterID ? unlocked.levelID : info->totalLevelsInChapter(unlocked.seasonID, chapter);
        for (int level = last; level >= 1; --level) {
            const TablePtr spec = info->getLevelSpec(host::LevelInfo{unlocked.seasonID, chapter, level, 0}).asTable();
            const TablePtr offered = spec ? spec->get(n::levelBoosts).asTable() : nullptr;
            // A level without a spec or boost list yields an empty vector and is passed over.
            for (const Value& e : offered ? offered->array() : std::vector<Value>{}) {
                const TablePtr entry = e.asTable();
                if (entry && entry->get(n::type) == Value(boost->boostType)) return true;
            }
        }
    }
    return false;
}

// The chosen slot is disabled so it cannot be clicked again; the others become clickable only if
// unlocked. Whether slot i itself is unlocked is not checked, and without a boost at i the old
// description stays.
void BoostStoreDialog::selectBoost(int i) {
    for (int k = 1; k <= kSlots; ++k) {
        host::GameNode* s = slot(k);
        if (!s) continue;
        const bool chosen = k == i;
        meta::setImage(s->getChild(n::border), chosen ? kSelectedSlotImage : kSlotImage);
        s->setEnabled(!chosen && s->rawget(n::isUnlocked).truthy());
    }
    if (const Boost* boost = boostAt(runtime(), i)) {
        meta::setTextId(getChild(n::boost_description_title), boost->getNameTextID());
        meta::setTextId(getChild(n::boost_description_text), boost->getDescriptionTextID());
    }
}

void BoostStoreDialog::openBoosterShop(int i) {
    selectBoost(i);
    Boost* boost = boostAt(runtime(), i);
    auto* s = runtime().global(n::scene).as<host::Scene>();
    if (!boost || !s) return;
    host::Dialog& purchase = s->createDialog(Value(n::buy_booster));
    // The boost and the callback are handed over before openDialog, so the purchase dialog has
    // both by the time it opens.
    purchase.call(core::Str("setupBooster"), {Value(boost)});
    const core::ObjectRef self = ref();
    // The store may be gone when the purchase completes, so the callback resolves a reference and
    // does nothing if that fails.
    purchase.rawset(n::onBuyCallback, Value(core::makeFunction(n::onBuyCallback, [self, i](const core::Values&) -> core::Values {
                        if (auto* d = self.as<BoostStoreDialog>()) d->updateBoostAmountLabel(i);
                        return {};
                    })));
    s->openDialog(purchase);
}

void BoostStoreDialog::updateBoostAmountLabel(int i) {
    host::GameNode* s = slot(i);
    const Boost* boost = boostAt(runtime(), i);
    if (!s || !boost) return;
    const std::int64_t amount = boost->getAmount();
    host::GameNode* field = s->getChild(n::boost_amount_container);
    meta::setText(meta::child(field, "boost_amount_label"), std::to_string(amount));
    if (!field) return;
    // One digit's width more from 10 on, two from 100 on, the right end staying where it was.
    const double grow = amount >= 100 ? 2 * kDigitWidth : amount >= 10 ? kDigitWidth : 0;
    // From the blueprint's width 80 and x 90, an amount of 37 gives width 102 and x 79, and 250
    // gives 124 and 68. The right end stays at 130 each time, since x is the centre and moves by
    // half the growth. Amounts of 1000 and more get no further width.
    const double width = field->rawget(n::defaultWidth).asNumber(field->width());
    field->setWidth(width + grow);
    field->setX(field->rawget(n::defaultX).asNumber(field->x()) - grow / 2);
}

// The description sets no autoCenter flag, so the dialog is placed across the screen here.
void BoostStoreDialog::layout() { meta::centreHorizontally(*this); }

namespace {

// Appends in slot order, so positions in the list match the numbers selectBoost and the other
// methods take.
Value slotsOf(const BoostStoreDialog& d) {
    TablePtr t = Table::make();
    for (int i = 1; i <= BoostStoreDialog::kSlots; ++i) t->append(Value(d.slot(i)));
    return Value(t);
}

}  // namespace

// The bound methods that take a slot expect the numbering from 1, the same as the order of
// boostButtons.
void BoostStoreDialog::bind(core::ClassBuilder<BoostStoreDialog>& b) {
    using T = BoostStoreDialog;
    b.method<&T::updateButtonState>("updateButtonState");
    b.method<&T::isBoostUnlocked>("isBoostUnlocked");
    b.method<&T::selectBoost>("selectBoost");
    b.method<&T::openBoosterShop>("openBoosterShop");
    b.method<&T::updateBoostAmountLabel>("updateBoostAmountLabel");
    b.getter<&slotsOf>("boostButtons");
}

}  // namespace atelier::game
