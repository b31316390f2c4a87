/*
 * Runs one timed minigame inside the tailor dialog's frames. `init` resets the counters, then
 * `start` turns the item list into child nodes, fills `sequence` with the gesture elements, lays
 * coins along the time bar and fades everything in. Play then arrives through `stepDone` or
 * `UpdateCheckBox`, while `CheckFade` moves `fadeCounter` as the bar shrinks. Completing the steps
 * leads through `OnAllStepDone` to the coin count, a fade-out and `onMinigameWon`, which clears
 * the nodes and hands control back to the level. `finished` stops further steps, and `ended_`
 * makes the hand-over happen once.
 */
#include "game/tailor/MiniGameTailor.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/random.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/minigames/MiniGameHold.hpp"
#include "game/minigames/MiniGamePicking.hpp"
#include "game/tailor/tailorDialogs.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/SpriteExt.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// The gesture types and the blueprints in `minigames` they make.
const core::Str* blueprintOf(const Value& type) {
    // Matching is exact and case-sensitive: "DragAndDrop" gives "dragAndDrop". The table is static
    // because the function returns a pointer into it. A null result lets `initItem` go on to test
    // the types that are not gestures.
    static const core::Name kPairs[][2] = {{"Button", "button"}, {"Slider", "slider"}, {"Hold", "hold"},          {"Circle", "circle"},
                                           {"Rub", "rub"},       {"Range", "range"},   {"DragAndDrop", "dragAndDrop"}};
    if (!type.isString()) return nullptr;
    for (const auto& pair : kPairs) {
        if (type.asStr() == pair[0]) return &pair[1];
    }
    return nullptr;
}

// Lets an item name its strips as one value or as a list: a list yields its array, nil yields
// nothing, and a single value becomes a list of one.
std::vector<Value> namesOf(const Value& names) {
    if (const TablePtr list = names.asTable()) return list->array();
    if (names.isNil()) return {};
    return {names};
}

// Builds one animation entry that emits particles. The threshold on scale picks the emitter, so
// `burst(3, 100)` uses the three-star one and `burst(2)` the one-star one.
TablePtr burst(double scale, double delay = 0) {
    return Table::of({{"particle", "particles/effectsUI"}, {n::emitter, scale > 2 ? "scoreScreen3Star" : "scoreScreen1Star"}, {n::eScale, scale}, {n::delay, delay}});
}


}  // namespace

MiniGameTailor::MiniGameTailor(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

void MiniGameTailor::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    setName(core::Str("MiniGame"));
    runtime().setGlobal(n::CallBackActive, Value(this));
    // Stays one above the number of coins lost: 1 means none are gone, and `coinCounter` + 1 means
    // none are left. `CheckFade`, `countCoins` and the values passed to the level rely on this.
    fadeCounter = 1;
    // Converts seconds to the milliseconds the rest of the class works in, so it must run once per
    // value: 45 becomes 45000.
    secondsToLose *= 1000;
    steps = stepsCompleted = 0;
    currentSequence = 1;
    sequence = Value(Table::make());
    closeOnEscape = modal = doDarkenBackground = false;
    started = finished = false;
    // Cleared here, so the traits have to be assigned after `init` and before `start`, which reads
    // them when it builds the background.
    minigameTraits = Value();
    const TablePtr values = get(n::values).asTable();
    // The coin count follows the list of coin values, whatever the field held before. Without a
    // list it is 0, and the coin code then does nothing.
    coinCounter = values ? static_cast<int>(values->length()) : 0;
}

host::GameNode* MiniGameTailor::coinAt(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= coins_.size()) return nullptr;
    return coins_[static_cast<std::size_t>(index)].as<host::GameNode>();
}

// Reads a fraction of the bar's width. A missing key counts as 0 and values outside 0 to 1 are
// clamped, so 1.4 becomes 1.
double MiniGameTailor::offset(const core::Str& key) const { return std::clamp(get(key).asNumber(0), 0.0, 1.0); }

// Coins are counted from 0 but the `values` table from 1, so coin 0 takes `values[1]`. A missing
// value scores 0.
double MiniGameTailor::coinValue(int index) const {
    const TablePtr values = get(n::values).asTable();
    return values ? values->get(Value(index + 1)).asNumber(0) : 0;
}

// Positions start at 1, as `currentSequence` does. A position past the end gives null, which
// `stepDone` relies on after the final step.
MiniGameElement* MiniGameTailor::elementAt(int position) const {
    const TablePtr list = sequence.asTable();
    return list ? list->get(Value(position)).as<MiniGameElement>() : nullptr;
}

void MiniGameTailor::start() {
    core::Runtime& rt = runtime();
    const TablePtr items = get(n::items).asTable();
    // Items are built from last to first, and gestures join `sequence` as they are built. With
    // three gesture items the order of play is therefore item 3, item 2, item 1. Counting down to
    // 1 also keeps the unsigned index from wrapping below zero.
    for (std::size_t i = items ? items->length() : 0; i >= 1; --i) initItem(i);
    initSequence();
    core::callIfBound(inTailorUIDialog, core::Str("updateProgress"), {secondsToLose});
    // The check boxes a materials minigame ticks.
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    // Boxes stand 150 apart, at x = 130, 280, 430 and so on. What is kept is the check mark inside
    // each box, because `UpdateCheckBox` uses the mark's visibility as the record of what has been
    // ticked.
    const int boxes = static_cast<int>(get(n::checkCounter).asInt(0));
    for (int i = 0; i < boxes; ++i) {
        const TablePtr box = blueprints ? blueprints->get(n::checkBox).asTable() : nullptr;
        if (!box) break;
        host::GameNode& node = newChild(box);
        node.setX(130 + 150 * i);
        if (host::GameNode* mark = node.getChild(n::check)) checkBoxes_.push_back(mark->ref());
    }
    // The coins along the time bar.
    if (host::GameNode* bar = counterNode(); bar && coinCounter > 0) {
        // Coin x is measured from the bar's centre, hence the `- w / 2`. With a width of 400, both
        // offsets 0.1 and four coins, the spacing is 320 / 4 = 80 and the coins stand at -160,
        // -80, 0 and 80. `CheckFade` uses the same spacing as fractions, so the two formulas must
        // change together.
        const double w = bar->width();
        const double left = w * offset(n::coinCounterLeftOffset);
        const double right = w * offset(n::coinCounterRightOffset);
        const TablePtr pointer = blueprints ? blueprints->get(n::moneyPointer).asTable() : nullptr;
        for (int i = 0; pointer && i < coinCounter; ++i) {
            host::GameNode& coin = bar->newChild(pointer);
            coin.setX(left - w / 2 + i * (w - right - left) / coinCounter);
            coins_.push_back(coin.ref());
        }
        if (get(n::type) == Value(n::sewing) && get(n::difficulty) == Value(n::easy) && !coins_.empty()) {
            if (auto* last = coins_.back().as<host::SpriteExt>()) last->loopSample(Value("sound/gameplay/hero/sewing_machine_01"));
        }
    }
    for (const core::ObjectRef& r : front_) {
        if (auto* part = r.as<host::GameNode>(); part && part->parent() != this) {
            // The position is worked out before `addChild`, while the part still has its old
            // parent. Afterwards `toGlobal` would already go through the new parent and the part
            // would jump on screen.
            const host::Point at = toLocal(part->toGlobal({0, 0}));
            addChild(Value(part));
            part->setPosition(at);
        }
    }
    if (auto* frame = bigframe.as<host::GameNode>(); frame && parent() != frame) {
        frame->addChild(Value(this));
        setPosition({0, 0});
    }
    // This dialog must stay at index 0: the loop below starts at 1 because the dialog's own
    // fade-in carries an extra callback. `fadeOut` uses the same layout.
    std::vector<host::GameNode*> shown{this};
    for (const Value& v : {bigFrameBackground, minigamePreviewFrame}) {
        if (auto* node = v.as<host::GameNode>()) shown.push_back(node);
    }
    for (host::GameNode* node : shown) node->setAlpha(0);
    // Input stays off until the fade-in callback turns it on, so no step can be played on a
    // half-visible minigame.
    SetButtonEnabled(false);
    for (std::size_t i = 1; i < shown.size(); ++i) animate(*shown[i], {Value(Table::of({{n::alpha, 1}, {n::duration, 1000}}))});
    const core::ObjectRef self = ref();
    animate(*this, {Value(Table::of({{n::alpha, 1}, {n::duration, 1000}})),
                    Value(Table::of({{n::call, core::makeFunction(n::call, [self](const core::Values&) -> core::Values {
                                          // The minigame may have ended during the fade-in, in
                                          // which case it must not be announced or have its
                                          // buttons enabled. The level hears of the start before
                                          // the buttons come on.
                                          auto* me = self.as<MiniGameTailor>();
                                          if (!me || me->ended_) return {};
                                          if (host::Level* lv = host::Level::current(me->runtime())) lv->call(n::onMinigameStarted, {me});
                                          me->SetButtonEnabled(true);
                                          me->started = true;
                                          return {};
                                      })}}))});
}

// Builds the nodes for one entry of `items`, with `index` counted from 1. Gesture and picking
// items add steps; previews, backgrounds and plain nodes do not. The nodes go into `purge_` so
// that `clearMinigame` can retire them.
void MiniGameTailor::initItem(std::size_t index) {
    const TablePtr items = get(n::items).asTable();
    const TablePtr item = items ? items->get(Value(static_cast<double>(index))).asTable() : nullptr;
    if (!item) return;
    item->set(n::id, static_cast<double>(index));
    const Value type = item->get(n::type);
    const TablePtr registry = runtime().global(n::minigames).asTable();
    if (const core::Str* key = blueprintOf(type)) {
        // Comes before the element is made because it may replace the item's `linkedFrameStrip`,
        // and `setup` is given that same table.
        UpdateMinigameItem(item);
        const TablePtr blueprint = registry ? registry->get(*key).asTable() : nullptr;
        auto* element = blueprint ? dynamic_cast<MiniGameElement*>(&newChild(blueprint)) : nullptr;
        if (!element) return;
        element->setup(Value(item));
        // A hold element's parts are only noted here; `start` moves them into this dialog once the
        // items have been built, which puts them among its direct children.
        if (auto* hold = dynamic_cast<MiniGameHold*>(element)) {
            for (const MiniGameHold::Part p : {MiniGameHold::Part::Socket, MiniGameHold::Part::Backdrop, MiniGameHold::Part::Button}) {
                if (const core::ObjectRef r = hold->part(p)) front_.push_back(r);
            }
        }
        initGesture(*element, item);
        purge_.push_back(element->ref());
        return;
    }
    if (type == Value(n::Picking)) {
        const TablePtr blueprint = registry ? registry->get(n::picking).asTable() : nullptr;
        const TablePtr colours = get(n::colors).asTable();
        TablePtr pickers = Table::make();
        // Makes one picker per colour, each counting as a step of its own, so a single item with
        // four colours adds four steps.
        for (const Value& colour : colours ? colours->array() : std::vector<Value>{}) {
            auto* picker = blueprint ? dynamic_cast<MiniGamePicking*>(&newChild(blueprint)) : nullptr;
            if (!picker) break;
            picker->setupPicker(item->get(n::scale), colour);
            initGesture(*picker, item);
            pickers->append(Value(picker));
        }
        // Only the placement is random. The pickers have already joined `sequence` in colour
        // order, and the shuffle works on a separate table. `k` hands out places 0, 1, 2 and so on
        // in shuffled order.
        const TablePtr shuffled = shuffle(Value(pickers)).asTable();
        double k = 0;
        for (const Value& v : shuffled->array()) {
            if (auto* picker = v.as<MiniGamePicking>()) picker->InitCoordinates(k++, Value(item));
            purge_.push_back(v.asObjectRef());
        }
        return;
    }
    if (type == Value(n::minigamePreview)) {
        UpdateMiniGamePreview(item);
        return;
    }
    if (type == Value(n::bigFrameBackground)) {
        UpdateMinigameBackground(item);
        return;
    }
    purge_.push_back(newChild(item).ref());
}

// Makes sure the strips an item links to exist. If the item allows substitution and the minigame
// names strips of its own, those replace the item's, and the item table itself is changed so that
// later readers see the same names.
void MiniGameTailor::UpdateMinigameItem(const TablePtr& item) {
    const Value own = get(n::linkedFrameStrip);
    const bool substitutes = !own.isNil() && own != Value("") && item->get(n::substitute).truthy();
    const Value names = substitutes ? own : item->get(n::linkedFrameStrip);
    for (const Value& name : namesOf(names)) CheckImageExistance(name, n::linkedFrameStrips);
    if (substitutes) item->set(n::linkedFrameStrip, own);
}

// Creates a strip unless a child of that name is already found, so items can share one. The setup
// is looked up by kind, then difficulty, then name; a gap at any level means nothing is created,
// with no error. The name is set on the new node so that later lookups can find it.
void MiniGameTailor::CheckImageExistance(const Value& name, const core::Str& kind) {
    if (!name.isString() || getChild(name.asStr())) return;
    const TablePtr assets = runtime().global(n::tailorAssetTable).asTable();
    const TablePtr byKind = assets ? assets->get(kind).asTable() : nullptr;
    const TablePtr byDifficulty = byKind ? byKind->get(get(n::difficulty)).asTable() : nullptr;
    const TablePtr setup = byDifficulty ? byDifficulty->get(name).asTable() : nullptr;
    if (!setup) return;
    host::GameNode* holder = getChild(n::linkedFrameStripHolder);
    host::GameNode& strip = (holder ? *holder : static_cast<host::GameNode&>(*this)).newChild(setup);
    strip.setName(name.asStr());
}

// Puts the preview in the dialog's small frame, and does nothing without that frame. Recipe
// pictures are collected along the way: having any makes `OnAllStepDone` skip the dress frame
// update, and their `showAfterStep` children are revealed in the order found here, one per
// completed step.
void MiniGameTailor::UpdateMiniGamePreview(const TablePtr& item) {
    auto* small = smallframe.as<host::GameNode>();
    if (!small) return;
    host::GameNode& preview = small->newChild(item);
    purge_.push_back(preview.ref());
    host::GameNode* frame = small->getChild(n::minigamePreview);
    minigamePreviewFrame = frame ? Value(frame) : Value();
    const TablePtr kids = item->get(n::children).asTable();
    for (const Value& v : kids ? kids->array() : std::vector<Value>{}) {
        const TablePtr child = v.asTable();
        if (!child || child->get(n::type) != Value(n::recipe) || !child->get(n::name).isString()) continue;
        host::GameNode* picture = preview.getChild(child->get(n::name).asStr());
        if (!picture) continue;
        recipes_.push_back(picture->ref());
        if (host::GameNode* after = picture->getChild(n::showAfterStep)) showAfterStep_.push_back(after->ref());
    }
}

void MiniGameTailor::UpdateMinigameBackground(const TablePtr& item) {
    host::GameNode& background = newChild(item);
    bigFrameBackground = Value(&background);
    purge_.push_back(background.ref());
    const std::string traits = minigameTraits.isString() ? minigameTraits.asString() : "";
    // The background carries one child per trait. The child named after the current traits, or
    // after the default when there are none, is shown and the others are discarded for good, so
    // traits changed later have no effect on it.
    const core::Str keep = traits.empty() ? n::defaultTrait : core::Str(traits);
    for (const auto& child : background.children()) {
        if (child->name() == keep) {
            child->setVisible(true);
        } else {
            child->setObsolete(true);
        }
    }
}

// `steps` and `sequence` must grow together: the end of the minigame is detected by comparing
// completed steps with `steps`, while the order of play comes from `sequence`.
void MiniGameTailor::initGesture(MiniGameElement& element, const TablePtr& /*item*/) {
    ++steps;
    sequence.asTable()->append(Value(&element));
}

void MiniGameTailor::showStepLinkedFrameStrips(MiniGameElement& element, bool visible) {
    if (showOnlyCurrentStep) element.SetLinkedFrameStripsVisible(visible);
}

void MiniGameTailor::showStep(MiniGameElement& element, bool visible) {
    element.setItemVisible(visible);
    element.SetLinkedFrameStripsVisible(visible);
    showStepLinkedFrameStrips(element, visible);
}

// Without `sequential`, everything is visible at once. With it, the elements' strips are hidden,
// and their items too if `hideNotActive` is set, before the first step is shown. Hiding comes
// first so that the first step's visibility is settled last. A sequential minigame must have at
// least one step.
void MiniGameTailor::initSequence() {
    const TablePtr list = sequence.asTable();
    if (!sequential) {
        for (const Value& v : list->array()) {
            if (auto* e = v.as<MiniGameElement>()) {
                e->setItemVisible(true);
                e->SetLinkedFrameStripsVisible(true);
            }
        }
        return;
    }
    for (const Value& v : list->array()) {
        auto* e = v.as<MiniGameElement>();
        if (!e) continue;
        if (hideNotActive) e->setItemVisible(false);
        e->SetLinkedFrameStripsVisible(false);
        showStepLinkedFrameStrips(*e, false);
    }
    runtime().assertion(list->length() > 0, "no items in sequence");
    if (MiniGameElement* first = elementAt(1)) showStep(*first, true);
}

// Creates no nodes: it collects the strips that already exist as children. With `withTrait`, the
// traits are appended to each name, so "sleeve" with traits "Red" looks for "sleeveRed". Names not
// found are skipped, so the result can be shorter than the input.
Value MiniGameTailor::createFrameStrips(const Value& names, bool withTrait) {
    const TablePtr out = Table::make();
    const std::string trait = withTrait && minigameTraits.isString() ? minigameTraits.asString() : "";
    for (const Value& name : namesOf(names)) {
        if (!name.isString()) continue;
        if (host::GameNode* strip = getChild(core::Str(name.asString() + trait))) out->append(Value(strip));
    }
    return Value(out);
}

// Counts one finished step and, in a sequential minigame, moves on to the next. Reports that
// arrive after the end are ignored, so late gestures cannot push the count past `steps`.
void MiniGameTailor::stepDone(const Value& reporter) {
    if (finished || ended_) return;
    ++stepsCompleted;
    const bool last = stepsCompleted == steps;
    MiniGameElement* current = elementAt(currentSequence);
    host::levelLog(runtime(), "minigame", "step", std::to_string(stepsCompleted) + " of " + std::to_string(steps) + (current ? std::string(": ") + current->kind() : ""));
    if (sequential) {
        const Value after = get(n::showbigFrameBackgroundAfterStep);
        if (after.isNumber() && after.asNumber() > 0 && stepsCompleted >= after.asNumber()) {
            if (auto* bg = bigFrameBackground.as<host::GameNode>()) bg->setVisible(true);
        }
        // The first revealed node belongs to step 1, hence the `- 1`. Steps beyond the list reveal
        // nothing.
        if (stepsCompleted <= static_cast<int>(showAfterStep_.size())) {
            if (auto* shown = showAfterStep_[static_cast<std::size_t>(stepsCompleted - 1)].as<host::GameNode>()) {
                animate(*shown, {Value(burst(3, 100)),
                                 Value(Table::of({{n::visible, true}, {n::sound, "sound/gameplay/minigames/slider_button_dragged"}}))});
            }
        }
        // The last step's element stays visible for the fade-out. For earlier steps the old
        // element is hidden before the next is shown, so the next step's visibility calls have the
        // final say.
        if (!last && current) {
            if (hideNotActive) current->setItemVisible(false);
            if (!get(n::previousLinkedFrameStripAlwaysShown).truthy()) current->SetLinkedFrameStripsVisible(false);
        }
        ++currentSequence;
        if (MiniGameElement* next = elementAt(currentSequence)) showStep(*next, true);
    }
    if (auto* node = reporter.as<host::GameNode>()) animate(*node, {Value(burst(2))});
    if (last) OnAllStepDone();
}

// Each call ticks the first mark not yet visible. With three boxes, the first two calls return
// early and the third falls through to finish the minigame. With no boxes, the first call finishes
// it at once. `stepsCompleted` is not touched on this path.
void MiniGameTailor::UpdateCheckBox() {
    for (std::size_t i = 0; i < checkBoxes_.size(); ++i) {
        auto* mark = checkBoxes_[i].as<host::GameNode>();
        if (!mark || mark->visible()) continue;
        mark->setVisible(true);
        if (i + 1 < checkBoxes_.size()) return;
        break;
    }
    OnAllStepDone();
}

void MiniGameTailor::SetButtonEnabled(bool enabled) {
    for (const Value& v : sequence.asTable()->array()) {
        if (auto* e = v.as<MiniGameElement>()) e->SetButtonEnabled(enabled);
    }
}

// `p` is the share of time left, falling from 1 to 0, and coins are lost from the right. With no
// offsets and four coins, the limits are 0.75, 0.5, 0.25 and 0: at `p` = 0.5 two coins are gone
// and `fadeCounter` is 3. The loop catches up when one update passes several limits, and since
// `fadeCounter` never goes back, a lost coin stays lost.
void MiniGameTailor::CheckFade(double p) {
    const int n = coinCounter;
    if (n <= 0) return;
    const double left = offset(n::coinCounterLeftOffset);
    const double right = offset(n::coinCounterRightOffset);
    // A coin exactly at the bar's end is lost: the margin keeps rounding from sparing it.
    while (fadeCounter <= n && p <= 1 - right - (1 - left - right) / n * fadeCounter + 1e-9) {
        if (host::GameNode* coin = coinAt(n - fadeCounter)) {
            if (host::GameNode* sign = coin->getChild(n::CoinSign)) sign->setVisible(false);
        }
        ++fadeCounter;
    }
}

void MiniGameTailor::countCoins() {
    // Splits the coins by `fadeCounter`: the rightmost f - 1 are lost and fade away, the n - f + 1
    // to their left are kept and scored. With n = 4 and f = 2, coin 3 is lost and coins 2, 1 and 0
    // are kept.
    const int n = coinCounter;
    const int f = fadeCounter;
    if (n <= 0) return;  // no coins, nothing to count
    core::Runtime& rt = runtime();
    for (int i = n - 1; i >= n - f + 1 && i >= 0; --i) {
        if (auto* coin = coinAt(i)) {
            animate(*coin, {Value(Table::of({{n::alpha, 0}, {n::duration, 200}, {n::delay, 300}})), Value(Table::of({{n::obsolete, true}}))});
        }
    }
    double kept = 0;
    for (int i = n - f; i >= 0; --i) {
        auto* coin = coinAt(i);
        if (!coin) continue;
        const double value = coinValue(i);
        kept += value;
        const core::ObjectRef coinRef = coin->ref();
        // Kept coins score one after another from the right. With n = 4 and f = 2, coins 2, 1 and
        // 0 wait 300, 600 and 900. The divisor is at least 1 and larger than the numerator, so the
        // waits stay below 1500, the delay `OnAllStepDone` gives its fade-out.
        const double delay = 1500.0 * (n - 1 - i) / (n - 1 + f);
        animate(*coin, {Value(Table::of({{n::delay, delay}})),
                        Value(Table::of({{n::call, core::makeFunction(n::call, [&rt, coinRef, value](const core::Values&) -> core::Values {
                                              // Runs later, so the coin and the level are looked
                                              // up again and may be gone by then. The score is
                                              // added before the coin is discarded, since the
                                              // coin's position on screen is passed along with it.
                                              auto* c = coinRef.as<host::GameNode>();
                                              host::Level* lv = host::Level::current(rt);
                                              if (!c || !lv) return {};
                                              const host::Point at = c->toGlobal({0, 0});
                                              lv->addScore(value, Value(at.x), Value(at.y));
                                              core::callIfBound(lv, n::linkAfterTailor, {rt.global(n::guiBar), Value()});
                                              c->setObsolete(true);
                                              return {};
                                          })}}))});
    }
    host::levelLog(rt, "tailor", "coins", "kept " + std::to_string(std::max(0, n - f + 1)) + " of " + std::to_string(n) + " worth " + core::numberToString(kept));
}

// Fades the dialog and its two frame nodes together, then calls `then` once, from the dialog's own
// animation. The frame nodes are also hidden at the end.
void MiniGameTailor::fadeOut(double ms, double delay, std::function<void()> then) {
    std::vector<host::GameNode*> parts{this};
    for (const Value& v : {bigFrameBackground, minigamePreviewFrame}) {
        if (auto* node = v.as<host::GameNode>()) parts.push_back(node);
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        animate(*parts[i], {Value(Table::of({{n::delay, delay}, {n::alpha, 0}, {n::duration, ms}})), Value(Table::of({{n::delay, 50}, {n::visible, false}}))});
    }
    // The callback is held through a shared pointer, so copies of the animation function share one
    // `then`.
    auto fn = std::make_shared<std::function<void()>>(std::move(then));
    animate(*this, {Value(Table::of({{n::delay, delay}, {n::alpha, 0}, {n::duration, ms}})), Value(Table::of({{n::delay, 50}})),
                    Value(Table::of({{n::call, core::makeFunction(n::call, [fn](const core::Values&) -> core::Values {
                                          (*fn)();
                                          return {};
                                      })}}))});
}

void MiniGameTailor::OnAllStepDone() {
    if (finished || ended_) return;
    // Set before anything else so that a second call returns at the guard and the coins are not
    // counted twice. `allStepsDone` later tells `onMinigameWon` that the steps were completed
    // rather than the time used up.
    allStepsDone = finished = true;
    SetButtonEnabled(false);
    if (recipes_.empty()) core::callIfBound(inTailorUIDialog, core::Str("UpdateDressFrame"));
    countCoins();
    const core::ObjectRef self = ref();
    // The wait of 1500, the fade of 500 and the closing pause of 50 put `onMinigameWon` about 2050
    // ms after the last step.
    fadeOut(500, 1500, [self] {
        if (auto* me = self.as<MiniGameTailor>()) me->onMinigameWon();
    });
}

void MiniGameTailor::clearMinigame() {
    for (const core::ObjectRef& r : purge_) {
        if (auto* node = r.as<host::GameNode>()) node->setObsolete(true);
    }
    if (host::Level* lv = host::Level::current(runtime())) lv->call(n::deActivateMiniGame, {this});
}

// Also handles the end by timeout, despite the name; the log line tells the two apart. It scores
// no coins itself.
void MiniGameTailor::onMinigameWon() {
    if (ended_) return;
    ended_ = true;
    core::Runtime& rt = runtime();
    const core::ObjectRef self = ref();
    host::EventManager::of(rt).eventTrigger(n::Minigame, self);
    host::levelLog(rt, "minigame", allStepsDone ? "won" : "out of time", rt.toText(get(n::minigameID)) + ", coins lost " + std::to_string(fadeCounter - 1));
    // Both values are read before `clearMinigame`, which retires the nodes and calls into the
    // level. `fades` is one more than the coins lost, so losing two passes 3 to the level.
    const int fades = fadeCounter;
    const bool last = get(n::lastLevel).truthy();
    clearMinigame();
    host::Level* lv = host::Level::current(rt);
    if (!lv) return;
    const core::Object* player = rt.global(n::player).asObject();
    const Value stats = player ? player->get(n::shiftStats) : Value();
    const double finishedBefore = stats.isTable() ? stats.asTable()->get(n::numbersOfTimesFinished).asNumber(0) : 0;
    const double stars = core::first(lv->call(n::calcCompletionState)).asNumber(0);
    // The reveal needs the level's last entry, at least one star and no earlier finish. It takes
    // the place of `NextMinigame`, hence the return; if the dialog cannot be created, the level
    // moves on as usual.
    if (last && stars >= 1 && finishedBefore == 0) {
        lv->call(n::updateMasterTailorAchievement, {fades});
        if (host::Dialog* reveal = createTailorDialog(rt, Value(n::FinishedProductDialog))) {
            core::callIfBound(reveal, n::setup);
            reveal->set(core::Str("fadeCounter"), fades);
            openTailorDialog(rt, *reveal);
            return;
        }
    }
    lv->call(n::NextMinigame, {fades});
}

// Fisher-Yates shuffle from the end, in place: the same table comes back, and anything that is not
// a table is returned unchanged. The draw is used as a table position counted from 1, so it has to
// lie between 1 and `i`; drawing `i` itself leaves that entry where it is.
Value MiniGameTailor::shuffle(const Value& listValue) {
    const TablePtr list = listValue.asTable();
    if (!list) return listValue;
    for (std::size_t i = list->length(); i >= 2; --i) {
        const auto j = static_cast<std::size_t>(core::random(runtime(), static_cast<double>(i)));
        const Value a = list->get(Value(static_cast<double>(i)));
        list->set(Value(static_cast<double>(i)), list->get(Value(static_cast<double>(j))));
        list->set(Value(static_cast<double>(j)), a);
    }
    return listValue;
}

void MiniGameTailor::remove() { removeTailorDialog(*this); }

namespace {
core::Values stepDoneFromArgs(MiniGameTailor& g, const core::Values& a) {
    g.stepDone(core::arg(a, 0));
    return {};
}
// The second argument is judged by truthiness, so a script need not pass a strict boolean.
core::Values createFrameStripsFromArgs(MiniGameTailor& g, const core::Values& a) {
    return {g.createFrameStrips(core::arg(a, 0), core::arg(a, 1).truthy())};
}
}  // namespace

// Exposes the state and calls that scripts may use by name. Settings such as `items`, `values`,
// `type` and `difficulty` are not bound here, because the code reads them by key through `get`.
// `ended_` is not bound either; scripts see `finished` instead.
void MiniGameTailor::bind(core::ClassBuilder<MiniGameTailor>& b) {
    using T = MiniGameTailor;
    b.field<&T::inTailorUIDialog>("inTailorUIDialog");
    b.field<&T::counter>("counter");
    b.field<&T::bigframe>("bigframe");
    b.field<&T::smallframe>("smallframe");
    b.field<&T::minigameTraits>(n::minigameTraits);
    b.field<&T::secondsToLose>(n::secondsToLose);
    b.field<&T::fadeCounter>("fadeCounter");
    b.field<&T::coinCounter>(n::coinCounter);
    b.field<&T::steps>("steps");
    b.field<&T::stepsCompleted>("stepsCompleted");
    b.field<&T::currentSequence>("currentSequence");
    b.field<&T::sequence>("sequence");
    b.field<&T::started>(n::started);
    b.field<&T::finished>(n::finished);
    b.field<&T::allStepsDone>("allStepsDone");
    b.field<&T::sequential>(n::sequential);
    b.field<&T::showOnlyCurrentStep>(n::showOnlyCurrentStep);
    b.field<&T::hideNotActive>(n::hideNotActive);
    b.field<&T::bigFrameBackground>(n::bigFrameBackground);
    b.field<&T::minigamePreviewFrame>("minigamePreviewFrame");
    b.method<&T::start>(n::start);
    b.rawMethod<&stepDoneFromArgs>("stepDone");
    b.rawMethod<&createFrameStripsFromArgs>("createFrameStrips");
    b.method<&T::UpdateCheckBox>("UpdateCheckBox");
    b.method<&T::SetButtonEnabled>("SetButtonEnabled");
    b.method<&T::CheckFade>("CheckFade");
    b.method<&T::countCoins>("countCoins");
    b.method<&T::OnAllStepDone>("OnAllStepDone");
    b.method<&T::onMinigameWon>("onMinigameWon");
    b.method<&T::shuffle>("shuffle");
    b.method<&T::remove>(n::remove);
}

}  // namespace atelier::game
