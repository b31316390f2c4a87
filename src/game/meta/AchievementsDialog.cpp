/*
 * Builds a scrolling list of achievement panels from setup tables and lets the player trade an
 * achieved entry for a small present. On init the dialog wires its buttons, makes the panels and
 * stacks them. The records handed out by the achievement manager are the shared state: the update
 * methods read their flags to dress a panel, and a collect click changes the record, saves, then
 * runs those updates again. Methods find nodes by name through getChild, so names in the tables
 * and in metaNames have to agree.
 */
#include "game/meta/AchievementsDialog.hpp"

#include <array>

#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/objects/ProgressBar.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// A null record reads as false, so callers can ask for a flag without testing the record first.
bool flag(const TablePtr& record, const core::Str& key) { return record && record->get(key).truthy(); }

}  // namespace

// Some nodes are declared incomplete on purpose. list_panel is empty until addAchievementPanels
// fills it, game_service_button has no image until setUpPlatformButton gives it one or removes it,
// and present_collected_popup stays hidden until a reward is collected.
TablePtr AchievementsDialog::description(core::Runtime& rt) {
    return meta::dialogSetup(n::AchievementsDialog, 1700, 1350, {"doDarkenBackground", "closeOnClickOutside", "modal", "autoCenter"},
          Table::list(
              {meta::setup("BorderSprite", "background",
                    {{n::image, "images/gui/common_components/pu_bg_prurpleblack"}, {n::width, 1700}, {n::height, 1350},
                     {n::children, Table::list({meta::setup("Sprite", "background_top_bar", {{n::image, "images/gui/common_components/customize_topbar"}, {n::y, -620}}),
                                                MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "trophy_title"},
                                                                                                         {n::textId, "ACHIEVEMENT_TITLE"}, {n::y, -620}})})}}),
               meta::setup("BorderSprite", "list_background",
                    {{n::image, "images/gui/common_components/group_box_transp"}, {n::width, 1500}, {n::height, 1050}, {n::y, 60},
                     {n::children,
                      Table::list({meta::setup("ScrollPanel", "list_panel", {{n::x, -720}, {n::y, -510}, {n::width, 1380}, {n::height, 1020}, {"clip", true}}),
                                   meta::setup("Sprite", "scroll_field",
                                        {{n::image, "images/gui/dialog_achievement/scroll_field_2"}, {n::x, 700},
                                         {n::children, Table::list({meta::setup("Slider", "scrollbar",
                                                                         {{n::children, Table::list({meta::setup("Button", "scrollbar_button",
                                                                                                          {{n::image, "images/gui/common_components/btn_scrollv_purple"}})})}})})}})})}}),
               meta::setup("Button", "game_service_button", {{n::x, -700}, {n::y, 600}, {n::width, 200}, {n::height, 200}}),
               meta::setup("Sprite", "present_collected_popup", {{n::image, "images/gui/dialog_achievement/small_gift_popup"}, {n::visible, false}}),
               meta::closeButton("exit_button", 800, -640)}));
}

// Template for one row of the list. The images with two frames carry the states that the update
// methods switch between, so their frame order matters: frame 0 of the trophy, gift and button is
// the active look, while frame 1 of the background means collected. The height is kPanelHeight,
// which is also the stacking step, so rows meet without gap or overlap.
TablePtr AchievementsDialog::panelBlueprint(core::Runtime& rt) {
    return Table::of(
        {{n::class_, n::BorderSprite},
         {n::image, "images/gui/dialog_achievement/blue_green"},
         {"frameCount", 2},
         {n::width, 1360},
         {n::height, kPanelHeight},
         {n::children,
          Table::list({meta::setup("Sprite", "achievement_icon_bg", {{n::image, "images/gui/dialog_level/event_field"}, {n::x, -540}}),
                       meta::setup("Sprite", "achievement_icon",
                            {{n::image, "images/gui/dialog_achievement/trophy_both"}, {"frameCount", 2}, {n::x, -540},
                             {n::children, Table::list({meta::setup("Sprite", "achievement_icon_check", {{n::image, "images/gui/event_bar/check"}, {n::x, 60}, {n::y, 60}})})}}),
                       MiniGameElement::withPreset(rt, core::Str("txt_title_small"), {{n::class_, n::Label}, {n::name, "achievement_title"}, {n::x, -380}, {n::y, -90}}),
                       Table::of({{n::class_, n::Label}, {n::name, "achievement_description"}, {n::x, -380}, {n::y, -20}, {n::maxWidth, 600}, {"wordWrap", true}}),
                       meta::setup("ProgressBar", "progressBar",
                            {{n::x, -380}, {n::y, 90},
                             {"back", Table::of({{n::class_, n::Sprite}, {n::image, "images/gui/dialog_achievement/bar"}, {n::width, 600}, {n::height, 50}})},
                             {"front", Table::of({{n::class_, n::Sprite}, {n::image, "images/gui/dialog_achievement/bar_fill"}, {n::width, 600}, {n::height, 50}})}}),
                       MiniGameElement::withPreset(rt, core::Str("outline_small"), {{n::class_, n::Label}, {n::name, "achievement_progress_label"}, {n::x, 300}, {n::y, 90}}),
                       meta::setup("Button", "button_collect",
                            {{n::x, 500}, {n::width, 300}, {n::height, 140},
                             {n::children, Table::list({meta::setup("BorderSprite", "button_collect_bg",
                                                             {{n::image, "images/gui/common_components/btn_rect_purple"}, {"frameCount", 2}, {n::width, 300}, {n::height, 140}}),
                                                        meta::setup("Sprite", "present_icon", {{n::image, "images/gui/dialog_achievement/gift_both"}, {"frameCount", 2}, {n::x, -100}}),
                                                        MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "collect_label"},
                                                                                                                  {n::textId, "ACHIEVEMENT_COLLECT_REWARD"}, {n::textSize, 52}, {n::x, 40}})})}})})}});
}

// Starts hidden with its title at alpha 0, so showing the node is not enough: the title has to be
// faded in as well.
TablePtr AchievementsDialog::unlockBlueprint(core::Runtime& rt) {
    return Table::of(
        {{n::class_, n::Sprite},
         {n::name, "AchievementUnlock"},
         {n::image, "images/gui/dialog_achievement/achievement_popup"},
         {n::visible, false},
         {n::children,
          Table::list({MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, n::Label}, {n::name, "achievement_unlocked"},
                                                                             {n::textId, "ACHIEVEMENT_UNLOCKED"}, {"wordWrap", true}, {n::maxWidth, 700}}),
                       MiniGameElement::withPreset(rt, core::Str("outline_small"), {{n::class_, n::Label}, {n::name, "achievement_title"}, {n::alpha, 0}, {n::y, 60}}),
                       meta::setup("Sprite", "achievement_icon", {{n::image, "images/gui/dialog_achievement/trophy_both"}, {n::x, -420}}),
                       meta::setup("ParticleEffect", "sparkles", {{n::library, "particles/effectsUI"}, {n::emitter, "scoreScreen3Star"}, {n::x, -420}}),
                       meta::setup("ParticleEffect", "sparklesWide", {{n::library, "particles/effectsUI"}, {n::emitter, "achievementUnlockRectangle"}})})}});
}

// The base class takes the setup first, because the lookups below need the declared children.
// Without a list panel only the filling is skipped; the platform button is still set up.
void AchievementsDialog::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    meta::closes(getChild(n::exit_button), *this);
    if (host::GameNode* panel = getChild(n::list_panel)) addAchievementPanels(*panel);
    setUpPlatformButton();
}

void AchievementsDialog::onShow() { meta::popIn(*this); }

// Resolves the stored references anew on each call. One that no longer yields a node is left out,
// so the result can be shorter than the stored list.
std::vector<host::GameNode*> AchievementsDialog::scrollItems() const {
    std::vector<host::GameNode*> out;
    for (const core::ObjectRef& r : scrollItems_) {
        if (auto* p = r.as<host::GameNode>()) out.push_back(p);
    }
    return out;
}

// Works in two passes: the first creates the panels and sorts them into bands, the second gives
// them their positions. The split is needed because a panel's place depends on how many land in
// the bands before it. Without a player or an achievement list nothing is changed.
void AchievementsDialog::addAchievementPanels(host::GameNode& scrollPanel) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    const TablePtr list = rt.global(n::achievements).asTable();
    if (!p || !list) return;
    // Waiting to be collected, collected, not achieved: three bands, each in list order.
    std::array<std::vector<host::GameNode*>, 3> bands;
    auto* scroller = dynamic_cast<host::ScrollPanel*>(&scrollPanel);
    host::GameNode& holder = scroller ? scroller->createScrollNode(false) : scrollPanel;
    for (const Value& e : list->array()) {
        const TablePtr entry = e.asTable();
        const Value id = entry ? entry->get(n::id) : Value();
        const TablePtr record = id.isString() ? p->achievementManager().getAchievement(id).asTable() : nullptr;
        // Tested before a panel is created, so an entry without a string id or a record leaves
        // neither an empty node nor a gap in the stack.
        if (!record) continue;
        host::GameNode& panel = meta::addBlueprint(holder, n::achievement_panel.c_str());
        panel.setName(core::Str("achievement_panel_" + id.asString()));
        updateAchievementPanelBackground(panel, record);
        meta::setTextId(panel.getChild(n::achievement_title), id.asString() + "_TITLE");
        meta::setTextId(panel.getChild(n::achievement_description), id.asString() + "_LOCKED");
        updateAchievementIcon(panel, record);
        updateCollectButton(panel, record);
        // Missing numbers count as 0 of 1, an empty bar. Progress 3 of 12 fills it to 0.25; a
        // target of zero or less gives 0 instead of a division by zero.
        const double current = record->get(n::currentProgress).asNumber(0);
        const double target = record->get(n::targetProgress).asNumber(1);
        if (auto* bar = dynamic_cast<ProgressBar*>(panel.getChild(n::progressBar))) bar->setProgress(target > 0 ? current / target : 0);
        meta::setText(panel.getChild(n::achievement_progress_label), core::numberToString(current) + " / " + core::numberToString(target));
        const bool achieved = flag(record, n::achieved);
        // Achieved but not collected goes to band 0, achieved and collected to band 1, and not
        // achieved to band 2 whatever the collected flag says.
        bands[achieved ? (flag(record, n::isRewardCollected) ? 1 : 0) : 2].push_back(&panel);
    }
    scrollItems_.clear();
    double y = 0;
    for (const auto& band : bands) {
        for (host::GameNode* panel : band) {
            // The first three panels land at 0, 330 and 660; an empty band takes no room.
            panel->setY(y);
            y += kPanelHeight;
            scrollItems_.push_back(panel->ref());
        }
    }
    // Seven panels give 7 * 330 + 20 = 2330, the 20 being spare room below the last one.
    scrollPanel.set(core::Str("scrollAreaHeight"), Value(kPanelHeight * static_cast<double>(scrollItems_.size()) + 20));
}

void AchievementsDialog::updateAchievementPanelBackground(host::GameNode& panel, const TablePtr& record) {
    meta::setFrame(&panel, flag(record, n::isRewardCollected) ? 1 : 0);
}

// The trophy follows the achieved flag, the check mark the collected flag, so a reward still
// waiting shows the active trophy without a check. The check is nested inside the icon but looked
// up from the panel, which relies on getChild reaching deeper than direct children.
void AchievementsDialog::updateAchievementIcon(host::GameNode& panel, const TablePtr& record) {
    host::GameNode* icon = panel.getChild(n::achievement_icon);
    meta::setFrame(icon, flag(record, n::achieved) ? 0 : 1);
    if (host::GameNode* check = panel.getChild(n::achievement_icon_check)) check->setVisible(flag(record, n::isRewardCollected));
}

void AchievementsDialog::updateCollectButton(host::GameNode& panel, const TablePtr& record) {
    host::GameNode* button = panel.getChild(n::button_collect);
    if (!button) return;
    // A collected reward ends the button's life: it is hidden, and the path below never makes it
    // visible again.
    if (flag(record, n::isRewardCollected)) {
        button->setVisible(false);
        return;
    }
    const bool enabled = flag(record, n::achieved);
    button->setEnabled(enabled);
    if (auto* label = dynamic_cast<host::Label*>(button->getChild(n::collect_label))) {
        // Shrinks a long translation in steps from the blueprint's size of 52. A text 330 wide
        // would be about 254 at size 40, still over 230, so it drops to 30 and about 190. The
        // width is read again before each step, and 30 is the floor even if the text is still too
        // wide.
        for (double size : {40.0, 30.0}) {
            if (label->width() > 230) label->setTextSize(size);
        }
    }
    meta::setFrame(button->getChild(n::present_icon), enabled ? 0 : 1);
    meta::setFrame(button->getChild(n::button_collect_bg), enabled ? 0 : 1);
    // The click may come after the dialog or panel is gone, so both are held as references and
    // resolved then. The record is captured itself, so the click changes the same table the panel
    // was drawn from.
    const core::ObjectRef self = ref();
    const core::ObjectRef panelRef = panel.ref();
    meta::onClick(button, [self, panelRef, record] {
        auto* d = self.as<AchievementsDialog>();
        auto* pnl = panelRef.as<host::GameNode>();
        if (d && pnl) d->onCollectButtonClicked(*pnl, record);
    });
}

void AchievementsDialog::onCollectButtonClicked(host::GameNode& panel, const TablePtr& record) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    // The flags are checked again at click time, so a second click on a record already collected
    // gives no second present.
    if (!p || !flag(record, n::achieved) || flag(record, n::isRewardCollected)) return;
    p->addSmallPresent(1);
    // The function stored in the record gets the record as its argument, in the manner of a method
    // call. The flag is then also set directly, so the updates below see the reward as collected.
    rt.call(record->get(n::setRewardCollected), {Value(record)});
    record->set(n::isRewardCollected, true);
    // Saving comes after both the present and the collected flag are set, so neither is stored
    // without the other.
    meta::save(rt);
    updateAchievementIcon(panel, record);
    updateCollectButton(panel, record);
    updateAchievementPanelBackground(panel, record);
    showPresentCollectedAnimation();
    meta::track(rt, "achievement_reward_claimed", "&achievenemt_name=" + rt.toText(record->get(n::appsflyerID)));
}

void AchievementsDialog::showPresentCollectedAnimation() {
    host::GameNode* popup = getChild(n::present_collected_popup);
    if (!popup) return;
    // A previous run ends at alpha 0 and scale 1, so visibility, alpha and scale are all reset
    // before the pop-up can play again.
    popup->setVisible(true);
    popup->setAlpha(1);
    popup->setScale(0.5);
    animate(*popup, {meta::step({{n::scale, 2}, {n::duration, 600}, {n::ease, n::easeInOvershoot}}),
                     meta::step({{n::alpha, 0}, {n::scale, 1}, {n::duration, 500}, {n::ease, n::easeInOut}})});
    meta::burst(*popup, "particles/effects", "shop_bought", 0, {{"eScale", 5}});
    meta::sound(*popup, "sound/gameplay/hero/clean_sparkle");
    // The 600 matches the duration of the first animation step, tying this second burst to the
    // moment the pop-up starts to fade.
    meta::burst(*popup, "particles/effects", "shop_bought", 600, {{"eScale", 5}});
}

void AchievementsDialog::setUpPlatformButton() {
    core::Runtime& rt = runtime();
    host::GameNode* button = getChild(n::game_service_button);
    if (!button) return;
    // The Play Store flag is tested first and wins if both are set. With neither there is no
    // service to open, so the button is removed.
    const char* image = rt.global(n::isPlayStore).truthy() ? "images/gui/dialog_achievement/button_googleplay"
                        : rt.global(n::isiOS).truthy()     ? "images/gui/dialog_achievement/button_gamecenter"
                                                           : nullptr;
    if (!image) {
        button->removeFromParent();
        return;
    }
    meta::setImage(button, image);
    // The click needs nothing from the dialog, so it captures just the runtime, as a plain
    // pointer: the runtime has to outlive the button. The function path is looked up at the click,
    // not here.
    core::Runtime* runtimePtr = &rt;
    meta::onClick(button, [runtimePtr] { runtimePtr->call(runtimePtr->path("Brim.openPlatformAchievementUI"), {}); });
}

namespace {

// Wraps the vector as a runtime list for the getter. The list is built from a temporary copy, so
// changing it does not reorder scrollItems_.
Value itemsOf(const AchievementsDialog& d) { return meta::listOf(d.scrollItems()); }

}  // namespace

void AchievementsDialog::bind(core::ClassBuilder<AchievementsDialog>& b) {
    b.getter<&itemsOf>("scrollItems");
    b.method<&AchievementsDialog::showPresentCollectedAnimation>("showPresentCollectedAnimation");
}

}  // namespace atelier::game
