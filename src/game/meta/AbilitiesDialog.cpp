/*
 * Shows the heroine's abilities as rows and sells their levels for skill points. Showing the
 * dialog builds the rows from the `heroAbilities` global and the player's levels, and gives each
 * row a `buyAbility` function that leads a click back here. A purchase changes and saves the
 * profile first; timers then count the price out in flying hearts, and the last landing refreshes
 * the rows. `animating` spans that count and turns further purchases away. Callbacks hold object
 * references and do nothing when one no longer resolves.
 */
#include "game/meta/AbilitiesDialog.hpp"

#include "core/Function.hpp"
#include "core/protocol.hpp"
#include "game/meta/AbilityNode.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/FloaterThrowCopy.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/HeroAbilityManager.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

constexpr double kRowStep = 230;

// Entries in `more` are set last, so one with the key of a basic field replaces it.
TablePtr sprite(const char* name, const char* image, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{n::class_, n::Sprite}, {n::name, name}, {n::image, image}});
    for (const auto& [k, v] : more) t->set(k, v);
    return t;
}

}  // namespace

// The child names are the link to the code: init looks up the close button, buildRows the rows'
// parent and the heart inside `skillpoints_field`, and skillPointsLabel the counter. A name
// changed here must change there too.
TablePtr AbilitiesDialog::description(core::Runtime& rt) {
    return Table::of({{n::class_, n::AbilitiesDialog},
                      {n::name, n::AbilitiesDialog},
                      {"doDarkenBackground", true},
                      {"modal", true},
                      {"autoCenter", true},
                      {n::width, 1800},
                      {n::height, 1300},
                      {n::anchor, n::center},
                      {n::children,
                       Table::list({Table::of({{n::class_, n::BorderSprite}, {n::name, "sketchbook"}, {n::image, "images/gui/dialog_abilities/sketchbook"},
                                               {n::width, 1800}, {n::height, 1300}}),
                                    MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::textId, "ABILITIES"}, {n::y, -560}}),
                                    sprite("velissa", "images/gui/dialog_abilities/velissa", {{n::x, -600}, {n::y, 80}}),
                                    Table::of({{n::class_, n::GameNode}, {n::name, n::abilitiesParent}, {n::x, 250}, {n::y, -380}}),
                                    Table::of({{n::class_, "Button"}, {n::name, n::close_button}, {n::image, "images/gui/common_components/btn_x"},
                                               {n::x, 840}, {n::y, -600}, {n::width, 130}, {n::height, 130}}),
                                    sprite("skillpoints_field", "images/gui/dialog_score/value_field",
                                           {{n::x, -600}, {n::y, -450},
                                            {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_large"),
                                                                                                   {{n::class_, n::Label}, {n::name, n::skillpoints_label}}),
                                                                       sprite("heart_button", "images/gui/common_components/heart_button", {{n::x, -120}})})}})})}});
}

// AbilityNode finds the parts of a row by these names. The stars node starts empty and is filled
// by AbilityNode::setup; `buy_sprite` has two frames because updateBuyButton switches between
// them.
TablePtr AbilitiesDialog::rowBlueprint(core::Runtime& rt) {
    return Table::of(
        {{n::class_, n::AbilityNode},
         {n::width, 1050},
         {n::height, 220},
         {n::children,
          Table::list({sprite("bar", "images/gui/common_components/quantity_field_long"),
                       MiniGameElement::withPreset(rt, core::Str("txt_title_small"), {{n::class_, n::Label}, {n::name, n::header}, {n::x, -300}, {n::y, -60}}),
                       Table::of({{n::class_, n::Label}, {n::name, n::descriptions}, {n::font, "fonts/saffrel_content_small"}, {n::x, -300}, {n::y, 10},
                                  {n::maxWidth, 520}, {"wordWrap", true}}),
                       Table::of({{n::class_, n::GameNode}, {n::name, n::stars}, {n::x, -420}, {n::y, 70}}),
                       sprite("present", "images/gui/common_components/presentbox_locked", {{n::x, 250}}),
                       Table::of({{n::class_, "Button"}, {n::name, n::upgrade_button}, {n::x, 430}, {n::width, 260}, {n::height, 130},
                                  {n::children, Table::list({Table::of({{n::class_, n::BorderSprite}, {n::name, n::buy_sprite},
                                                                        {n::image, "images/gui/common_components/btn_rect_green_large"}, {"frameCount", 2},
                                                                        {n::width, 260}, {n::height, 130}}),
                                                             sprite("heart_button", "images/gui/common_components/heart_button", {{n::x, -70}}),
                                                             MiniGameElement::withPreset(rt, core::Str("txt_button"),
                                                                                         {{n::class_, n::Label}, {n::name, n::price_label}, {n::x, 30}})})}})})}});
}

void AbilitiesDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    meta::closes(getChild(n::close_button), *this);
}

host::GameNode* AbilitiesDialog::skillPointsLabel() const { return getChild(n::skillpoints_label); }

// References that no longer resolve are left out, so the result can be shorter than rows_ and its
// indexes need not match.
std::vector<AbilityNode*> AbilitiesDialog::rows() const {
    std::vector<AbilityNode*> out;
    for (const core::ObjectRef& r : rows_) {
        if (auto* row = r.as<AbilityNode>()) out.push_back(row);
    }
    return out;
}

// Rows are made here rather than in init, so points and levels are those the profile has when the
// dialog opens.
void AbilitiesDialog::onShow() {
    buildRows();
    meta::popIn(*this);
}

// Without a player the counter shows 0 and abilities start at level 0. Without the parent node or
// the ability table, only the counter and its heart are set up.
void AbilitiesDialog::buildRows() {
    core::Runtime& rt = runtime();
    // The counter's heart first: the rows carry hearts of the same name.
    host::GameNode* heart = meta::child(meta::child(this, "skillpoints_field"), "heart_button");
    heartSprite_ = heart ? heart->ref() : core::ObjectRef();
    const host::Player* p = meta::player(rt);
    const double points = p ? static_cast<double>(p->skillPoints) : 0;
    meta::setText(skillPointsLabel(), meta::shown(points));
    host::GameNode* parentNode = getChild(n::abilitiesParent);
    const TablePtr abilities = rt.global(n::heroAbilities).asTable();
    if (!parentNode || !abilities) return;
    rows_.clear();
    double y = 0;
    for (const Value& entry : abilities->array()) {
        const TablePtr ability = entry.asTable();
        // A skipped entry takes no space, as y advances only for a row that was made: 0, 230, 460
        // and so on.
        if (!ability || !ability->get(n::id).isString()) continue;
        auto* row = dynamic_cast<AbilityNode*>(&meta::addBlueprint(*parentNode, n::ability_node.c_str()));
        if (!row) throw core::Error("blueprints.ability_node does not make an AbilityNode");
        row->setY(y);
        y += kRowStep;
        row->setup(ability, p ? p->heroAbilityManager().getAbilityLevel(ability->get(n::id)) : 0);
        // Must follow setup, which sets the price compared here. A price equal to the points can
        // still be paid.
        row->updateBuyButton(row->price <= points);
        const core::ObjectRef self = ref();
        const core::ObjectRef rowRef = row->ref();
        // The row calls this by name when its button is clicked, so it needs no knowledge of the
        // dialog.
        row->rawset(n::buyAbility, Value(core::makeFunction(n::buyAbility, [self, rowRef](const core::Values&) -> core::Values {
                        auto* d = self.as<AbilitiesDialog>();
                        auto* r = rowRef.as<AbilityNode>();
                        if (d && r) d->onUpgradeBought(*r);
                        return {};
                    })));
        rows_.push_back(row->ref());
    }
}

// Checks points and level again instead of relying on the button's state, because data can call
// this method directly.
void AbilitiesDialog::onUpgradeBought(AbilityNode& row) {
    if (animating) return;
    core::Runtime& rt = runtime();
    host::GameNode* button = row.upgradeBtn();
    if (button) meta::burst(*button, "particles/effectsUI", "scoreScreen1Star", 0, {{"scale", 1}});
    host::Player* p = meta::player(rt);
    const double before = p ? static_cast<double>(p->skillPoints) : 0;
    const double price = row.price;
    if (!p || before < price || row.level >= AbilityNode::kTopLevel) return;
    p->removeSkillPoints(static_cast<std::int64_t>(price));
    p->heroAbilityManager().upgradeAbility(Value(row.id));
    row.level = p->heroAbilityManager().getAbilityLevel(Value(row.id));
    p->achievementManager().addProgress(Value("AllVelissaUpgrades"), Value());
    if (row.level >= AbilityNode::kTopLevel) p->addBigPresent(1);
    // Payment, level and present are all in the profile before this one save, so closing the
    // dialog during the count loses only the display.
    meta::save(rt);
    // Stays disabled until the last heart lands, when updateBuyButton enables it again if the
    // points still suffice.
    if (button) button->setEnabled(false);
    animating = true;
    // Heart by heart, 300 ms apart, from the counter to the row.
    const int hearts = static_cast<int>(price);
    // A price below 1 sends no hearts; index 0 then counts as the last one and finishes the
    // purchase at once.
    if (hearts <= 0) {
        countHeart(row, 0, price, before);
        return;
    }
    for (int i = 1; i <= hearts; ++i) {
        const core::ObjectRef self = ref();
        const core::ObjectRef rowRef = row.ref();
        // For a price of 3 and 10 points, hearts leave at 300, 600 and 900 ms. The counter goes to
        // 9, 8 and 7, the row's price to 2, then 1, then the next level's price.
        meta::after(*this, kCountStepMs * i, [self, rowRef, i, price, before] {
            auto* d = self.as<AbilitiesDialog>();
            auto* r = rowRef.as<AbilityNode>();
            if (d && r) d->countHeart(*r, i, price, before);
        });
    }
}

// Sends heart i of a purchase. The counter drops when the heart leaves and the row's price when it
// lands, so the two labels follow the flight.
void AbilitiesDialog::countHeart(AbilityNode& row, int i, double price, double before) {
    // Truncates as the loop that sets the timers does, so both end at the same heart: a price of
    // 2.5 stops at 2.
    const bool last = i >= static_cast<int>(price);
    const core::ObjectRef self = ref();
    const core::ObjectRef rowRef = row.ref();
    const auto landed = [self, rowRef, i, price, last] {
        auto* d = self.as<AbilitiesDialog>();
        auto* r = rowRef.as<AbilityNode>();
        if (!d || !r) return;
        if (host::GameNode* b = r->upgradeBtn()) meta::burst(*b, "particles/effectsUI", "scoreScreen1Star", 0, {{"scale", 1}});
        if (!last) {
            meta::setText(r->priceLabel(), meta::shown(price - i));
            return;
        }
        // The row must take its next price before the loop below compares prices with the points
        // left. Other rows can fall out of reach too: 10 points less 3 no longer pay for a row
        // priced 8.
        r->update();
        const host::Player* pl = meta::player(d->runtime());
        const double points = pl ? static_cast<double>(pl->skillPoints) : 0;
        for (AbilityNode* other : d->rows()) other->updateBuyButton(other->price <= points);
        d->animating = false;
    };
    if (i <= 0) {
        landed();
        return;
    }
    if (host::GameNode* counter = skillPointsLabel()) meta::burst(*counter, "particles/effectsUI", "scoreScreen1Star", 0, {{"scale", 1}});
    meta::setText(skillPointsLabel(), meta::shown(before - i));
    auto* heart = dynamic_cast<host::FloaterThrowCopy*>(&meta::addBlueprint(*this, n::FloaterThrowCopy.c_str()));
    // Without a floater the heart counts as landed at once; otherwise `animating` would stay set
    // and block later purchases.
    if (!heart) {
        landed();
        return;
    }
    heart->Init(heartSprite(), row.buttonHeart(), "");
    heart->setJumpOffset({0, 1000});
    heart->rawset(core::Str("onEnd"), Value(core::makeFunction(core::Str("onEnd"), [landed](const core::Values&) -> core::Values {
                      landed();
                      return {};
                  })));
    heart->onBegin();
}

namespace {

// An argument that is not an AbilityNode is ignored.
core::Values boughtFromArgs(AbilitiesDialog& d, const core::Values& a) {
    if (auto* row = dynamic_cast<AbilityNode*>(core::arg(a, 0).asObject())) d.onUpgradeBought(*row);
    return {};
}

Value rowsOf(const AbilitiesDialog& d) { return meta::listOf(d.rows()); }

}  // namespace

void AbilitiesDialog::bind(core::ClassBuilder<AbilitiesDialog>& b) {
    using T = AbilitiesDialog;
    b.rawMethod<&boughtFromArgs>("onUpgradeBought");
    b.field<&T::animating>("animating");
    b.getter<&T::heartSprite>("heartSprite");
    b.getter<&T::skillPointsLabel>("skillPointsLabel");
    b.getter<&rowsOf>("abilityButtons");
}

}  // namespace atelier::game
