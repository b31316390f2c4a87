/*
 * Builds the week's tiles from blueprints, advances the profile's reward counter when a claim is
 * due, and unlocks the tiles up to the current day. Unlocking a tile shows the amount the profile
 * holds for it, or, where that is zero, rolls one, pays it through claimReward and saves. A tile
 * carries its day number under the index key, which both unlocking and placing read back, so setup
 * must write it first. The static tables describe the nodes, and the methods find those nodes
 * again by name.
 */
#include "game/meta/DailyRewardsDialog.hpp"

#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/profile/Player.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Used as the wrap of the reward counter, the number of tiles and the day that daysLayout places
// by itself, so a longer week needs a new layout too.
constexpr int kDays = 7;
constexpr double kTileStep = 330;

// The suffix picks the state: day 3 is "day3a" while locked and "day3b" once unlocked.
std::string dayImage(int day, bool unlocked) { return "images/gui/DailyRewards/day" + std::to_string(day) + (unlocked ? "b" : "a"); }

}  // namespace

// The node names are what setup and layout search for; layout silently skips a node it can't find,
// so a rename here must be made there too. The top bar, title and close button have no position
// here because layout sets it, while the portrait carries its own.
TablePtr DailyRewardsDialog::description(core::Runtime& rt) {
    return meta::dialogSetup(n::DailyRewardsDialog, 1700, 1300, {"closeOnEscape", "autoCenter", "closeOnClickOutside", "modal"},
          Table::list({meta::setup("BorderSprite", "DailyRewardBackground",
                            {{n::image, "images/gui/common_components/pu_bg_prurpleblack"}, {n::width, 1700}, {n::height, 1300},
                             {n::children,
                              Table::list({meta::setup("Sprite", "DailyTopBackground",
                                                {{n::image, "images/gui/common_components/customize_topbar"},
                                                 {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("outline_small"),
                                                                                                        {{n::class_, n::Label}, {n::name, "description"}, {n::textId, "DAILY_REWARD_DIALOG_DESC"}})})}}),
                                           MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "Label"}, {n::textId, "DAILY_REWARD_DIALOG_HEADER"}}),
                                           meta::setup("Button", "ButtonClose", {{n::image, "images/gui/common_components/btn_x"}, {n::width, 130}, {n::height, 130}}),
                                           meta::setup("Sprite", "portrait",
                                                {{n::image, "images/gui/DailyRewards/velissab"}, {n::x, 560}, {n::y, 60},
                                                 {n::children, Table::list({meta::setup("Button", "Button",
                                                                                 {{n::y, 460}, {n::width, 380}, {n::height, 140},
                                                                                  {n::children, Table::list({meta::setup("BorderSprite", "Image", {{n::image, "images/gui/common_components/btn_rect_green_large"},
                                                                                                                                              {n::width, 380}, {n::height, 140}}),
                                                                                                             MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "Label"},
                                                                                                                                                                       {n::textId, "DAILY_REWARD_DIALOG_CLAIM_BUTTON"}})})}})})}})})}})}));
}

// The image stays unset here because it depends on the day and on whether the day is unlocked;
// setup and unlockReward fill it in.
TablePtr DailyRewardsDialog::dayBlueprint(core::Runtime& rt) {
    return meta::setup("Sprite", "day", {{n::children, Table::list({meta::setup("Sprite", "Image"), MiniGameElement::withPreset(rt, core::Str("outline"), {{n::class_, n::Label}, {n::name, "Label"}, {n::y, -100}})})}});
}

// Image and counter label start blank; unlockReward fills them from the day's table entry and the
// amount.
TablePtr DailyRewardsDialog::rewardBlueprint(core::Runtime& rt) {
    return meta::setup("Sprite", "Reward",
                {{n::children, Table::list({meta::setup("Sprite", "Image"),
                                            meta::setup("Sprite", "Counter",
                                                 {{n::image, "images/gui/common_components/quantity_field"}, {n::y, 90},
                                                  {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_small"), {{n::class_, n::Label}, {n::name, "Label"}}),
                                                                             meta::setup("Sprite", "check", {{n::image, "images/gui/event_bar/check"}, {n::x, 70}})})}})})}});
}

TablePtr DailyRewardsDialog::rayBlueprint() {
    return meta::lightRays("beamParent");
}

// Resolves the stored references afresh on each call and leaves out any that no longer yield a
// node, so a position in the result need not match the day; read the tile's index for that.
std::vector<host::GameNode*> DailyRewardsDialog::tiles() const {
    std::vector<host::GameNode*> out;
    for (const core::ObjectRef& r : tiles_) {
        if (auto* t = r.as<host::GameNode>()) out.push_back(t);
    }
    return out;
}

void DailyRewardsDialog::setup() {
    const core::ObjectRef self = ref();
    for (host::GameNode* button : {getChild(n::ButtonClose), meta::child(getChild(n::portrait), "Button")}) {
        // The handler holds a reference rather than this, so a click that arrives once the dialog
        // is gone does nothing.
        meta::onClick(button, [self] {
            if (auto* d = self.as<DailyRewardsDialog>()) d->close();
        });
    }
    host::Player* p = meta::player(runtime());
    // Without a player there are no tiles and no layout, but the buttons are already wired, so the
    // dialog can still be closed.
    if (!p) return;
    claimIndex = 0;
    // Days already claimed in the running week, 0 to 6. With a counter of 9 this is 2, and a claim
    // due now makes it day 3.
    std::int64_t day = p->getRewardCounter() % kDays;
    if (p->canBeClaimed()) {
        // Timer and counter move before any tile is unlocked, so the save that follows a roll in
        // unlockReward comes after both.
        p->initNewTimeToNextReward(0);
        p->addRewardCounter(1);
        day += 1;
        claimIndex = static_cast<int>(day);
    }
    tiles_.clear();
    host::GameNode* background = getChild(n::DailyRewardBackground);
    for (int d = 1; d <= kDays && background; ++d) {
        host::GameNode& tile = meta::addBlueprint(*background, n::days.c_str());
        meta::setText(tile.getChild(n::Label), runtime().service<host::Texts>().printfText(Value("DAILY_REWARD_DIALOG_DAY"), {Value(std::to_string(d))}));
        meta::setImage(tile.getChild(n::Image), dayImage(d, false));
        // Must precede unlockReward and layout, which take a tile without an index for day 1.
        tile.rawset(n::index, Value(d));
        tiles_.push_back(tile.ref());
        // With day 4 just claimed, tiles 1 to 4 unlock and only the fourth gets rays. When nothing
        // was claimed, claimIndex is 0 and matches no tile.
        if (d <= day) unlockReward(tile, d == claimIndex);
    }
    layout();
}

// Whether a reward is rolled depends on the stored amount alone; isToday only adds the rays.
void DailyRewardsDialog::unlockReward(host::GameNode& tile, bool isToday) {
    core::Runtime& rt = runtime();
    const int day = static_cast<int>(tile.rawget(n::index).asInt(1));
    if (isToday) tile.newChild(rayBlueprint());
    meta::setImage(tile.getChild(n::Image), dayImage(day, true));
    host::GameNode& reward = meta::addBlueprint(tile, n::dailyReward.c_str());
    if (host::GameNode* label = tile.getChild(n::Label)) label->setVisible(false);
    const TablePtr table = rt.global(n::DailyRewardTable).asTable();
    const TablePtr entry = table ? table->get(day).asTable() : nullptr;
    if (host::GameNode* image = reward.getChild(n::Image)) {
        meta::setImage(image, entry && entry->get(n::image).isString() ? entry->get(n::image).asString() : std::string());
        image->setScale(entry ? entry->get(n::scale).asNumber(1) : 1);
    }
    host::Player* p = meta::player(rt);
    // The profile counts its amounts from 0, the reward table its days from 1. Zero stands for not
    // rolled yet, so a day with a stored amount is shown again without being paid again.
    std::int64_t amount = p ? p->getIntQuantity(day - 1) : 0;
    if (amount == 0 && p) {
        const TablePtr range = entry ? entry->get(n::value).asTable() : nullptr;
        // A missing range gives exactly 1, and a range without a maximum gives its minimum.
        const std::int64_t lo = range ? range->get(n::min).asInt(1) : 1;
        amount = meta::draw(rt, lo, range ? range->get(n::max).asInt(lo) : lo);
        claimReward(day, amount);
        meta::save(rt);
    }
    meta::setText(meta::child(reward.getChild(n::Counter), "Label"), std::to_string(amount));
}

// Records and pays the amount but doesn't save or check for an earlier claim; both are up to the
// caller, as in unlockReward.
void DailyRewardsDialog::claimReward(int day, std::int64_t amount) {
    core::Runtime& rt = runtime();
    const TablePtr table = rt.global(n::DailyRewardTable).asTable();
    const TablePtr entry = table ? table->get(day).asTable() : nullptr;
    const std::string tag = entry && entry->get(n::rewardTag).isString() ? entry->get(n::rewardTag).asString() : std::string();
    if (host::Player* p = meta::player(rt)) p->addQuantity(amount);
    // A tag that can't be granted is reported and the same amount is paid in coins, so the player
    // still gets something.
    if (!meta::grant(rt, tag, amount)) {
        meta::fail(rt, "no such reward type " + tag);
        meta::grant(rt, "coin", amount);
    }
    meta::track(rt, "daily_reward_claimed", "&day=" + std::to_string(claimIndex));
}

// Setup calls this last, since the tiles have to exist before they can be placed.
void DailyRewardsDialog::layout() {
    if (host::GameNode* top = meta::child(getChild(n::DailyRewardBackground), "DailyTopBackground")) top->setPosition({0, -600});
    if (host::GameNode* title = meta::child(getChild(n::DailyRewardBackground), "Label")) title->setPosition({0, -480});
    if (host::GameNode* close = getChild(n::ButtonClose)) close->setPosition({770, -600});
    for (host::GameNode* tile : tiles()) daysLayout(*tile);
}

void DailyRewardsDialog::daysLayout(host::GameNode& tile) {
    const int day = static_cast<int>(tile.rawget(n::index).asInt(1));
    // Two rows of three, the seventh alone under the middle column.
    const int column = day == kDays ? 1 : (day - 1) % 3;
    const int row = day == kDays ? 2 : (day - 1) / 3;
    // Day 5 is column 1, row 1, at (-220, 70); day 7 is column 1, row 2, at (-220, 390).
    tile.setPosition({-550 + kTileStep * column, -250 + 320.0 * row});
}

namespace {

Value tilesOf(const DailyRewardsDialog& d) { return meta::listOf(d.tiles()); }

}  // namespace

void DailyRewardsDialog::bind(core::ClassBuilder<DailyRewardsDialog>& b) {
    using T = DailyRewardsDialog;
    b.method<&T::setup>("setup");
    b.method<&T::claimReward>("claimReward");
    b.field<&T::claimIndex>("claimIndex");
    // Hands scripts the list of live tile nodes, not the reward data that unlockReward reads.
    b.getter<&tilesOf>("dailyRewardTable");
}

}  // namespace atelier::game
