/*
 * Runs a level from its set-up to its result. start() calls the set-up hooks, builds the trigger
 * schedule and plays the opening story; advance() then drives the shift, its closing, the closing
 * story and the final delay, until complete() records the outcome. `stage_` is the state these
 * steps share, and comparisons such as `stage_ >= LevelStage::Over` rely on the stages being
 * declared in playing order. Trigger entries pass through fireTrigger() to the event, the task
 * system and the level. Many steps are called by name rather than directly, so a game class can
 * replace them.
 */
#include "host/level/Level.hpp"

#include <algorithm>
#include <cmath>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/tableHelpers.hpp"
#include "core/valueHelpers.hpp"
#include "host/customers/customerSim.hpp"
#include "host/events/Event.hpp"
#include "host/Music.hpp"
#include "host/events/EventManager.hpp"
#include "host/events/eventNames.hpp"
#include "host/events/eventSetup.hpp"
#include "host/level/Character.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/LevelObject.hpp"
#include "host/level/TailorRun.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/level/levelOutcome.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/products/Tray.hpp"
#include "host/tasks/TaskNode.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "host/tasks/TasksAnimation.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

namespace {

// The position in this list is the layer's index, used by layer() and by the `layerValue` getters
// in bind(), so the order must not change on its own.
const std::array<const core::Str*, 5> kLayerNames = {&n::gameLayer, &n::topLayer, &n::guiLayer, &n::fadeLayer, &n::systemLayer};

bool live(const GameNode& node) { return !node.obsolete() && !node.isDeleted(); }

// Every node from `root` down, depth first, that passes the test.
template <class Test>
core::TablePtr collect(const GameNode& root, Test test) {
    core::TablePtr out = core::Table::make();
    root.forEachInTree([&](const GameNode& node) {
        if (live(node) && test(node)) out->append(&node);
    });
    return out;
}

Value globalGuiBar(const core::Runtime& rt) { return rt.global(n::guiBar); }

}  // namespace

Level::Level(core::Runtime& rt, core::ClassInfo* cls) : GameNode(rt, cls) {
    for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
        GameNode& node = newChild(core::Table::of({{n::class_, n::GameNode}, {n::name, *kLayerNames[i]}}));
        // Kept as a reference and not a plain pointer, so layer() can tell when the node is gone.
        layers_[i] = node.ref();
    }
}

Level::~Level() = default;

Level* Level::current(const core::Runtime& rt) { return rt.globalAsKept<Level>(n::level); }

// Raises an error that names the lost layer instead of giving null, so callers can use the result
// unchecked.
GameNode* Level::layer(int i) const {
    auto* node = layers_[static_cast<std::size_t>(i)].as<GameNode>();
    if (!node) throw core::Error("the level's " + kLayerNames[static_cast<std::size_t>(i)]->str() + " is gone");
    return node;
}

void Level::setIdentity(const LevelInfo& info, core::TablePtr spec, core::Str location) {
    info_ = info;
    spec_ = std::move(spec);
    location_ = std::move(location);
}

void Level::setStoryScene(bool story) {
    storyScene_ = story;
    // Passing false later does not turn the gameplay flag back on.
    if (story) isGamePlayLevel_ = false;
}

// The spec's list counts from 1 and the array from 0. Without a spec, or past the end of a shorter
// list, a goal is 0, which hasWon() and calcCompletionState() both take as no goal.
std::array<double, 5> Level::goals() const {
    std::array<double, 5> out{};
    if (!spec_) return out;
    if (const core::TablePtr scores = spec_->get(n::scores).asTable()) {
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = scores->get(static_cast<std::int64_t>(i + 1)).asNumber(0);
    }
    return out;
}

bool Level::isEndlessLevel() const { return spec_ && spec_->get(n::endless).truthy(); }

bool Level::usesDiamonds() const {
    return spec_ && (spec_->get(n::challenge).truthy() || spec_->get(n::endless).truthy());
}

// --- the engine's drive ---

Values Level::hook(const core::Str& name, const Values& args) {
    // Noted before the call, so the trail also shows a hook that raised an error.
    trail_.push_back(name);
    return call(name, args);
}

// Runs once per level. The order matters: the two set-up hooks come first, so the triggers, waves
// and duration they set are there when the lines below read them.
void Level::start() {
    if (stage_ != LevelStage::Built) throw core::Error("the level has started already");
    if (derivesFrom(n::TailorLevel)) tailor_ = std::make_unique<TailorRun>(*this);
    hook(n::preInitializeLevel);
    hook(n::initializeLevel);
    setUpTutorial();
    schedule_ = TriggerSchedule(get(n::triggers).asTable());
    const core::TablePtr waves = get(n::triggerWaves).asTable();
    // Endless play needs both the flag and at least one wave; with either missing the level runs
    // on its ordinary schedule and clock.
    if (spec_ && spec_->get(n::endless).truthy() && waves && waves->length() > 0) {
        // The endless clock stands in for the shift's: the HUD shows what is left of it.
        endless_.emplace(waves, calcValue(n::endlessTime, Value(75000)).asNumber(75000),
                         calcValue(n::endlessTimeSpeedIncreasePerWave, Value(0)).asNumber(0));
        levelDuration_ = endless_->clockMs();
    }
    // Applies only when nothing has set a duration. A schedule of length 120000 with no
    // `shiftExtraTime` value gives 120000 + 30000 = 150000.
    if (levelDuration_ <= 0) levelDuration_ = schedule_.length() + calcValue(n::shiftExtraTime, Value(30000)).asNumber(30000);
    // Set before the hooks below, so handlers that ask for the stage already see the level as
    // initialized.
    stage_ = LevelStage::Initialized;
    hook(n::onLevelInitialized);
    core::callIfBound(globalGuiBar(runtime()), n::onLevelInitialized);
    call(n::layoutLevel);
    if (auto* ev = event_.as<Event>()) {
        core::callIfBound(ev, n::onEventInitialize);
        buildEventBar(*this, *ev);
    }
    hook(n::onProductsInitialized);
    runStory();
}

// Plays the opening story if the task system makes one. While it runs, the level stays in PreShift
// and advance() watches for its end; with no story, or one that ended at once, afterStory()
// follows immediately.
void Level::runStory() {
    TaskSystem* system = TaskSystem::of(runtime());
    if (auto* node = core::askIfBound(system, n::createAnimation, {n::preShift}).as<TaskNode>()) {
        preShift_ = node->ref();
        stage_ = LevelStage::PreShift;
        levelLog(runtime(), "story", "preShift");
        // Skipped stories run through at once, so the shift starts as if there were none.
        if (runtime().global(n::SKIP_STORY).truthy()) system->skipAnimation(dynamic_cast<TasksAnimation*>(node));
        // An ended animation may be let go at once: only the weak reference is asked.
        const auto* still = preShift_.as<TaskNode>();
        if (still && still->state() != NodeState::Ended) return;
    }
    afterStory();
}

void Level::afterStory() {
    preShift_ = {};
    // A story scene has no shift: it goes straight to Done, without the start hooks and without a
    // result from complete().
    if (storyScene_) {
        stage_ = LevelStage::Done;
        levelLog(runtime(), "story", "sceneEnds");
        return;
    }
    hook(n::onLevelStart);
    core::callIfBound(globalGuiBar(runtime()), n::onLevelStart);
    stage_ = LevelStage::Started;
    // Must come before the automatic shift start, because shiftStart() asks the tutorial whether
    // it holds the shift back. A tutorial that belongs inside the shift is begun by shiftStart()
    // instead.
    if (tutorial_ && tutorial_->beforeShift()) tutorial_->begin();
    if (get(n::autoStartShift).truthy()) call(n::shiftStart);
}

// Only a level derived from the tutorial class, with steps of its own, can get a tutorial.
// Otherwise `tutorial_` stays null, which the rest of the code takes as none.
void Level::setUpTutorial() {
    if (storyScene_ || !derivesFrom(n::TutorialLevel)) return;
    const core::TablePtr steps = get(n::tutorialSteps).asTable();
    if (!steps || steps->length() == 0) return;
    if (Tutorial::due(*this)) {
        tutorial_ = std::make_unique<Tutorial>(*this);
    } else {
        levelLog(runtime(), "tutorial", "skipped", runtime().toText(get(n::tutorialId)) + " was seen: the shift plays alone");
    }
}

void Level::onMinigameStarted(const Value& minigame) {
    if (tutorial_) tutorial_->onMinigameStarted(minigame);
}

// Called with the time passed since the last frame; what it does depends on the stage alone.
// Stages without a case here wait for a call from outside, such as shiftStart().
void Level::advance(double dt) {
    switch (stage_) {
        case LevelStage::PreShift: {
            auto* node = preShift_.as<TaskNode>();
            // A story node that no longer exists counts as ended, so the level cannot wait for it
            // forever.
            if (node && node->state() != NodeState::Ended) break;
            afterStory();
            // A shift that starts as its story ends has this frame as its first, as one started
            // before a frame has.
            if (stage_ == LevelStage::Shift && !isPaused()) advanceShift(dt);
            break;
        }
        case LevelStage::Shift:
        case LevelStage::Closed:
            if (!isPaused()) advanceShift(dt);
            break;
        // While the closing story's object exists the level waits here for shiftPendingFinish() or
        // onShiftFinishEnd().
        case LevelStage::Over:
            // A story that went away, with nothing of it left running, leaves the decision to the engine.
            if (postShift_.isObjectRef() && !postShift_.asObject() && !tasksRunning()) {
                levelLog(runtime(), "story", "postShift", "ended without a decision");
                enterFinishing();
            }
            break;
        case LevelStage::Finishing:
            // With a delay of 100 and frames of 40 the level completes on the third frame, at 120.
            finishingFor_ += dt;
            if (finishingFor_ >= endLevelDelay_) complete();
            break;
        default:
            break;
    }
}

// Queued tasks count as well as running animations; without a task system nothing runs.
bool Level::tasksRunning() const {
    const TaskSystem* system = TaskSystem::of(runtime());
    return system && (!system->animations().empty() || system->queuedTaskCount() > 0);
}

void Level::shiftStart() {
    // A second call during or after the shift does nothing, so a trigger and a script may both ask
    // for the start.
    if (stage_ >= LevelStage::Shift) return;
    // The steps that come before the shift are played first.
    if (tutorial_ && tutorial_->holdsShift()) {
        // The stage is left as it is, so a later call can still start the shift.
        tutorial_->holdShiftStart();
        return;
    }
    // Triggers changed since start() are picked up here. If spawnNextCustomer() has already fired
    // entries early, the schedule is kept, as a fresh one would fire them again.
    if (schedule_.fired() == 0) schedule_ = TriggerSchedule(get(n::triggers).asTable());
    stage_ = LevelStage::Shift;
    timerActive_ = true;
    elapsedTime_ = 0;
    levelLog(runtime(), "shift", "start");
    if (endless_) levelLog(runtime(), "shift", "wave", "1 at pace 1");
    if (auto* ev = event_.as<Event>()) ev->startEvent();
    core::callIfBound(globalGuiBar(runtime()), n::showHide, {true, true});
    if (tailor_) tailor_->start();
    // The counterpart of the check in afterStory(): together they begin a tutorial either before
    // the shift or with it.
    if (tutorial_ && !tutorial_->beforeShift()) tutorial_->begin();
}

void Level::advanceShift(double dt) {
    if (endless_) {
        advanceEndless(dt);
        return;
    }
    if (timerActive_) {
        elapsedTime_ += dt;
        // Once the shift is closed the clock runs on but no further entries fire. With
        // `timerActive` off, neither moves, though the event below still ticks.
        if (stage_ == LevelStage::Shift) schedule_.advance(dt, [this](const core::TablePtr& entry, double) { fireEntry(entry); });
    }
    tickEvent(dt);
    // A tailor level ends when its last minigame has been played, not by the clock.
    if (tailor_) return;
    // Closing only stops new arrivals; the shift is over when finishWhenEmpty() finds the shop
    // empty for long enough.
    if (stage_ == LevelStage::Shift && elapsedTime_ >= levelDuration_) {
        stage_ = LevelStage::Closed;
        levelLog(runtime(), "shift", "closed");
    }
    finishWhenEmpty(dt);
}

// The endless form of advanceShift(): the run decides which entries are due and when a wave ends,
// and the level only mirrors its clock.
void Level::advanceEndless(double dt) {
    if (timerActive_ && stage_ == LevelStage::Shift) {
        // Counted before this tick's entries fire. That does no harm: a tick that plays entries
        // returns from the run before it looks at this flag, and the new customers are counted on
        // the next one.
        const bool empty = countNonLeavingCustomers() == 0;
        if (endless_->advance(dt, empty, [this](const core::TablePtr& entry, double) { fireEntry(entry); })) {
            levelLog(runtime(), "shift", "wave", std::to_string(endless_->wave()) + " at pace " + core::numberToString(endless_->pace()));
        }
        // Copied, not added up, so the shown time falls back to 0 when a new wave begins.
        elapsedTime_ = endless_->clockUsed();
    }
    tickEvent(dt);
    if (stage_ == LevelStage::Shift && endless_->clockOut()) {
        stage_ = LevelStage::Closed;
        levelLog(runtime(), "shift", "closed", "the endless clock ran out in wave " + std::to_string(endless_->wave()));
    }
    finishWhenEmpty(dt);
}

// The shop has to stay empty for the whole delay. With 4000, an empty spell of 3000 broken by one
// customer counts for nothing, and the full 4000 starts again.
void Level::finishWhenEmpty(double dt) {
    if (stage_ != LevelStage::Closed) return;
    if (countNonLeavingCustomers() > 0) {
        closingFor_ = 0;
        return;
    }
    closingFor_ += dt;
    // A number in the level's own `closeDelay` comes first, then the level value of that name,
    // then 4000.
    Value delay = get(n::closeDelay);
    if (!delay.isNumber()) delay = calcValue(n::closeDelay, Value(4000));
    // Called by name, so a level class that replaces `finishShift` is reached.
    if (closingFor_ >= delay.asNumber(4000)) call(n::finishShift);
}

void Level::fireEntry(const core::TablePtr& entry) {
    const Value type = entry->get(n::trigger);
    // An entry without a type is logged as "?" and still passed on.
    levelLog(runtime(), "trigger", type.isString() ? type.asString() : std::string("?"));
    call(n::fireTrigger, {type, entry});
}

// The event may end itself in either tick, so `ended` is asked again before each further step;
// otherwise an ended event would be ticked or ended twice.
void Level::tickEvent(double dt) {
    auto* ev = event_.as<Event>();
    if (!ev || ev->ended()) return;
    core::callIfBound(ev, n::onTick, {dt});
    if (!ev->ended()) core::callIfBound(ev, n::onEventTick, {dt});
    // Every step decided ends the event, whatever a class's own tick did.
    if (!ev->ended() && ev->decided()) ev->end(false);
}

// An event still open when the shift finishes is ended with whether the level has been won; one
// that ended earlier keeps its outcome.
void Level::endEvent() {
    auto* ev = event_.as<Event>();
    if (!ev || ev->ended()) return;
    ev->end(core::first(call(n::hasWon)).truthy());
}

void Level::finishShift() {
    // Both the closing delay and a `finishShift` trigger can lead here, but the end hooks run
    // once.
    if (stage_ >= LevelStage::Over) return;
    stage_ = LevelStage::Over;
    timerActive_ = false;
    levelLog(runtime(), "shift", "over");
    if (tutorial_) tutorial_->stop();
    // Comes before the end hooks and the closing story, so both find the event decided.
    endEvent();
    hook(n::onLevelEnd);
    postShift_ = core::first(hook(n::createPostShiftAnimation));
    // Without a story object the level finishes at once. The stage is checked again because the
    // hook may itself have moved the level on to finishing.
    if (!postShift_.isObjectRef() && stage_ == LevelStage::Over) call(n::onShiftFinishEnd);
}

void Level::shiftPendingFinish() { enterFinishing(); }
void Level::onShiftFinishEnd() { enterFinishing(); }

void Level::enterFinishing() {
    // Several paths ask for the finish; a later one must not set the delay back to 0.
    if (stage_ >= LevelStage::Finishing) return;
    stage_ = LevelStage::Finishing;
    finishingFor_ = 0;
    postShift_ = {};
}

// Collects the result once the finishing delay has passed. The win is asked by name, so a class
// with its own `hasWon` decides it.
void Level::complete() {
    LevelResult r;
    // The score is kept as a fraction during play and rounded only here: 149.5 is recorded as 150.
    r.score = static_cast<std::int64_t>(std::llround(score_));
    r.won = core::first(call(n::hasWon)).truthy();
    r.diamonds = usesDiamonds();
    r.goals = goals();
    r.customersServed = get(n::customersServed).asNumber(0);
    r.customersLost = get(n::customersLost).asNumber(0);
    if (endless_) r.wavesReached = endless_->wave();
    if (const auto* ev = event_.as<Event>()) {
        r.hasEvent = true;
        r.eventName = ev->displayName();
        r.eventPassed = ev->passed();
        r.eventStepsPassed = ev->eventStepsPassed;
        r.eventSteps = ev->eventSteps;
        // The passed event's own moment at the end of the level, on its bar.
        if (ev->passed()) core::callIfBound(ev->bar, eventNames::onCreateEventPassedEffect);
    }
    // Comes before the result is stored, logged and handed on: `completionState`, which the log
    // line reads, is not filled in by this method.
    recordLevelOutcome(*this, r);
    stage_ = LevelStage::Done;
    result_ = r;
    rawset(n::result, r.toTable());
    levelLog(runtime(), "levelDone", r.won ? "won" : "lost",
             std::to_string(r.score) + (r.diamonds ? " diamonds " : " stars ") + std::to_string(r.completionState));
    core::callIfBound(this, n::onLevelDone, {r.toTable()});
}

// Only the first goal decides, against this level's score alone; a level without one counts as
// won.
bool Level::hasWon() {
    const std::array<double, 5> g = goals();
    return g[0] <= 0 || score_ >= g[0];
}

void Level::layoutLevel() {
    const NodeWorld& world = runtime().service<NodeWorld>();
    core::callIfBound(globalGuiBar(runtime()), n::onLayoutLevelScale, {world.unitWidth(), world.unitHeight(), 1.0, false});
}

// Pauses are counted: two calls of `incPaused` need two of these before the level runs. A surplus
// call leaves the count at 0, so it cannot cancel a later pause.
void Level::decPaused() { paused_ = std::max(0, paused_ - 1); }

// Fires the next entry now and gives the waiting time that was skipped. During the shift the clock
// jumps by the same amount, keeping it in step with the schedule: an entry due in 5000 moves
// `elapsedTime` on by 5000. Gives 0 when nothing is left or the shift has closed.
double Level::spawnNextCustomer() {
    if (stage_ > LevelStage::Shift || schedule_.done()) return 0;
    const double skipped = schedule_.fireNext([this](const core::TablePtr& entry, double) { fireEntry(entry); });
    if (stage_ == LevelStage::Shift) elapsedTime_ += skipped;
    return skipped;
}

bool Level::hasNextCustomer() const { return stage_ <= LevelStage::Shift && !schedule_.done(); }

// Customers on their way out do not count, so they hold up neither the closing of a shift nor the
// next endless wave. Both the game and the system layer are searched.
int Level::countNonLeavingCustomers() const {
    int count = 0;
    for (const GameNode* root : {&gameLayer(), &systemLayer()}) {
        root->forEachInTree([&count](const GameNode& node) {
            if (live(node) && node.derivesFrom(n::Customer) && !node.get(n::isLeaving).truthy()) ++count;
        });
    }
    return count;
}

// --- hooks ---

void Level::broadcast(const core::Str& hookName) {
    // The targets are gathered before any hook runs, since a hook may add or remove nodes and
    // disturb the walk. References turn empty for nodes destroyed meanwhile, which are then
    // skipped; nodes added meanwhile are not called.
    std::vector<core::ObjectRef> targets;
    // One walk with a stack: getNext looks for each node among its siblings.
    gameLayer().forEachInTree([&](GameNode& node) {
        if (&node != this && live(node) && core::respondsTo(node, hookName)) targets.push_back(node.ref());
    });
    for (const core::ObjectRef& ref : targets) {
        if (core::Object* o = ref.get()) o->call(hookName);
    }
}

void Level::onLevelInitialized() {
    broadcast(n::onLevelInitialized);
    // The level's own `onInitialized` follows once the objects have had theirs.
    call(n::onInitialized);
}

void Level::onProductsInitialized() {
    GameNode& root = gameLayer();
    // Unlike broadcast(), this calls each node during the walk, looking up the next one only after
    // the hook has returned.
    for (GameNode* node = &root; node; node = node->getNext(&root)) {
        if (node != this && live(*node) && core::respondsTo(*node, n::onProductsInitialized)) node->call(n::onProductsInitialized);
    }
}

void Level::onLevelStart() { broadcast(n::onLevelStart); }
void Level::onLevelEnd() { broadcast(n::onLevelEnd); }

// The last stop of a trigger, with the level's built-in types. A type it does not know, or one
// that is no string, passes without effect, and the answer is empty in each case.
Value Level::handleTrigger(const Values& args) {
    const Value type = core::arg(args, 0);
    const core::TablePtr entry = core::arg(args, 1).asTable();
    if (!type.isString()) return {};
    const core::Str& t = type.asStr();
    if (t == n::spawn) {
        if (entry) {
            const Value group = core::first(call(n::spawnCustomerGroup, {entry}));
            // The group may come from a replaced `spawnCustomerGroup`, so the hook is called only
            // if the result has it.
            core::callIfBound(group, n::onInitialized);
        }
    } else if (t == n::call) {
        if (entry && core::isCallable(entry->get(n::func))) runtime().call(entry->get(n::func), {entry, this});
    } else if (t == n::startShift) {
        call(n::shiftStart);
    } else if (t == n::finishShift) {
        call(n::finishShift);
    }
    return {};
}

Value Level::fireTrigger(const Values& args) {
    // Handlers are offered a type and a table whatever was passed: a bare `startShift` becomes
    // `startShift` with an empty table. They can then read entry keys without a check.
    Values offered = args;
    if (offered.empty()) offered.emplace_back();
    if (offered.size() < 2) offered.emplace_back();
    if (!offered[1].isTable()) offered[1] = core::Table::make();
    Value answer;
    // The event is asked first and the task system second; a truthy answer from either stops the
    // trigger, so an event can take over a spawn from the level.
    if (core::Object* ev = event_.asObject(); core::respondsTo(ev, n::handleTrigger)) {
        answer = core::first(ev->call(n::handleTrigger, offered));
        if (answer.truthy()) return answer;
    }
    if (TaskSystem* system = TaskSystem::of(runtime())) {
        answer = core::first(system->call(n::handleTrigger, offered));
        if (answer.truthy()) return answer;
    }
    return core::first(call(n::handleTrigger, offered));
}

// --- values ---

Value Level::resolveDifficulty(const Value& v) {
    if (!v.isTable()) return v;
    // A class with its own rule for difficulty decides; the loop below is only the fallback.
    if (std::optional<core::Values> r = core::callIfBound(this, n::getDifficultyValue, {v})) return core::first(*r);
    Value at = v;
    // Takes the first item at each depth: {{3, 4}, 5} gives {3, 4} and then 3. The limit of 8 ends
    // the loop even for a table that contains itself.
    for (int depth = 0; at.isTable() && depth < 8; ++depth) at = at.asTable()->get(1);
    return at;
}

Value Level::calcValue(const core::Str& key, const Value& fallback) {
    const core::TablePtr values = get(n::values).asTable();
    const Value v = values ? resolveDifficulty(values->get(key)) : Value();
    // Anything but a number, including a table left over from the loop above, gives the fallback.
    return v.isNumber() ? v : fallback;
}

// For values that must exist: a missing one raises an assertion and gives 0. Others are rounded to
// the nearest whole number, so 2.6 becomes 3.
std::int64_t Level::calcValueI(const core::Str& key) {
    const Value v = calcValue(key, Value());
    if (!v.isNumber()) {
        runtime().assertion(false, "Level value not found: '" + key.str() + "'");
        return 0;
    }
    return static_cast<std::int64_t>(std::llround(v.asNumber()));
}

// --- look-ups ---

GameNode* Level::getObject(const core::Str& name) const {
    // The layers are searched in this order, and a node about to be removed does not hide a live
    // one of the same name in a later layer.
    for (GameNode* root : {&gameLayer(), &systemLayer(), &topLayer()}) {
        if (GameNode* found = root->getChild(name); found && live(*found)) return found;
    }
    return nullptr;
}

const Level::NodeIndex& Level::nodeIndex() const {
    const std::uint64_t version = runtime().service<NodeWorld>().treeVersion();
    // The lists are reused until the tree's version changes. They hold plain pointers, so code
    // that changes the tree has to move the version on.
    if (index_.built && index_.version == version) return index_;
    index_.objects.clear();
    index_.stations.clear();
    index_.system.clear();
    // A node taken out of the tree leaves its parent's children, so below the layer only the
    // layer itself can read as deleted: `live` is the node's own flag and the layer's state.
    const bool layerDeleted = gameLayer().isDeleted();
    gameLayer().forEachInTree([this, layerDeleted](GameNode& node) {
        if (node.obsolete() || layerDeleted) return;
        if (core::objectCast<LevelObject>(&node)) index_.objects.push_back(&node);
        if (node.derivesFrom(n::Station)) index_.stations.push_back(&node);
    });
    GameNode& system = systemLayer();
    system.forEachInTree([this, &system](GameNode& node) {
        // Takes in obsolete nodes too, unlike the two lists above, so a reader that minds has to
        // test for them.
        if (&node != &system) index_.system.push_back(&node);
    });
    index_.version = version;
    index_.built = true;
    return index_;
}

namespace {

// Builds a new table per call, so a script may change the list it gets without touching the index.
core::TablePtr tableOf(const std::vector<GameNode*>& nodes) {
    core::TablePtr out = core::Table::make();
    out->reserve(nodes.size(), 0);
    for (GameNode* node : nodes) out->append(node);
    return out;
}

}  // namespace

core::TablePtr Level::getObjects() const { return tableOf(nodeIndex().objects); }

core::TablePtr Level::getStations() const { return tableOf(nodeIndex().stations); }

core::TablePtr Level::getCharacters() const {
    core::TablePtr out = collect(gameLayer(), [](const GameNode& node) { return node.derivesFrom(n::Character); });
    core::append_table(out, collect(systemLayer(), [](const GameNode& node) { return node.derivesFrom(n::Character); }));
    return out;
}

// Compares the class name itself, so derived classes are left out, and searches all layers.
core::TablePtr Level::getObjectsByExactType(const core::Str& className) const {
    return collect(*this, [&](const GameNode& node) { return &node != this && node.className() == className; });
}

GameNode& Level::add(const core::TablePtr& setup) {
    if (!setup) throw core::Error("level:add needs a setup table");
    core::TablePtr s = setup;
    if (!s->get(n::class_).isString()) {
        // The default class goes into a copy, leaving the caller's table unchanged.
        s = core::copy(setup);
        s->set(n::class_, n::MirtCharacter);
    }
    GameNode& node = gameLayer().newChild(s);
    // By now the node is in the layer, so its hook can already use the level around it.
    core::callIfBound(&node, n::onCreated);
    return node;
}

// --- characters ---

Character* Level::hero() const { return hero_.as<Character>(); }
Value Level::heroValue() const { return Value(hero_); }

void Level::setHero(Character* c) {
    hero_ = c ? c->ref() : core::ObjectRef();
    runtime().setGlobal(n::hero, c ? Value(c) : Value());
    for (const core::ObjectRef& t : trays_) {
        // Only default trays without an owner go to the new hero; a tray that has an owner keeps
        // it.
        if (auto* tray = t.as<Tray>(); tray && tray->isDefaultTray && !tray->owner()) tray->setOwner(c);
    }
}

void Level::selectObject(const Value& object) {
    // The old object's flag is cleared first, unless the same object is selected again. A value
    // that is no object just clears the selection.
    if (core::Object* before = selected_.asObject(); before && before != object.asObject()) before->set(n::selected, false);
    selected_ = object.asObject() ? Value(object.asObjectRef()) : Value();
    if (core::Object* now = selected_.asObject()) now->set(n::selected, true);
}

// --- trays ---

Tray* Level::getTray(const Value& actor) const {
    core::Object* who = actor.asObject();
    if (!who) return nullptr;
    for (const core::ObjectRef& t : trays_) {
        if (auto* tray = t.as<Tray>(); tray && tray->owner() == who) return tray;
    }
    return nullptr;
}

Tray* Level::getDefaultTray() const {
    for (const core::ObjectRef& t : trays_) {
        if (auto* tray = t.as<Tray>(); tray && tray->isDefaultTray) return tray;
    }
    return nullptr;
}

void Level::addTray(Tray& tray) {
    for (const core::ObjectRef& t : trays_) {
        if (t.get() == &tray) return;
    }
    trays_.push_back(tray.ref());
    // Together with setHero() this works in either order: a tray added before there is a hero
    // stays without an owner until one is set.
    if (tray.isDefaultTray && !tray.owner()) tray.setOwner(hero());
}

// --- scoring ---

double Level::addScore(double points, const Value& x, const Value& y) {
    // The multiplied amount is what counts and is returned: 10 points at a multiplier of 1.5 give
    // 15.
    const double gained = points * scoreMultiplier_;
    score_ += gained;
    levelLog(runtime(), "score", core::numberToString(gained), core::numberToString(score_));
    // A gain without a place, or of 0, shows no floater.
    if (x.isNumber() && y.isNumber() && gained != 0) createScoreFloater(gained, x, y);
    return gained;
}

void Level::createScoreFloater(double points, const Value& x, const Value& y) {
    FloaterManager::of(runtime()).addFloater(core::Table::of({{n::type, n::score}, {n::points, points}, {n::x, x}, {n::y, y}}));
}

double Level::createScoreFloaterFor(const core::TablePtr& desc) {
    if (!desc) return 0;
    // No place is passed, as addScore() would otherwise show a second floater. The description's
    // copy then gets the points actually gained, after the multiplier.
    const double gained = addScore(desc->get(n::score).asNumber(0), Value(), Value());
    core::TablePtr floater = core::copy(desc);
    floater->set(n::type, n::score);
    floater->set(n::points, gained);
    FloaterManager::of(runtime()).addFloater(floater);
    return gained;
}

void Level::createBonusFloater(const Value& what, const Value& x, const Value& y) {
    FloaterManager::of(runtime()).addFloater(core::Table::of({{n::type, n::bonus}, {n::text, what}, {n::x, x}, {n::y, y}}));
    // A bonus that carries points (a minigame's quick bonus) is earned as it shows.
    if (const core::TablePtr bonus = what.asTable(); bonus && bonus->get(n::score).isNumber()) addScore(bonus->get(n::score).asNumber(), Value(), Value());
}

// Takes a full setup, which is copied, or a bare text id; the type is set to text either way.
void Level::createTextFloater(const Value& desc) {
    core::TablePtr setup = desc.isTable() ? core::copy(desc.asTable()) : core::Table::of({{n::textId, desc}});
    setup->set(n::type, n::text);
    FloaterManager::of(runtime()).addFloater(setup);
}

void Level::incCleanChain(const Value& station) {
    ++cleanChain_;
    // The first clean earns the base and each further one an extra step: with a base of 10 and a
    // step of 5, the third gives 10 + 2 * 5 = 20, before the multiplier.
    const double bonus = calcValue(n::cleanBonus, Value(0)).asNumber() + (cleanChain_ - 1) * calcValue(n::cleanBonusComboAdd, Value(0)).asNumber();
    Value x;
    Value y;
    // A station that is no node leaves the place empty, so the points count without a floater.
    if (auto* node = station.as<GameNode>()) {
        x = Value(node->x());
        y = Value(node->y());
    }
    addScore(bonus, x, y);
}

void Level::resetCleanChain() {
    // A chain of one is no chain to report.
    if (cleanChain_ > 1) levelLog(runtime(), "score", "cleanChainEnds", std::to_string(cleanChain_));
    cleanChain_ = 0;
}

// Goals are measured against the earlier total plus this score. With 300 before, 250 now and goals
// of 200, 500 and 900, the sum of 550 reaches 2. A higher state reached before is kept, so a poor
// replay loses nothing.
int Level::calcCompletionState() const {
    const double cumulative = previousCumulative_ + score_;
    int reached = 0;
    for (double goal : goals()) {
        if (goal > 0 && cumulative >= goal) ++reached;
    }
    return std::max(reached, previousCompletion_);
}

core::Object* Level::adoptEvent(std::unique_ptr<core::Object> ev) {
    // The level owns the event through this pointer, while `event_` and the global only refer to
    // it. Adopting another event destroys the one before.
    eventOwned_ = std::move(ev);
    event_ = Value(eventOwned_.get());
    runtime().setGlobal(n::event, event_);
    return eventOwned_.get();
}

void Level::eventTrigger(const core::Str& type, const Value& value) { EventManager::of(runtime()).eventTrigger(type, value); }

void Level::setMusicAndMood(const core::TablePtr& options) {
    // Music left out keeps playing as it was, but a mood left out is cleared, so callers have to
    // name the mood each time.
    const Value music = options && options->get(n::music).isString() ? options->get(n::music) : music_;
    const Value mood = options ? options->get(n::mood) : Value();
    music_ = music;
    musicMood_ = mood;
    runtime().service<Music>().setMusicAndMood(music.isString() ? music.asString() : std::string(), mood.isString() ? mood.asString() : std::string(),
                                               options && options->get(n::quickFade).truthy());
}

Value Level::spawnEngineGroup(const Value& entry) {
    const core::TablePtr t = entry.asTable();
    // Raises an error that shows the bad value, instead of quietly spawning nobody.
    if (!t) throw core::Error("spawnCustomerGroup needs a spawn entry, got " + entry.describe());
    return customerSim::spawnGroup(*this, t);
}

// --- binding ---

namespace {

// Data gives a floater as points and a place, or as a description that earns its `score`.
Values createScoreFloaterFromData(Level& level, const Values& args) {
    if (const core::TablePtr desc = core::arg(args, 0).asTable()) return {level.createScoreFloaterFor(desc)};
    // This form only shows the number; the score is not changed, whereas the description form
    // above adds to it.
    level.createScoreFloater(core::arg(args, 0).asNumber(0), core::arg(args, 1), core::arg(args, 2));
    return {};
}

// The trigger protocol hands on whatever data passed along with a trigger.
Values handleTriggerFromData(Level& level, const Values& args) { return {level.handleTrigger(args)}; }
Values fireTriggerFromData(Level& level, const Values& args) { return {level.fireTrigger(args)}; }

}  // namespace

// Gives scripts the level's state and steps. Names that the level calls on itself, such as
// `hasWon`, `finishShift` and `fireTrigger`, have to stay bound here, or those calls would not
// find the engine's own versions.
void Level::bind(core::ClassBuilder<Level>& b) {
    using T = Level;
    b.getter<&T::layerValue<0>>("gameLayer");
    b.getter<&T::layerValue<1>>("topLayer");
    b.getter<&T::layerValue<2>>("guiLayer");
    b.getter<&T::layerValue<3>>("fadeLayer");
    b.getter<&T::layerValue<4>>("systemLayer");
    b.field<&T::isGamePlayLevel_>("isGamePlayLevel");
    b.field<&T::inTutorial_>("inTutorial");
    b.field<&T::timerActive_>("timerActive");
    b.field<&T::scoreMultiplier_>("scoreMultiplier");
    b.field<&T::score_>("score");
    b.field<&T::elapsedTime_>("elapsedTime");
    b.field<&T::levelDuration_>("levelDuration");
    b.field<&T::storyFadeAlpha_>("storyFadeAlpha");
    b.field<&T::endLevelDelay_>("endLevelDelay");
    b.field<&T::validPosition_>("validPosition");
    b.field<&T::miceFound_>("miceFound");
    b.field<&T::music_>("music");
    b.field<&T::musicMood_>("musicMood");
    b.method<&T::setMusicAndMood>("setMusicAndMood");
    b.field<&T::event_>("event");
    b.field<&T::cleanChain_>("cleanChain");
    b.getter<&T::isPlaying>("isPlaying");
    b.getter<&T::isPaused>("isPaused");
    b.getter<&T::getGameplayStage>("levelStage");
    b.getter<&T::isShiftClosed>("isShiftClosed");
    b.getter<&T::hasShiftFinished>("hasShiftFinished");
    b.getter<&T::needsToAddLevelTime>("needsToAddLevelTime");
    b.getter<&T::isEndlessLevel>("isEndlessLevel");
    b.getter<&T::selectedObject>("selectedObject");
    b.getter<&T::levelInfo>("levelInfo");
    b.getter<&T::levelSpec>("levelSpec");
    b.getter<&T::locationName>("locationName");

    b.method<&T::preInitializeLevel>("preInitializeLevel");
    b.method<&T::initializeLevel>("initializeLevel");
    b.method<&T::onLevelInitialized>("onLevelInitialized");
    b.method<&T::onProductsInitialized>("onProductsInitialized");
    b.method<&T::onLevelStart>("onLevelStart");
    b.method<&T::onLevelEnd>("onLevelEnd");
    b.method<&T::createPostShiftAnimation>("createPostShiftAnimation");
    b.method<&T::onInitialized>("onInitialized");
    b.rawMethod<&handleTriggerFromData>("handleTrigger");
    b.rawMethod<&fireTriggerFromData>("fireTrigger");
    b.method<&T::onMinigameStarted>("onMinigameStarted");
    b.method<&T::shiftStart>("shiftStart");
    b.method<&T::finishShift>("finishShift");
    b.method<&T::shiftPendingFinish>("shiftPendingFinish");
    b.method<&T::onShiftFinishEnd>("onShiftFinishEnd");
    b.method<&T::hasWon>("hasWon");
    b.method<&T::incPaused>("incPaused");
    b.method<&T::decPaused>("decPaused");
    b.method<&T::getGameplayStage>("getGameplayStage");
    // The engine's own group from a spawn entry; the game's level class replaces it.
    b.method<&T::spawnEngineGroup>("spawnCustomerGroup");
    b.method<&T::spawnNextCustomer>("spawnNextCustomer");
    b.method<&T::hasNextCustomer>("hasNextCustomer");
    b.method<&T::countNonLeavingCustomers>("countNonLeavingCustomers");
    b.method<&T::calcValue>("calcValue");
    b.method<&T::calcValueI>("calcValueI");
    b.method<&T::getObject>("getObject");
    b.method<&T::getObjects>("getObjects");
    b.method<&T::getStations>("getStations");
    b.method<&T::getCharacters>("getCharacters");
    b.method<&T::getObjectsByExactType>("getObjectsByExactType");
    b.method<&T::addFromData>("add");
    b.method<&T::getTray>("getTray");
    b.method<&T::getDefaultTray>("getDefaultTray");
    b.method<&T::addTray>("addTray");
    b.method<&T::selectObject>("selectObject");
    b.method<&T::addScore>("addScore");
    b.rawMethod<&createScoreFloaterFromData>("createScoreFloater");
    b.method<&T::createBonusFloater>("createBonusFloater");
    b.method<&T::createTextFloater>("createTextFloater");
    b.method<&T::incCleanChain>("incCleanChain");
    b.method<&T::calcCompletionState>("calcCompletionState");
    b.method<&T::layoutLevel>("layoutLevel");
}

}  // namespace atelier::host
