/*
 * Runs a minigame dialog made of gesture elements. `start` builds the elements from `items` and
 * shows them all, or one at a time when `sequential` is set. `stepDone` counts each finished step
 * and moves on through `sequence`; the last one leads through `OnAllStepDone` to `onMinigameWon`,
 * which tells the task, the level and the event listeners. Meanwhile `onTick` adds up the time and
 * ends the game as lost once it passes `timeout`. Traits and product must be set between `init`,
 * which empties them, and `start`, which reads them.
 */
#include "game/minigames/MiniGame.hpp"

#include <string_view>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/minigames/MiniGameHold.hpp"
#include "game/minigames/miniGameNames.hpp"
#include "game/minigames/minigameClasses.hpp"
#include "host/content/Content.hpp"
#include "host/events/EventManager.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/BorderSprite.hpp"
#include "host/scenes/Scene.hpp"
#include "host/tasks/Task.hpp"

namespace atelier::game {

namespace n = miniGameNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Gives 0 both without a current level and for a value that is no number.
double levelValue(core::Runtime& rt, const core::Name& key) {
    host::Level* level = host::Level::current(rt);
    return level ? level->calcValue(key, 0).asNumber(0) : 0;
}

// The blueprint a gesture item's type makes, or null for a plain child.
const core::Str* blueprintFor(const Value& type) {
    // Holds addresses of the name constants, so the pointer returned stays valid after the call. A
    // new gesture type needs a row here as well as a blueprint in `minigames`.
    static const std::pair<const core::Str*, const core::Str*> kTypes[] = {
        {&n::Button, &n::button}, {&n::Slider, &n::slider}, {&n::Hold, &n::hold}, {&n::Circle, &n::circle},
        {&n::Rub, &n::rub},       {&n::Range, &n::range},   {&n::DragAndDrop, &n::dragAndDrop},
    };
    if (!type.isString()) return nullptr;
    for (const auto& [t, blueprint] : kTypes) {
        if (type.asStr() == *t) return blueprint;
    }
    return nullptr;
}

// Sets each key of the entry on the node; an entry with `defaultAnimation` starts it.
void dress(host::GameNode& node, const TablePtr& entry) {
    entry->forEach([&node](const Value& k, const Value& v) {
        if (k.isString()) node.set(k.asStr(), v);
    });
    // Started after all keys are set, so the animation begins from the entry's values.
    if (!entry->get(n::defaultAnimation).isNil()) core::callIfBound(&node, n::playDefaultAnimation);
}

TablePtr panelSetup(const core::Str& name, const char* image, double x) {
    return Table::of({{n::class_, n::BorderSprite},
                      {n::name, name},
                      {n::image, image},
                      {n::x, x},
                      {n::anchor, n::center},
                      {"borders", Table::of({{n::left, 70}, {n::right, 70}, {n::top, 60}, {"bottom", 75}})}});
}

// The two panels' setups, made once per engine: every minigame builds the same two panels.
// A setup is made again if anything changed it since.
class PanelSetups {
public:
    explicit PanelSetups(core::Runtime& /*rt*/) {}
    const TablePtr& get(bool border) {
        Kept& kept = border ? bordered_ : filled_;
        // The null test comes first because a fresh `Kept` has no tables to ask. `borders` is a
        // nested table with a write count of its own, so both counts are compared.
        if (!kept.setup || kept.setup->writes() != kept.writes || kept.borders->writes() != kept.bordersWrites) {
            kept.setup = border ? panelSetup(n::background_border, "images/gui/minigames/mg_bg", -2)
                                : panelSetup(n::background, "images/gui/minigames/mg_bg_filled", 0);
            // The counts are taken after building, so the writes that built the tables do not
            // count as changes.
            kept.writes = kept.setup->writes();
            kept.borders = kept.setup->get(core::Str("borders")).asTable();
            kept.bordersWrites = kept.borders->writes();
        }
        return kept.setup;
    }

private:
    // A setup with the write counts it had when made. `borders` points at the table inside
    // `setup`, saving a lookup on each check.
    struct Kept {
        TablePtr setup;
        TablePtr borders;
        std::uint64_t writes = 0;
        std::uint64_t bordersWrites = 0;
    };
    Kept filled_;
    Kept bordered_;
};

}  // namespace

MiniGame::MiniGame(core::Runtime& rt, core::ClassInfo* cls) : host::MirtDialog(rt, cls) {}

void MiniGame::init(const TablePtr& setup) {
    host::MirtDialog::init(setup);
    // Set after the base's `init`, so this name stands whatever the base gave the node.
    setName(core::Str("MiniGame"));
    // In the unit of the `dt` that `onTick` adds to `timer`, as is `finishDelay`.
    timeout = 100000;
    finishDelay = 400;
    modal = false;
    doDarkenBackground = false;
    closeOnEscape = false;
    timer = 0;
    steps = 0;
    stepsCompleted = 0;
    sequence = Value(Table::make());
    // Positions in `sequence` count from 1.
    currentSequence = 1;
    started = false;
    finished = false;
    minigameTraits = Value("");
    minigameProduct = Value("");
    if (setup) {
        sequential = setup->get(n::sequential).truthy();
        showOnlyCurrentStep = setup->get(n::showOnlyCurrentStep).truthy();
        hideFrameStripsAfterStepDone = setup->get(n::hideFrameStripsAfterStepDone).truthy();
        sewingMinigame = setup->get(n::sewingMinigame).truthy();
    }
    // The filled panel is added before any item, which puts the items in front of it.
    addPanel(false);
    core::Runtime& rt = runtime();
    // Read after the flags, because `sewingMinigame` picks which bonus applies. Both values are
    // fixed here, so a later change in the level has no effect on this game.
    quickBonus = levelValue(rt, sewingMinigame ? n::sewingQuickBonus : n::minigameQuickBonus);
    quickBonusTime = levelValue(rt, n::minigameQuickBonusTime);
}

void MiniGame::addPanel(bool border) {
    host::GameNode& panel = newChild(runtime().service<PanelSetups>().get(border));
    // The shared setup carries no size, so it is set on each panel made from it.
    panel.setWidth(kWidth);
    panel.setHeight(kHeight);
}

void MiniGame::start() {
    // Until this is set, `onTick`, `onMinigameWon` and `onClose` return without doing anything.
    started = true;
    core::Runtime& rt = runtime();
    rt.setGlobal(n::CallBackActive, Value(this));
    front_.clear();
    const TablePtr list = get(n::items).asTable();
    const std::size_t count = list ? list->length() : 0;
    // Runs from the last item to the first, so item 1 is added last and lies in front. `sequence`
    // fills in the same order: three gesture items give 3, 2, 1, and a sequential game opens with
    // item 3. With no items, `i` starts at 0 and the loop does not run.
    for (std::size_t i = count; i >= 1; --i) initItem(i);
    initSequence();
    // Added after the items so that the frame covers their edges.
    addPanel(true);
    // The hold meters stand in front of the border, where they were on the element.
    for (const core::ObjectRef& r : front_) {
        auto* part = r.as<host::GameNode>();
        // Skips parts that are gone and parts already directly on the dialog.
        if (!part || part->parent() == this) continue;
        // The place has to be worked out before the move, since it depends on the old parent. With
        // plain unscaled nodes, a part at (10, 0) on an element at (100, 50) gets (110, 50) on the
        // dialog.
        const host::Point at = toLocal(part->toGlobal({0, 0}));
        addChild(Value(part));
        part->setPosition(at);
    }
    // The customer and product sprites are looked up by name among the nodes, so the items must
    // exist by now.
    setupCustomerSprite();
    setupProductSprite();
    setWidth(kWidth);
    setHeight(kHeight);
    // Comes last, so the level is told about a fully built game.
    if (host::Level* level = host::Level::current(rt)) level->call(n::onMinigameStarted, {this});
}

void MiniGame::initItem(std::size_t index) {
    const TablePtr list = get(n::items).asTable();
    const TablePtr item = list ? list->get(Value(static_cast<double>(index))).asTable() : nullptr;
    if (!item) return;
    // Written into the item's own table, and so visible to whatever else holds that table.
    item->set(n::id, static_cast<double>(index));
    const core::Str* blueprintKey = blueprintFor(item->get(n::type));
    // An item without a gesture type is decoration: it becomes a plain node and does not count as
    // a step.
    if (!blueprintKey) {
        newChild(item);
        return;
    }
    const TablePtr registry = runtime().global(n::minigames).asTable();
    const TablePtr blueprint = registry ? registry->get(*blueprintKey).asTable() : nullptr;
    runtime().assertion(blueprint != nullptr, "no gesture blueprint '" + blueprintKey->str() + "' in minigames");
    // Needed because the assertion may return. The item is then left out and adds no step.
    if (!blueprint) return;
    auto* element = dynamic_cast<MiniGameElement*>(&newChild(blueprint));
    if (!element) return;
    element->setup(Value(item));
    item->set(n::element, Value(element));
    // `steps` and `sequence` grow together. `stepDone` relies on it: a step counted without an
    // element would keep the game from being won.
    ++steps;
    sequence.asTable()->append(Value(element));
    if (auto* holdElement = dynamic_cast<MiniGameHold*>(element)) {
        // The order here is the order in which `start` moves the parts to the front, so the button
        // ends up above the socket and the backdrop.
        for (const MiniGameHold::Part p : {MiniGameHold::Part::Socket, MiniGameHold::Part::Backdrop, MiniGameHold::Part::Button}) {
            if (const core::ObjectRef r = holdElement->part(p)) front_.push_back(r);
        }
    }
}

// Null past either end, which is how `stepDone` learns that no element follows.
MiniGameElement* MiniGame::elementAt(int position) const {
    const TablePtr list = sequence.asTable();
    return list ? list->get(Value(position)).as<MiniGameElement>() : nullptr;
}

void MiniGame::initSequence() {
    const TablePtr list = sequence.asTable();
    // Without a fixed order all elements are usable at once and may be finished in any order.
    if (!sequential) {
        for (const Value& v : list->array()) {
            if (auto* e = v.as<MiniGameElement>()) e->setItemVisible(true);
        }
        return;
    }
    for (const Value& v : list->array()) {
        auto* e = v.as<MiniGameElement>();
        if (!e) continue;
        // Everything is hidden first and only the first element shown again, so a single step is
        // visible at the start.
        e->setItemVisible(false);
        showStepLinkedFrameStrips(*e, false);
    }
    runtime().assertion(list->length() > 0, "no items in sequence");
    if (MiniGameElement* first = elementAt(1)) {
        first->setItemVisible(true);
        showStepLinkedFrameStrips(*first, true);
    }
}

void MiniGame::showStepLinkedFrameStrips(MiniGameElement& element, bool visible) {
    // In the other mode the strips are left as they are, whatever `visible` says.
    if (showOnlyCurrentStep) element.SetLinkedFrameStripsVisible(visible);
}

// Takes one name or a list of names. Names without a matching node are skipped, so the result can
// be shorter than the input and its positions need not match.
Value MiniGame::createFrameStrips(const Value& names, bool withTrait) {
    const TablePtr out = Table::make();
    std::vector<Value> list;
    if (const TablePtr t = names.asTable()) {
        list = t->array();
    } else if (!names.isNil()) {
        list.push_back(names);
    }
    // The trait is a suffix: name "strip" with traits "_red" looks for "strip_red".
    const std::string trait = withTrait && minigameTraits.isString() ? minigameTraits.asString() : "";
    for (const Value& name : list) {
        if (!name.isString()) continue;
        host::GameNode* strip = getChild(core::Str(name.asString() + trait));
        if (!strip) continue;
        strip->setVisible(true);
        out->append(Value(strip));
    }
    return Value(out);
}

void MiniGame::stepDone(const Value& /*reporter*/) {
    // Reports that arrive after the win or the timeout are ignored, which keeps the end from
    // running twice.
    if (finished) return;
    ++stepsCompleted;
    const bool last = stepsCompleted == steps;
    host::Point at;
    // The element completed is the current one in the sequence, not the reporter, which goes
    // unused.
    MiniGameElement* current = sequential ? currentElement() : nullptr;
    const std::string kind = current ? current->kind() : "";
    host::levelLog(runtime(), "minigame", "step", std::to_string(stepsCompleted) + " of " + std::to_string(steps) + (kind.empty() ? "" : ": " + kind));
    if (current) {
        if (!sewingMinigame) host::pointFromValue(current->getCompletePosition(), at);
        // After the last step the strips stay, so the finished picture remains on screen.
        if (hideFrameStripsAfterStepDone && !last) showStepLinkedFrameStrips(*current, false);
        current->setItemVisible(false);
        // Must come before the next lookup, which reads the position from this counter.
        ++currentSequence;
        if (MiniGameElement* next = currentElement()) {
            next->setItemVisible(true);
            showStepLinkedFrameStrips(*next, true);
        }
    }
    if (!sewingMinigame) {
        // The y is negated for the particle step: a complete position of (30, 40) is passed as 30
        // and -40.
        animate(*this, {Value(Table::of(
                           {{"particle", "particles/effectsUI"}, {n::emitter, "scoreScreen1Star"}, {n::eScale, 2}, {n::ex, at.x}, {n::ey, -at.y}}))});
    }
    if (last) OnAllStepDone();
}

void MiniGame::OnAllStepDone() {
    // Both flags are set before anything else, so the time limit can no longer strike during the
    // wait for the win.
    allStepsDone = true;
    finished = true;
    // A sewing game is won at once, with neither the burst nor the delay.
    if (sewingMinigame) {
        onMinigameWon();
        return;
    }
    // The win is called later, when the game may be gone, so the call holds a reference and tests
    // it.
    const core::ObjectRef self = ref();
    const TablePtr burst =
        Table::of({{n::delay, 100}, {"particle", "particles/effectsUI"}, {n::emitter, "scoreScreen3Star"}, {n::eScale, 3}});
    const TablePtr win = Table::of({{n::delay, kWinDelay}, {n::call, core::makeFunction(n::call, [self](const core::Values&) -> core::Values {
                                                                if (auto* game = self.as<MiniGame>()) game->onMinigameWon();
                                                                return {};
                                                            })}});
    // Named, so the two steps are taken as one group that runs side by side.
    animate(*this, {Value("won"), Value(Table::list({Value(burst), Value(win)}))});
}

void MiniGame::onMinigameWon() {
    if (!started) return;  // ended already, by its owner
    core::Runtime& rt = runtime();
    // The task hears first, then the level lets the game go, then the event is sent.
    core::callIfBound(owningTask, n::minigameDelivered);
    host::Level* level = host::Level::current(rt);
    const core::ObjectRef self = ref();
    if (level) level->call(n::deActivateMiniGame, {this});
    host::EventManager::of(rt).eventTrigger(n::Minigame, self);
    // The clock keeps running after the last step, so `finishDelay` is taken off again. With a
    // limit of 5000, a timer of 5300 counts as 4900 and earns the bonus; 5400 counts as 5000 and
    // does not.
    if (level && timer - finishDelay < quickBonusTime) {
        const host::Point at = position();
        level->call(n::createBonusFloater,
                    {Table::of({{n::score, quickBonus}, {n::textId, "QUICK_BONUS"}, {n::x, at.x}, {n::y, at.y}}), at.x, at.y});
    }
}

void MiniGame::onTick(double dt) {
    // Stops only for a lost game. A won one goes on counting, which the bonus check in
    // `onMinigameWon` allows for.
    if (!started || (finished && failed)) return;
    host::Level* level = host::Level::current(runtime());
    // Time spent in pause counts neither towards the limit nor against the quick bonus.
    if (level && level->isPaused()) return;
    timer += dt;
    if (!allStepsDone && timer > timeout) endAsTimedOut();
}

void MiniGame::endAsTimedOut() {
    // Set before the calls below, so a step reported from inside them is ignored.
    finished = true;
    failed = true;
    // The task that waits for the minigame ends with the loss rather than waiting for ever.
    const Value task = owningTask;
    // The task's own handler for a loss takes precedence. Without one the task is finished
    // directly, unless that has already happened.
    if (!core::callIfBound(task, core::Str("minigameFailed"))) {
        if (auto* t = task.as<host::Task>(); t && !t->finishCalled()) t->finish();
    }
    if (host::Level* level = host::Level::current(runtime())) level->call(n::deActivateMiniGame, {this});
}

void MiniGame::onClose() {
    // Closed by its owner while the level still counts it: the level lets it go, so the queue
    // moves on.
    if (!started) return;
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    // The active game is released through the level. One still waiting is only taken out of the
    // queue, leaving the active game alone.
    if (level->get(n::activeMiniGame).asObject() == this) {
        level->call(n::deActivateMiniGame, {this});
    } else if (const TablePtr queue = level->get(n::miniGameQueue).asTable()) {
        core::remove_item(queue, Value(this), true);
    }
}

void MiniGame::setupCustomerSprite() {
    if (!minigameTraits.isString() || minigameTraits.asString().empty()) return;
    host::GameNode* customerNode = findChild(n::customer.str());
    const TablePtr table = get(n::customers).asTable();
    if (!customerNode || !table) return;
    TablePtr entry = table->get(minigameTraits).asTable();
    // Traits without an entry of their own use the default entry; without that the sprite keeps
    // its look.
    if (!entry) entry = table->get(n::default_).asTable();
    if (entry) dress(*customerNode, entry);
}

void MiniGame::setupProductSprite() {
    if (!minigameProduct.isString() || minigameProduct.asString().empty()) return;
    const Value spriteNames = get(n::productSprites);
    std::vector<std::pair<std::string, TablePtr>> pairs;
    if (const TablePtr names = spriteNames.asTable()) {
        // With a list of sprite names, `products` is a list as well, and the second name uses the
        // second table. Without one, `products` is itself the table for the single product sprite.
        const TablePtr tables = get(n::products).asTable();
        std::size_t i = 1;
        for (const Value& name : names->array()) {
            pairs.emplace_back(name.isString() ? name.asString() : "", tables ? tables->get(Value(static_cast<double>(i))).asTable() : nullptr);
            // Counts names that are not strings too, so later names stay paired with their own
            // tables.
            ++i;
        }
    } else {
        pairs.emplace_back(n::product.str(), get(n::products).asTable());
    }
    // Asked once for all sprites. Each then tries the customised product, the plain product and
    // the default, in that order.
    const Value customized = core::askIfBound(runtime().global(n::productManager), n::getProductWithCustomization, {minigameProduct});
    for (const auto& [name, table] : pairs) {
        host::GameNode* sprite = findChild(name);
        if (!sprite) return;  // a missing sprite ends the set-up here
        // A missing table skips just this sprite, and the ones after it are still dressed.
        if (!table) continue;
        TablePtr entry = customized.isNil() ? nullptr : table->get(customized).asTable();
        if (!entry) entry = table->get(minigameProduct).asTable();
        if (!entry) entry = table->get(n::default_).asTable();
        if (entry) dress(*sprite, entry);
    }
}

// Goes through the scene when there is one, so the scene's handling of dialogs takes part;
// otherwise the node is just detached.
void MiniGame::remove() {
    if (host::Scene* s = scene()) {
        s->removeDialog(*this);
    } else {
        removeFromParent();
    }
}

namespace {
core::Values stepDoneFromArgs(MiniGame& g, const core::Values& a) {
    g.stepDone(core::arg(a, 0));
    return {};
}
core::Values createFrameStripsFromArgs(MiniGame& g, const core::Values& a) { return {g.createFrameStrips(core::arg(a, 0), core::arg(a, 1).truthy())}; }
// Looked up on each read, and nil when the filled panel is not there.
Value backgroundOf(const MiniGame& g) {
    host::GameNode* panel = g.getChild(n::background);
    return panel ? Value(panel) : Value();
}
}  // namespace

// Makes the state and methods reachable by name from scripts and from calls by name. The names are
// therefore an interface: changing one here breaks data that uses the old spelling.
void MiniGame::bind(core::ClassBuilder<MiniGame>& b) {
    using T = MiniGame;
    b.field<&T::started>(n::started);
    b.field<&T::finished>(n::finished);
    b.field<&T::failed>(n::failed);
    b.field<&T::allStepsDone>(n::allStepsDone);
    b.field<&T::timeout>("timeout");
    b.field<&T::finishDelay>("finishDelay");
    b.field<&T::timer>("timer");
    b.field<&T::steps>("steps");
    b.field<&T::stepsCompleted>("stepsCompleted");
    b.field<&T::sequence>("sequence");
    b.field<&T::currentSequence>("currentSequence");
    b.field<&T::minigameTraits>(n::minigameTraits);
    b.field<&T::minigameProduct>(n::minigameProduct);
    b.field<&T::quickBonus>("quickBonus");
    b.field<&T::quickBonusTime>("quickBonusTime");
    b.field<&T::owningTask>("owningTask");
    b.field<&T::sequential>(n::sequential);
    b.field<&T::showOnlyCurrentStep>(n::showOnlyCurrentStep);
    b.field<&T::hideFrameStripsAfterStepDone>(n::hideFrameStripsAfterStepDone);
    b.field<&T::sewingMinigame>(n::sewingMinigame);
    b.getter<&backgroundOf>(n::background);
    b.method<&T::start>(n::start);
    // Bound raw because the arguments are handed on as untyped values, through the small adapters
    // above.
    b.rawMethod<&stepDoneFromArgs>(n::stepDone);
    b.rawMethod<&createFrameStripsFromArgs>(n::createFrameStrips);
    b.method<&T::OnAllStepDone>("OnAllStepDone");
    b.method<&T::onMinigameWon>("onMinigameWon");
    b.method<&T::setupCustomerSprite>("setupCustomerSprite");
    b.method<&T::setupProductSprite>("setupProductSprite");
    b.method<&T::remove>(n::remove);
}

void registerMiniGame(core::Runtime& rt) {
    rt.registry().defineGameClass<MiniGame>("MiniGame", "MirtDialog");
    // Registered along with the dialog because `initItem` builds these elements from blueprints.
    registerMiniGameElements(rt);
}

void loadMiniGameRegistry(host::Engine& engine) {
    static constexpr std::string_view kModule = "script/Minigames";
    core::Runtime& rt = engine.runtime();
    // The built-in blueprints go in before the content's module runs, so the module finds them in
    // place and can change them.
    addMiniGameBlueprints(rt);
    // Made with the engine, so no minigame's first start pays for them.
    rt.service<PanelSetups>().get(false);
    rt.service<PanelSetups>().get(true);
    host::ModuleLoader& modules = engine.content().modules();
    // The module is optional, and without it the built-in blueprints are used as they are.
    modules.runIfPresent(kModule);
}

}  // namespace atelier::game
