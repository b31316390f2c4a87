/*
 * Lets the player open small and big presents and turn over the reward cards they deal. setup
 * wires the clicks; openPresent then takes a present, hides the open buttons, sends away the
 * previous deal and has AnimateCards create the new cards, each paid out by CreateReward and
 * FinalizeReward as it is made. Turning a card only shows what was already granted. cards_ and
 * each card's revealed flag carry the state between steps: once all dealt cards are turned, the
 * open buttons return and the next opening may clear the table.
 */
#include "game/meta/PresentDialog.hpp"

#include <algorithm>

#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Card i waits 500 * i ms and then slides for kMoveMs, so the three cards land at 700, 1200 and
// 1700 ms. The delay before Reveal is enabled in AnimateCards depends on this.
constexpr double kDealStepMs = 500;
constexpr double kMoveMs = 700;
// Three face-down cards turn at 0, 666 and 1332 ms. closeClicked waits 2000 ms for them, so a
// longer step here needs a longer wait there.
constexpr double kRevealStepMs = 666;
// Stays on a card when CreateReward leaves before it has picked a portrait.
const char* const kDefaultPortrait = "images/gui/screen_loading/velissaloading_smile";

// The tints are script tables because animation steps take them as they are;
// UpdatePresentButtonImage converts them to a Color first.
Value normalTint() { return Value(Table::list({1, 1, 1, 1})); }
Value dimmedTint() { return Value(Table::list({1, 0.5, 0.5, 0.5})); }

// The picture, the open button and the counter of one present.
TablePtr presentParts(core::Runtime& rt, const char* name, const char* image, double x) {
    // Both the button and the counter hold a label named PresentLabel, so the count has to be
    // reached through PresentCounter and not by a search from the present.
    return meta::setup("GameNode", name,
                {{n::x, x},
                 {n::y, 40},
                 {n::children,
                  Table::list({meta::setup("Sprite", "PresentImage", {{n::image, image}}),
                               meta::setup("Button", "PresentButton",
                                    {{n::y, 330}, {n::width, 360}, {n::height, 130},
                                     {n::children, Table::list({meta::setup("Sprite", "Image", {{n::image, "images/gui/common_components/purple_button"}}),
                                                                MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "PresentLabel"},
                                                                                                                          {n::textId, "REWARD_SCREEN_BUTTON_LABEL"}})})}}),
                               meta::setup("Sprite", "PresentCounter",
                                    {{n::image, "images/gui/common_components/quantity_field"}, {n::x, 150}, {n::y, 150},
                                     {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_small"),
                                                                                            {{n::class_, n::Label}, {n::name, "PresentLabel"}})})}})})}});
}

}  // namespace

// PresentReveal starts transparent and disabled; AnimateCards brings it in with each deal. The
// rewardCards node starts empty and becomes the parent of the dealt cards.
TablePtr PresentDialog::description(core::Runtime& rt) {
    // Nine tenths of the view, at most 1700: a width of 1600 gives 1440, one of 2000 gives 1700.
    // The value is taken when the description is built, so a later change of the view does not
    // alter it.
    const double w = std::min(rt.service<host::NodeWorld>().unitWidth() * 0.9, 1700.0);
    return meta::dialogSetup(n::PresentDialog, w, 1250, {"closeOnEscape", "doDarkenBackground", "closeOnClickOutside", "modal", "autoCenter"},
          Table::list({meta::setup("BorderSprite", "PresentBackground",
                            {{n::image, "images/gui/common_components/pu_bg_prurpleblack"}, {n::width, w}, {n::height, 1250},
                             {n::children,
                              Table::list({meta::lightRays("beamParent"),
                                           meta::setup("Sprite", "PresentTopBackground",
                                                {{n::image, "images/gui/common_components/customize_topbar"}, {n::y, -570},
                                                 {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "Label"},
                                                                                                                                      {n::textId, "REWARD_SCREEN_TITLE"}}),
                                                                            meta::setup("Button", "ButtonClose", {{n::image, "images/gui/common_components/btn_x"},
                                                                                                           {n::x, w / 2 - 80}, {n::width, 130}, {n::height, 130}})})}}),
                                           presentParts(rt, "SmallPresent", "images/gui/RewardsScreen/present_small", -w / 4),
                                           presentParts(rt, "BigPresent", "images/gui/RewardsScreen/present_big", w / 4),
                                           meta::setup("GameNode", "rewardCards", {{n::y, -40}}),
                                           meta::setup("Button", "PresentReveal",
                                                {{n::y, 520}, {n::width, 360}, {n::height, 130}, {n::alpha, 0}, {n::enabled, false},
                                                 {n::children, Table::list({meta::setup("Sprite", "Image", {{n::image, "images/gui/common_components/purple_button"}}),
                                                                            MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "PresentLabel"},
                                                                                                                                      {n::textId, "REWARD_SCREEN_REVEAL"}}),
                                                                            meta::setup("ParticleEffect", "button_sheen_FX", {{n::library, "particles/effectsUI"},
                                                                                                                       {n::emitter, "buttonSheen"}, {n::loop, true}})})}})})}})}));
}

// A card starts disabled, so it cannot be turned while it slides in. RewardImage is the portrait
// seen first, and BackImage, transparent at the start, carries the reward's picture, label and
// amount. CardClick swaps the two and sets revealed.
TablePtr PresentDialog::cardBlueprint(core::Runtime& rt) {
    return Table::of({{n::class_, "Button"},
                      {n::image, "images/gui/RewardsScreen/card_back"},
                      {n::width, 420},
                      {n::height, 620},
                      {n::enabled, false},
                      {"revealed", false},
                      {n::children,
                       Table::list({meta::setup("Sprite", "RewardImage", {{n::image, kDefaultPortrait}}),
                                    meta::setup("GameNode", "BackImage",
                                         {{n::alpha, 0},
                                          {n::children, Table::list({meta::setup("Sprite", "card_front", {{n::image, "images/gui/RewardsScreen/card_front"}}),
                                                                     MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, n::Label}, {n::name, "TopLabel"}, {n::y, -220}}),
                                                                     MiniGameElement::withPreset(rt, core::Str("txt_number_large"), {{n::class_, n::Label}, {n::name, "Label"}, {n::y, 200}}),
                                                                     meta::setup("Sprite", "Image")})}})})}});
}

// Click handlers and counters are not set here but in setup, which has to run before the buttons
// respond.
void PresentDialog::init(const TablePtr& setupTable) {
    host::MirtDialog::init(setupTable);
    hasTutorial = false;
}

// Kept at 1 or more so that the offsets made from it keep their order, with the entry point right
// of the slots and the exit left of them, even for a panel without width.
double PresentDialog::panelWidth() const { return std::max(host::GameNode::width(), 1.0); }

// Any kind other than kSmall counts as the big present, here and in the other methods that take a
// kind.
host::GameNode* PresentDialog::presentNode(int kind) const { return getChild(kind == kSmall ? n::SmallPresent : n::BigPresent); }
host::GameNode* PresentDialog::openButton(int kind) const { return meta::child(presentNode(kind), "PresentButton"); }
host::GameNode* PresentDialog::presentReveal() const { return getChild(n::PresentReveal); }

// Refs that no longer yield a node are left out. The index CardClick takes is a position in this
// list, which equals the dealing order while all cards exist.
std::vector<host::GameNode*> PresentDialog::cards() const {
    std::vector<host::GameNode*> out;
    for (const core::ObjectRef& r : cards_) {
        if (auto* c = r.as<host::GameNode>()) out.push_back(c);
    }
    return out;
}

// Puts the dialog into its state before an opening: handlers attached, no dealt cards, all
// portraits free, counters and buttons matching the player's presents.
void PresentDialog::setup() {
    const core::ObjectRef self = ref();
    meta::onClick(getChild(n::ButtonClose), [self] {
        if (auto* d = self.as<PresentDialog>()) d->closeClicked();
    });
    for (int kind : {kSmall, kBig}) {
        // kind is captured by value, so each button opens its own size.
        meta::onClick(openButton(kind), [self, kind] {
            if (auto* d = self.as<PresentDialog>()) d->openPresent(kind);
        });
    }
    meta::onClick(presentReveal(), [self] {
        if (auto* d = self.as<PresentDialog>()) d->revealAll();
    });
    cards_.clear();
    for (Portrait& p : portraits_) p.used = false;
    const host::Player* p = meta::player(runtime());
    UpdatePresentButtonImage(kSmall, p ? p->getSmallPresent() : 0);
    UpdatePresentButtonImage(kBig, p ? p->getBigPresent() : 0);
}

void PresentDialog::onShow() { meta::popIn(*this); }

// Writes the count and sets the button to match it, enabled with the normal tint above 0, disabled
// and dimmed at 0. The result says whether a present is left, even when the button node is
// missing; FadeOpenButtons passes it on as the enable flag.
bool PresentDialog::UpdatePresentButtonImage(int kind, std::int64_t count) {
    meta::setText(meta::child(meta::child(presentNode(kind), "PresentCounter"), "PresentLabel"), std::to_string(count));
    host::GameNode* button = openButton(kind);
    if (!button) return count > 0;
    button->setEnabled(count > 0);
    if (host::GameNode* image = button->getChild(n::Image)) image->setColor(core::fromValue<host::Color>(count > 0 ? normalTint() : dimmedTint()));
    return count > 0;
}

void PresentDialog::openPresent(int kind) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    // The count is checked before anything changes, so a click without a present left has no
    // effect.
    if (!p || (kind == kSmall ? p->getSmallPresent() : p->getBigPresent()) <= 0) return;
    if (kind == kSmall) {
        p->removeSmallPresent(1);
    } else {
        p->removeBigPresent(1);
    }
    // Comes after the removal, so the counters show the new number, and before AnimatePresents,
    // because FadeButton cancels the animations of the open buttons, which would stop the move
    // started there. Both buttons stay disabled until the deal is turned.
    FadeOpenButtons(0);
    // Sends off the previous deal and frees its portraits before AnimateCards picks new ones.
    onMouseLeftDown();
    AnimateCards(kind);
    AnimatePresents();
    p->achievementManager().addProgress(Value("UnpackPresents"), Value());
    // Saved after the present is taken, the rewards are granted and the achievement has advanced,
    // so the stored state holds all three.
    meta::save(rt);
    meta::track(rt, "gift_reward_claimed", kind == kSmall ? "&gift=small" : "&gift=big");
}

// Creates the cards at the right edge, grants each its reward, and slides them in one after
// another.
void PresentDialog::AnimateCards(int kind) {
    host::GameNode* holder = getChild(n::rewardCards);
    if (!holder) return;
    const double w = panelWidth();
    cards_.clear();
    for (int i = 0; i < numberOfCards; ++i) {
        host::GameNode& card = meta::addBlueprint(*holder, n::PresentCard.c_str());
        card.setX(w);
        const core::ObjectRef self = ref();
        // hasTutorial is read at the moment of the click, so a script can block and release the
        // cards during a deal. revealAll calls CardClick directly and is not held back by it.
        meta::onClick(&card, [self, i] {
            auto* d = self.as<PresentDialog>();
            if (d && !d->hasTutorial) d->CardClick(i);
        });
        CreateReward(card, kind);
        const core::ObjectRef cardRef = card.ref();
        // Wait, slide, then enable. With a panel 1500 wide the cards start at x = 1500 and stop at
        // -500, 0 and 500.
        animate(card, {meta::step({{n::delay, kDealStepMs * i}}), meta::step({{n::x, (i - 1) * w / 3}, {n::duration, kMoveMs}}),
                       meta::step({{n::call, core::makeFunction(n::call, [cardRef](const core::Values&) -> core::Values {
                                  if (auto* c = cardRef.as<host::GameNode>()) c->setEnabled(true);
                                  return {};
                              })}})});
        cards_.push_back(card.ref());
    }
    // Reveal fades in for 500 ms, waits 1500 and is then enabled, at 2000 ms, after the last card
    // has landed at 1700.
    if (host::GameNode* reveal = presentReveal()) FadeButton(*reveal, 1, 1500, true);
}

// Draws one entry of the present's reward table by chance, gives the card a portrait, draws the
// amount and passes tag and amount to FinalizeReward. Without a table for this kind the card stays
// as the blueprint made it and nothing is granted.
void PresentDialog::CreateReward(host::GameNode& card, int kind) {
    core::Runtime& rt = runtime();
    const TablePtr all = rt.global(n::presentRewardTable).asTable();
    const TablePtr table = all ? all->get(kind == kSmall ? n::smallPresent : n::bigPresent).asTable() : nullptr;
    if (!table) return;
    // The chances are percentages added up in table order, and the first sum that reaches the roll
    // wins. With chances of 50, 30 and 20 a roll of 65 passes 50 and stops at 80, so the second
    // entry is taken.
    const std::int64_t roll = meta::draw(rt, 1, 100);
    double sum = 0;
    TablePtr entry;
    for (const auto& [name, e] : table->entries()) {
        const TablePtr candidate = e.asTable();
        if (!candidate) continue;
        sum += candidate->get(n::chance).asNumber(0);
        if (static_cast<double>(roll) <= sum) {
            entry = candidate;
            break;
        }
    }
    if (!entry) return;  // a roll past every chance: a card without a reward
    std::int64_t pick = meta::draw(rt, 1, 5);
    // Draws again while the portrait is in use, so the cards of a deal differ as long as one is
    // free. The limit on tries ends the loop when all five are taken, and a portrait is then
    // repeated.
    for (int tries = 0; portraits_[static_cast<std::size_t>(pick - 1)].used && tries < 1000; ++tries) pick = meta::draw(rt, 1, 5);
    Portrait& portrait = portraits_[static_cast<std::size_t>(std::clamp<std::int64_t>(pick, 1, 5) - 1)];
    portrait.used = true;
    meta::setImage(card.getChild(n::RewardImage), portrait.image);
    const TablePtr range = entry->get(n::value).asTable();
    const std::int64_t lo = range ? range->get(n::min).asInt(0) : 0;
    // A missing max falls back to min, which makes the amount fixed: a min of 5 alone gives 5.
    // Without a range the amount is 0.
    std::int64_t amount = meta::draw(rt, lo, range ? range->get(n::max).asInt(lo) : lo);
    std::string tag = entry->get(n::rewardTag).isString() ? entry->get(n::rewardTag).asString() : std::string();
    // The tag and amount were read from the star entry above, before entry may be replaced, so a
    // star amount of 3 pays 3000 coins. If the table has no coin entry, the star's own picture
    // stays.
    if (tag == "star") {
        // A star is paid as coins: the card shows the coin entry's picture.
        if (const TablePtr coin = table->get(n::coin).asTable()) entry = coin;
        tag = "coin";
        amount *= 1000;
    }
    host::GameNode* back = card.getChild(n::BackImage);
    meta::setImage(meta::child(back, "Image"), entry->get(n::image).isString() ? entry->get(n::image).asString() : std::string());
    meta::setText(meta::child(back, "Label"), std::to_string(amount));
    FinalizeReward(tag, amount, card);
}

// Grants the reward at once and sets the card's heading. label also serves as the test for a known
// tag: an unknown one is reported through meta::fail and its amount is paid as coins, so the
// heading matches what was granted.
void PresentDialog::FinalizeReward(const std::string& tag, std::int64_t amount, host::GameNode& card) {
    core::Runtime& rt = runtime();
    const char* label = tag == "coin"      ? "REWARD_SCREEN_COINS_LABEL"
                        : tag == "diamond" ? "REWARD_SCREEN_DIAMONDS_LABEL"
                        : tag == "xp"      ? "REWARD_SCREEN_XP_LABEL"
                        : tag == "upgrade" ? "REWARD_SCREEN_UPGRADE_LABEL"
                                           : nullptr;
    if (!label) {
        meta::fail(rt, "no such reward type " + tag);
        meta::grant(rt, "coin", amount);
        label = "REWARD_SCREEN_COINS_LABEL";
    } else {
        meta::grant(rt, tag, amount);
    }
    meta::setTextId(meta::child(card.getChild(n::BackImage), "TopLabel"), label);
}

void PresentDialog::CardClick(int index) {
    const std::vector<host::GameNode*> dealt = cards();
    if (index < 0 || static_cast<std::size_t>(index) >= dealt.size()) return;
    host::GameNode& card = *dealt[static_cast<std::size_t>(index)];
    // A card turns once; a repeated call would replay the burst, the sound and the fades.
    if (card.get(n::revealed).truthy()) return;
    meta::burst(card, "particles/effects", "shop_bought", 0, {{"eScale", 8}});
    meta::sound(card, "sound/gameplay/hero/clean_sparkle");
    if (host::GameNode* face = card.getChild(n::RewardImage)) animate(*face, {meta::step({{n::alpha, 0}, {n::duration, 200}})});
    if (host::GameNode* back = card.getChild(n::BackImage)) animate(*back, {meta::step({{n::alpha, 1}, {n::duration, 200}})});
    // Has to be set before CheckIfAllCardsRevealed reads it, or the last card would not count as
    // turned.
    card.set(n::revealed, Value(true));
    card.setEnabled(false);
    if (CheckIfAllCardsRevealed()) {
        FadeOpenButtons(1);
        // FadeButton cancels what still runs on Reveal, so the delayed enabling from AnimateCards
        // cannot switch it on after the last card is turned.
        if (host::GameNode* reveal = presentReveal()) FadeButton(*reveal, 0, 0, false);
    }
}

// std::all_of is true for an empty range, so the extra test keeps a dialog without cards from
// counting as fully turned.
bool PresentDialog::CheckIfAllCardsRevealed() const {
    const std::vector<host::GameNode*> dealt = cards();
    return !dealt.empty() && std::all_of(dealt.begin(), dealt.end(), [](host::GameNode* c) { return c->get(n::revealed).truthy(); });
}

// Direction 1 shows the open buttons and 0 hides them. The counts are read again, so a button
// comes back enabled only if a present of its size is left.
void PresentDialog::FadeOpenButtons(int direction) {
    const host::Player* p = meta::player(runtime());
    for (int kind : {kSmall, kBig}) {
        const bool enable = UpdatePresentButtonImage(kind, p ? (kind == kSmall ? p->getSmallPresent() : p->getBigPresent()) : 0);
        if (host::GameNode* button = openButton(kind)) FadeButton(*button, direction, 0, enable);
    }
}

// Direction 1 fades in and, if enable is set, enables the button after delayMs; other values fade
// out and disable it. The callbacks hold refs, since the button or its image may be gone when the
// steps finish.
void PresentDialog::FadeButton(host::GameNode& button, int direction, double delayMs, bool enable) {
    button.cancelAnimations();
    host::GameNode* image = button.getChild(n::Image);
    const core::ObjectRef buttonRef = button.ref();
    const core::ObjectRef imageRef = image ? image->ref() : core::ObjectRef();
    if (direction == 1) {
        animate(button, {meta::step({{n::alpha, 1}, {n::duration, 500}}), meta::step({{n::delay, delayMs}}),
                         meta::step({{n::call, core::makeFunction(n::call, [buttonRef, imageRef, enable](const core::Values&) -> core::Values {
                                    auto* b = buttonRef.as<host::GameNode>();
                                    // Without enable the button becomes visible but keeps its
                                    // disabled state and its tint.
                                    if (!b || !enable) return {};
                                    b->setEnabled(true);
                                    if (auto* i = imageRef.as<host::GameNode>()) animate(*i, {meta::step({{n::color, normalTint()}, {n::duration, 200}})});
                                    return {};
                                })}})});
        return;
    }
    // Disabled before the fade starts, so a button that is still half visible takes no click. The
    // image is dimmed only after the fade, and gets its normal tint back when the button is next
    // enabled.
    button.setEnabled(false);
    animate(button, {meta::step({{n::alpha, 0}, {n::duration, 500}}), meta::step({{n::call, core::makeFunction(n::call, [imageRef](const core::Values&) -> core::Values {
                                                                           if (auto* i = imageRef.as<host::GameNode>()) {
                                                                               animate(*i, {meta::step({{n::color, dimmedTint()}, {n::duration, 200}})});
                                                                           }
                                                                           return {};
                                                                       })}})});
}

// Positions are relative to each present, which sits at a quarter of the width from the centre.
// With w = 1600 the big present is at 400, its picture moves on by 200 to 600, and its button
// moves back by 160 to 240; the small one mirrors this. The targets are fixed, so later openings
// shift nothing further.
void PresentDialog::AnimatePresents() {
    const double w = panelWidth();
    for (int kind : {kSmall, kBig}) {
        host::GameNode* present = presentNode(kind);
        if (!present) continue;
        const double side = kind == kSmall ? -1 : 1;
        // The middle is the cards': the pictures shrink into the lower corners, the buttons move in.
        if (host::GameNode* picture = present->getChild(n::PresentImage)) {
            animate(*picture, {meta::step({{n::scale, 0.5}, {n::x, side * w / 8}, {n::y, 380}, {n::duration, 1000}})});
        }
        if (host::GameNode* counter = present->getChild(n::PresentCounter)) {
            animate(*counter, {meta::step({{n::x, side * w / 8 + 90}, {n::y, 420}, {n::duration, 1000}})});
        }
        if (host::GameNode* button = openButton(kind)) animate(*button, {meta::step({{n::x, -side * w / 10}, {n::y, 480}, {n::duration, 1000}})});
    }
}

// Clears the table only when every dealt card is turned; during a deal, or with no cards, it does
// nothing.
void PresentDialog::onMouseLeftDown() {
    if (!CheckIfAllCardsRevealed()) return;
    for (host::GameNode* card : cards()) {
        animate(*card, {meta::step({{n::x, -panelWidth()}, {n::duration, kMoveMs}}), meta::step({{n::obsolete, true}})});
    }
    for (Portrait& p : portraits_) p.used = false;
    // The nodes are still sliding out to the left, but they leave the list now, so the next deal
    // counts from 0 again.
    cards_.clear();
}

// Turns the cards still face down one after another. The delay counts only those: if the first
// card is already turned, the other two follow at 0 and 666 ms.
void PresentDialog::revealAll() {
    host::GameNode* reveal = presentReveal();
    if (reveal) reveal->setEnabled(false);
    const std::vector<host::GameNode*> dealt = cards();
    int faceDown = 0;
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        host::GameNode* card = dealt[i];
        if (card->get(n::revealed).truthy()) continue;
        // Disabled now, so a click during the wait cannot turn the card ahead of its time.
        card->setEnabled(false);
        const core::ObjectRef self = ref();
        const int index = static_cast<int>(i);
        meta::after(*card, kRevealStepMs * faceDown++, [self, index] {
            if (auto* d = self.as<PresentDialog>()) d->CardClick(index);
        });
    }
}

// An enabled Reveal means the deal has landed and a card is still face down, so the cards are
// shown before closing. The last turn starts by 1332 ms and fades for 200, inside the 2000 ms
// wait. revealAll disables Reveal, so a second click closes at once. Rewards were granted at the
// deal, so closing early costs none.
void PresentDialog::closeClicked() {
    host::GameNode* reveal = presentReveal();
    if (reveal && reveal->enabled()) {
        revealAll();
        const core::ObjectRef self = ref();
        meta::after(*this, 2000, [self] {
            if (auto* d = self.as<PresentDialog>()) d->close();
        });
        return;
    }
    close();
}

namespace {

// The keys start at 0, so a script can pass a key straight to CardClick.
Value cardsOf(const PresentDialog& d) {
    TablePtr t = Table::make();
    std::int64_t i = 0;
    for (host::GameNode* c : d.cards()) t->set(i++, Value(c));
    return Value(t);
}

}  // namespace

// The names are what scripts use, so renaming one breaks its callers. hasTutorial is writable from
// there and is how a script holds back card clicks.
void PresentDialog::bind(core::ClassBuilder<PresentDialog>& b) {
    using T = PresentDialog;
    b.method<&T::setup>("setup");
    b.method<&T::onMouseLeftDown>("onMouseLeftDown");
    b.method<&T::CardClick>("CardClick");
    b.method<&T::CheckIfAllCardsRevealed>("CheckIfAllCardsRevealed");
    b.method<&T::FadeOpenButtons>("FadeOpenButtons");
    b.method<&T::AnimatePresents>("AnimatePresents");
    b.method<&T::AnimateCards>("AnimateCards");
    b.field<&T::hasTutorial>("hasTutorial");
    b.getter<&cardsOf>("cards");
    b.constant("numberOfCards", numberOfCards);
}

}  // namespace atelier::game
