/*
 * Runs the three daily challenges: their tasks, rolled rewards, refresh and collect buttons, and
 * the bar that counts collected challenges towards a big present. setup creates the boxes, and
 * SetupDailyBox fills them from the profile or rolls new rewards. Refresh and Collect move the
 * profile to a new challenge, reload the task, roll again and then start a timer.
 * LoadDailyChallengeTask has to run first for a box, because it sets the name the other methods
 * use as the difficulty. Rewards go back to the profile through storeRewards, while onTick moves
 * the bar towards dailyAmount.
 */
#include "game/meta/DailyChallengeDialog.hpp"

#include <algorithm>
#include <cmath>

#include "core/protocol.hpp"
#include "game/meta/metaHelpers.hpp"
#include "game/meta/metaNames.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/AchievementManager.hpp"
#include "host/profile/Player.hpp"
#include "host/texts/Texts.hpp"

namespace atelier::game {

namespace n = metaNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

constexpr double kBoxStep = 560;
constexpr double kBarWidth = 1100;
const char* const kStarAsCoinImage = "images/gui/DailyChallenges/coin_button";

std::string difficultyOf(int id) { return id == 1 ? "easy" : id == 2 ? "medium" : "hard"; }
// Number of reward rolls, not of rewards: equal kinds are merged, so a hard box ends with at most
// four. That maximum matches the largest arrangement in LayoutDailyBoxReward.
int rollsOf(const std::string& difficulty) { return difficulty == "easy" ? 1 : difficulty == "medium" ? 2 : 4; }

}  // namespace

// Several nodes share the name Label, so the title and the counter text are reached through their
// parent with meta::child and not by a search from the dialog. The bar is anchored at its left
// edge, x = -1100 / 2 = -550, so clipping its width makes it fill from left to right.
TablePtr DailyChallengeDialog::description(core::Runtime& rt) {
    return meta::dialogSetup(n::DailyChallengeDialog, 1800, 1300, {"closeOnEscape", "autoCenter", "modal"},
          Table::list({meta::setup("BorderSprite", "DailyBackground",
                            {{n::image, "images/gui/common_components/pu_bg_prurpleblack"}, {n::width, 1800}, {n::height, 1300},
                             {n::children,
                              Table::list({meta::setup("Sprite", "DailyTopBackground", {{n::image, "images/gui/common_components/customize_topbar"}}),
                                           meta::setup("Button", "ButtonClose", {{n::image, "images/gui/common_components/btn_x"}, {n::width, 130}, {n::height, 130}}),
                                           MiniGameElement::withPreset(rt, core::Str("txt_title"), {{n::class_, n::Label}, {n::name, "Label"}, {n::textId, "DAILY_CHALLENGES_SCREEN"}}),
                                           meta::setup("Sprite", "Counter",
                                                {{n::image, "images/gui/DailyChallenges/bar"}, {n::width, kBarWidth}, {n::height, 70},
                                                 {n::children, Table::list({meta::setup("Sprite", "Bar", {{n::image, "images/gui/DailyChallenges/bar_fill"}, {n::anchor, n::left},
                                                                                                   {n::x, -kBarWidth / 2}, {n::width, kBarWidth}, {n::height, 70}}),
                                                                            meta::setup("Sprite", "Present", {{n::image, "images/gui/RewardsScreen/present_big"}, {n::x, kBarWidth / 2 + 60}}),
                                                                            MiniGameElement::withPreset(rt, core::Str("outline_small"), {{n::class_, n::Label}, {n::name, "Label"}})})}})})}})}));
}

// The class has to be DailyBox, since setup throws on anything else, and the names Label, Refresh,
// Button and Counter are the ones its accessors look up.
TablePtr DailyChallengeDialog::boxBlueprint(core::Runtime& rt) {
    return Table::of({{n::class_, n::DailyBox},
                      {n::image, "images/gui/DailyChallenges/spot"},
                      {n::width, 520},
                      {n::height, 700},
                      {n::anchor, n::center},
                      {n::children,
                       Table::list({Table::of({{n::class_, n::Label}, {n::name, "Label"}, {n::y, -270}, {n::maxWidth, 460}, {"wordWrap", true}}),
                                    meta::setup("Button", "Refresh",
                                         {{n::image, "images/gui/common_components/btn_round_purple"}, {n::x, 240}, {n::y, -330}, {n::width, 120}, {n::height, 120},
                                          {n::children, Table::list({meta::setup("Sprite", "icon", {{n::image, "images/gui/dialog_score/retry_icon"}})})}}),
                                    meta::setup("Button", "Button",
                                         {{n::y, 440}, {n::width, 360}, {n::height, 130},
                                          {n::children, Table::list({meta::setup("Sprite", "Image", {{n::image, "images/gui/common_components/purple_button"}}),
                                                                     MiniGameElement::withPreset(rt, core::Str("txt_button"), {{n::class_, n::Label}, {n::name, "Label"},
                                                                                                                               {n::textId, "DAILY_CHALLENGES_COLLECT"}})})}}),
                                    meta::setup("Sprite", "Counter",
                                         {{n::image, "images/gui/common_components/quantity_field"}, {n::y, 350},
                                          {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("outline_small"), {{n::class_, n::Label}, {n::name, "Label"}})})}})})}});
}

TablePtr DailyChallengeDialog::rewardBlueprint(core::Runtime& rt) {
    return meta::setup("Sprite", "Reward",
                {{n::children, Table::list({meta::setup("Sprite", "Image"), MiniGameElement::withPreset(rt, core::Str("txt_number_small"),
                                                                                                 {{n::class_, n::Label}, {n::name, "Value"}, {n::y, 80}})})}});
}

std::vector<DailyBox*> DailyChallengeDialog::boxes() const {
    std::vector<DailyBox*> out;
    for (const core::ObjectRef& r : boxes_) {
        // References that no longer resolve are left out, so callers can get fewer than three
        // boxes, still in order of creation.
        if (auto* b = r.as<DailyBox>()) out.push_back(b);
    }
    return out;
}

void DailyChallengeDialog::setup() {
    meta::closes(getChild(n::ButtonClose), *this);
    const core::ObjectRef self = ref();
    const host::Player* p = meta::player(runtime());
    // What counts is the current round: if a round were 10 and 23 had been collected, dailyAmount
    // would be 3. Setting progresCounter to the matching share, 0.3, makes the bar start in place
    // instead of running up from 0.
    dailyAmount = static_cast<int>((p ? p->getDailyChallengeDone() : 0) % maxDailyAmount);
    progresCounter = static_cast<double>(dailyAmount) / maxDailyAmount;
    host::GameNode* background = getChild(n::DailyBackground);
    if (!background) return;
    boxes_.clear();
    for (int i = 1; i <= 3; ++i) {
        auto* box = dynamic_cast<DailyBox*>(&meta::addBlueprint(*background, n::DailyBox.c_str()));
        if (!box) throw core::Error("blueprints.DailyBox does not make a DailyBox");
        box->ID = i;
        box->setName(core::Str("dailyChallenge" + std::to_string(i)));
        SetupDailyBox(*box);
        const core::ObjectRef boxRef = box->ref();
        meta::onClick(box->refreshButton(), [self, boxRef] {
            auto* d = self.as<DailyChallengeDialog>();
            auto* b = boxRef.as<DailyBox>();
            if (d && b) d->Refresh(*b);
        });
        meta::onClick(box->collectButton(), [self, boxRef] {
            auto* d = self.as<DailyChallengeDialog>();
            auto* b = boxRef.as<DailyBox>();
            if (d && b) d->Collect(*b);
        });
        boxes_.push_back(box->ref());
    }
    layout();
    drawBar();
}

void DailyChallengeDialog::onShow() { meta::popIn(*this); }

void DailyChallengeDialog::SetupDailyBox(DailyBox& box) {
    host::Player* p = meta::player(runtime());
    if (!p) return;
    const std::string difficulty = difficultyOf(box.ID);
    LoadDailyChallengeTask(box, difficulty);
    const TablePtr stored = p->getDailyChallengeMap(difficulty);
    // One amount of 0 is enough to treat the stored rewards as not rolled yet, and then new ones
    // replace all of them.
    bool rolled = true;
    stored->forEach([&rolled](const Value&, const Value& amount) {
        if (amount.asNumber(0) == 0) rolled = false;
    });
    if (!rolled) {
        RandomizeDailyBox(box);
        return;
    }
    const TablePtr table = runtime().global(n::dailyChallengeTable).asTable();
    const TablePtr ofDifficulty = table ? table->get(core::Str(difficulty)).asTable() : nullptr;
    for (const auto& [key, amount] : stored->entries()) {
        std::string kind = key.isString() ? key.asString() : key.describe();
        if (!kind.empty()) kind.pop_back();  // the kind and one character
        std::int64_t value = amount.asInt(0);
        std::string image;
        // Stars are paid out as coins, kStarCoins for each: 2 stars become 2 * kStarCoins coins.
        // storeRewards below writes the entry back as coins, so the next load finds a coin entry
        // and doesn't multiply again.
        if (kind == "star") {
            kind = "coin";
            value *= kStarCoins;
            image = kStarAsCoinImage;
        } else if (const TablePtr entry = ofDifficulty ? ofDifficulty->get(core::Str(kind)).asTable() : nullptr) {
            image = entry->get(n::image).isString() ? entry->get(n::image).asString() : std::string();
        }
        addReward(box, kind, value, image);
    }
    LayoutDailyBoxReward(box);
    ShowRewardImage(box);
    storeRewards(box);
    // When checkResetTime reports true, the box just filled is replaced at once. The profile moves
    // on first, because the task text, target and progress are read from it.
    if (p->checkResetTime(difficulty)) {
        p->changeDailyChallenge(difficulty);
        LoadDailyChallengeTask(box, difficulty);
        RandomizeDailyBox(box);
        ShowRewardImage(box);
    }
}

void DailyChallengeDialog::LoadDailyChallengeTask(DailyBox& box, const std::string& difficulty) {
    host::Player* p = meta::player(runtime());
    box.Name = core::Str(difficulty);
    if (!p) return;
    const std::int64_t target = p->getDailyChallengeValue(difficulty);
    const std::int64_t progress = p->getDailyChallengeProgress(difficulty);
    std::string task = meta::text(runtime(), p->getDailyChallengeDescription(difficulty));
    // The first %s takes the target: "Collect %s coins" with a target of 50 reads "Collect 50
    // coins". A text without the mark is shown unchanged.
    if (const std::size_t at = task.find("%s"); at != std::string::npos) task.replace(at, 2, std::to_string(target));
    meta::setText(box.labelNode(), task);
    meta::setText(meta::child(box.counterNode(), "Label"), std::to_string(progress) + " / " + std::to_string(target));
    const bool done = progress >= target;
    if (host::GameNode* collect = box.collectButton()) collect->setVisible(done);
    // A finished task hides Refresh here, but an unfinished one doesn't show it; that is left to
    // ShowRewardImage, which also looks at the reset time.
    if (host::GameNode* refresh = box.refreshButton(); refresh && done) refresh->setVisible(false);
}

void DailyChallengeDialog::addReward(DailyBox& box, const std::string& kind, std::int64_t amount, const std::string& image) {
    host::GameNode& node = meta::addBlueprint(box, n::DailyBoxReward.c_str());
    meta::setImage(node.getChild(n::Image), image);
    meta::setText(node.getChild(n::ValueLabel), "x" + std::to_string(amount));
    box.rewards.push_back({kind, amount, node.ref()});
}

void DailyChallengeDialog::storeRewards(DailyBox& box) {
    if (host::Player* p = meta::player(runtime())) p->setDailyChallengeMap(box.table(), box.Name.str());
}

void DailyChallengeDialog::RandomizeDailyBox(DailyBox& box) {
    core::Runtime& rt = runtime();
    // The old nodes are marked before the list is cleared, because the list holds the box's
    // references to them.
    for (DailyBox::Reward& r : box.rewards) {
        if (auto* node = r.node.as<host::GameNode>()) node->setObsolete(true);
    }
    box.rewards.clear();
    const std::string difficulty = box.Name.str();
    const TablePtr table = rt.global(n::dailyChallengeTable).asTable();
    const TablePtr entries = table ? table->get(core::Str(difficulty)).asTable() : nullptr;
    for (int roll = 0; roll < rollsOf(difficulty) && entries; ++roll) {
        // Chances are added up until they reach the draw. With chances of 50, 30 and 20 a draw of
        // 65 passes the first sum, 50, and stops at the second, 80. If the chances add up to less
        // than 100, a higher draw gives no reward for that roll.
        const std::int64_t r = meta::draw(rt, 1, 100);
        double sum = 0;
        for (const auto& [kindKey, e] : entries->entries()) {
            const TablePtr entry = e.asTable();
            if (!entry) continue;
            sum += entry->get(n::chance).asNumber(0);
            if (static_cast<double>(r) > sum) continue;
            const TablePtr range = entry->get(n::value).asTable();
            const std::int64_t lo = range ? range->get(n::min).asInt(0) : 0;
            std::int64_t amount = meta::draw(rt, lo, range ? range->get(n::max).asInt(lo) : lo);
            std::string kind = kindKey.isString() ? kindKey.asString() : kindKey.describe();
            std::string image = entry->get(n::image).isString() ? entry->get(n::image).asString() : std::string();
            if (kind == "star") {
                kind = "coin";
                amount *= kStarCoins;
                image = kStarAsCoinImage;
            }
            // Merged after the star conversion, so stars and coins land in one entry: a roll of 50
            // coins and one of 2 stars give 50 + 2 * kStarCoins. This keeps a kind from appearing
            // twice in the box.
            const auto same = std::find_if(box.rewards.begin(), box.rewards.end(), [&kind](const DailyBox::Reward& w) { return w.kind == kind; });
            if (same != box.rewards.end()) {
                same->amount += amount;
                if (auto* node = same->node.as<host::GameNode>()) meta::setText(node->getChild(n::ValueLabel), "x" + std::to_string(same->amount));
            } else {
                addReward(box, kind, amount, image);
            }
            break;
        }
    }
    LayoutDailyBoxReward(box);
    ShowRewardImage(box);
    storeRewards(box);
    // The wait time goes back to 0 for the new rewards. Refresh and Collect start their timers
    // after this method returns, an order to keep.
    if (host::Player* p = meta::player(rt)) p->setDailyWaitTime(difficulty, 0);
}

void DailyChallengeDialog::ShowRewardImage(DailyBox& box) {
    if (host::GameNode* l = box.labelNode()) l->setVisible(true);
    if (host::GameNode* c = box.counterNode()) c->setVisible(true);
    for (DailyBox::Reward& r : box.rewards) {
        if (auto* node = r.node.as<host::GameNode>()) node->setVisible(true);
    }
    host::Player* p = meta::player(runtime());
    const std::string difficulty = box.Name.str();
    // Refresh is offered while there is a player, the task is unfinished and no reset time
    // remains. Refresh itself checks the same conditions, as scripts can call it without the
    // button.
    const bool open = p && p->getDailyChallengeProgress(difficulty) < p->getDailyChallengeValue(difficulty) && !(p->getRemainingResetTime(difficulty) > 0);
    if (host::GameNode* refresh = box.refreshButton()) refresh->setVisible(open);
}

void DailyChallengeDialog::LayoutDailyBoxReward(DailyBox& box) {
    std::vector<host::GameNode*> nodes;
    for (DailyBox::Reward& r : box.rewards) {
        if (auto* node = r.node.as<host::GameNode>()) nodes.push_back(node);
    }
    static const std::vector<std::vector<host::Point>> kPlaces = {
        {{0, 20}},
        {{-110, 20}, {110, 20}},
        {{0, -80}, {-110, 120}, {110, 120}},
        {{-110, -80}, {110, -80}, {-110, 120}, {110, 120}},
    };
    // Places are chosen by count at index size - 1, so three rewards use the third row, one above
    // and two below. The early return keeps that index in range, as 0 nodes would wrap around and
    // 5 would pass the end.
    if (nodes.empty() || nodes.size() > kPlaces.size()) return;
    const std::vector<host::Point>& places = kPlaces[nodes.size() - 1];
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->setPosition(places[i]);
        nodes[i]->setScale(nodes.size() == 1 ? 1.5 : 1);
    }
}

void DailyChallengeDialog::Refresh(DailyBox& box) {
    host::Player* p = meta::player(runtime());
    if (!p) return;
    const std::string difficulty = box.Name.str();
    if (p->getDailyChallengeProgress(difficulty) >= p->getDailyChallengeValue(difficulty) || p->getRemainingResetTime(difficulty) > 0) return;
    p->changeDailyChallenge(difficulty);
    meta::burst(box, "particles/effects", "shop_bought", 0, {{"eScale", 8}});
    LoadDailyChallengeTask(box, difficulty);
    RandomizeDailyBox(box);
    // RandomizeDailyBox may have just shown the button again through ShowRewardImage, as the timer
    // hasn't been started yet, so it is hidden here explicitly.
    if (host::GameNode* refresh = box.refreshButton()) refresh->setVisible(false);
    p->startResetTime(difficulty);
    meta::note(runtime(), "daily", "refreshed " + difficulty);
}

void DailyChallengeDialog::Collect(DailyBox& box) {
    core::Runtime& rt = runtime();
    host::Player* p = meta::player(rt);
    if (!p) return;
    const std::string difficulty = box.Name.str();
    if (p->getDailyChallengeProgress(difficulty) < p->getDailyChallengeValue(difficulty)) return;
    meta::burst(box, "particles/effects", "shop_bought", 0, {{"eScale", 8}});
    p->addDailyChallengeDone(1);
    dailyAmount += 1;
    // A full round gives a big present. dailyAmount stays at the maximum until the delayed step
    // wraps it; the modulo, unlike a plain 0, keeps challenges collected in between: with a round
    // of 10, 11 becomes 1.
    if (p->getDailyChallengeDone() % maxDailyAmount == 0) {
        // The bar stays full for a second before it runs back.
        if (host::GameNode* present = meta::child(getChild(n::Counter), "Present")) {
            const core::ObjectRef self = ref();
            const core::ObjectRef presentRef = present->ref();
            meta::after(*present, 1000, [self, presentRef] {
                if (auto* d = self.as<DailyChallengeDialog>()) d->dailyAmount %= maxDailyAmount;
                if (auto* pr = presentRef.as<host::GameNode>()) meta::burst(*pr, "particles/effects", "shop_bought", 0, {{"eScale", 4}});
            });
        }
        p->addBigPresent(1);
    }
    // The grants have to come before RandomizeDailyBox, which empties box.rewards and puts the
    // next challenge's rewards there. A kind that grant turns down is reported by name.
    for (const DailyBox::Reward& r : box.rewards) {
        if (!meta::grant(rt, r.kind, r.amount)) meta::fail(rt, "no such reward type " + r.kind);
    }
    p->changeDailyChallenge(difficulty);
    LoadDailyChallengeTask(box, difficulty);
    RandomizeDailyBox(box);
    p->startUpgradeWaiting(difficulty);
    // Called a second time because the first, inside RandomizeDailyBox, ran before the timer was
    // started, and the refresh button depends on the remaining time.
    ShowRewardImage(box);
    p->achievementManager().addProgress(Value("CompleteDailyChallenges"), Value());
    meta::note(rt, "daily", "collected " + difficulty);
    // Saved at the end, so the count, the present, the rewards and the new challenge are covered
    // by one save.
    meta::save(rt);
}

// A dt of 250 makes a step of 1, which updateProgres turns into one challenge's share of the bar.
void DailyChallengeDialog::onTick(double dt) { updateProgres(dt * 4 / 1000); }

void DailyChallengeDialog::updateProgres(double step) {
    const double target = static_cast<double>(dailyAmount) / maxDailyAmount;
    // min and max stop the bar exactly on the target, so the second line can't undo the first. At
    // the end of a round the target drops from 1 to 0 and the second line runs the bar back.
    if (progresCounter < target) progresCounter = std::min(target, progresCounter + step / maxDailyAmount);
    if (progresCounter > target) progresCounter = std::max(target, progresCounter - step / maxDailyAmount);
    drawBar();
}

void DailyChallengeDialog::drawBar() {
    host::GameNode* counter = getChild(n::Counter);
    if (host::GameNode* bar = meta::child(counter, "Bar")) {
        // The fill is cut off, not scaled, so the picture keeps its proportions: at 0.5 a width of
        // 1100 shows the left 550. The label shows dailyAmount at once, ahead of the moving bar.
        const host::Rect whole = bar->localRect();
        bar->setClipRect({whole.x, whole.y, whole.width * std::clamp(progresCounter, 0.0, 1.0), whole.height});
    }
    meta::setText(meta::child(counter, "Label"), std::to_string(dailyAmount) + " / " + std::to_string(maxDailyAmount));
}

void DailyChallengeDialog::layout() {
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    // Narrow screens leave a margin of 100: at 1600 units w is 1500, and the box step below
    // shrinks to 1500 / 3 = 500. At full width 1800 / 3 is 600, so the step stays at 560.
    const double w = world.unitWidth() < 1900 ? world.unitWidth() - 100 : 1800;
    host::GameNode* background = getChild(n::DailyBackground);
    if (background) background->setWidth(w);
    if (auto* top = meta::child(background, "DailyTopBackground")) top->setPosition({0, -600});
    if (auto* close = getChild(n::ButtonClose)) close->setPosition({w / 2 - 80, -600});
    if (auto* title = meta::child(background, "Label")) title->setPosition({0, -600});
    if (auto* counter = getChild(n::Counter)) counter->setPosition({-60, -440});
    std::vector<DailyBox*> all = boxes();
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->setPosition({(static_cast<double>(i) - 1) * std::min(kBoxStep, w / 3), 120});
}

namespace {

Value boxesOf(const DailyChallengeDialog& d) { return meta::listOf(d.boxes()); }

core::Values boxCall(DailyChallengeDialog& d, const core::Values& a, void (DailyChallengeDialog::*fn)(DailyBox&)) {
    // An argument that isn't a DailyBox is ignored without an error.
    if (auto* box = dynamic_cast<DailyBox*>(core::arg(a, 0).asObject())) (d.*fn)(*box);
    return {};
}
core::Values refreshFromArgs(DailyChallengeDialog& d, const core::Values& a) { return boxCall(d, a, &DailyChallengeDialog::Refresh); }
core::Values collectFromArgs(DailyChallengeDialog& d, const core::Values& a) { return boxCall(d, a, &DailyChallengeDialog::Collect); }

}  // namespace

// Refresh and Collect go through raw methods that cast the box argument. A script that writes
// dailyAmount moves the bar, since onTick runs towards it.
void DailyChallengeDialog::bind(core::ClassBuilder<DailyChallengeDialog>& b) {
    using T = DailyChallengeDialog;
    b.method<&T::setup>("setup");
    b.method<&T::updateProgres>("updateProgres");
    b.rawMethod<&refreshFromArgs>("Refresh");
    b.rawMethod<&collectFromArgs>("Collect");
    b.field<&T::dailyAmount>("dailyAmount");
    b.field<&T::progresCounter>("progresCounter");
    b.constant("maxDailyAmount", maxDailyAmount);
    b.getter<&boxesOf>("dailyBoxTable");
}

}  // namespace atelier::game
