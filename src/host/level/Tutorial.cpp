/*
 * Runs a tutorial as a state machine over a list of steps. `proceed` opens steps until one stays
 * open, and `closeStep` shuts that one and goes on, whether an operation returned, a happening
 * came, a hint was acted on or a script asked for it. Hints live in one list shared by the steps
 * and the input hooks: `interceptClick` is asked before a click, `clickHeard` is told after it,
 * and both can lead to `hintActed`. Functions called from here may call back in, so several
 * methods change their state before calling out and check it again afterwards. A run ends through
 * `finish` or `stop`, which share `leave`.
 */
#include "host/level/Tutorial.hpp"

#include <algorithm>
#include <memory>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "core/valueHelpers.hpp"
#include "host/customers/Customer.hpp"
#include "host/content/ContentError.hpp"
#include "host/content/dataText.hpp"
#include "host/customers/CustomerGroup.hpp"
#include "host/level/Level.hpp"
#include "host/level/LevelHints.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/profile/Player.hpp"
#include "host/profile/TutorialManager.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

namespace {

// A condition may stand in another's place; deeper than this is a loop in the data.
constexpr int kMaxConditionDepth = 8;

// The happenings a "waitFor" step can wait for.
const core::Str* const kEvents[] = {&n::onTutorialCustomerOrdering, &n::onHeroWorkFinish, &n::onTutorialCustomerWantsToPaying,
                                    &n::onMinigameStarted};

Player* playerOf(const core::Runtime& rt) { return rt.global(n::player).as<Player>(); }

std::string text(core::Runtime& rt, const Value& v) { return v.isString() ? v.asString() : logName(rt, v); }

// The step as the log shows it: its kind, what it calls or waits for, and the arguments a
// reader needs to tell one step from the next.
std::string describe(core::Runtime& rt, const core::TablePtr& step) {
    const Value type = step->get(n::type);
    const Value func = step->get(n::func);
    std::string out = text(rt, type);
    out += " " + (core::isCallable(func) ? std::string("function") : text(rt, func));
    for (const core::Str* key : {&n::target, &n::field, &n::value, &n::textId, &n::name, &n::arrowId}) {
        const Value v = step->get(*key);
        if (!v.isNil()) out += " " + key->str() + "=" + text(rt, v);
    }
    if (const core::TablePtr spec = step->get(n::customer).asTable()) out += " behaviourID=" + text(rt, spec->get(n::behaviourID));
    if (step->get(n::isInputActive).truthy()) out += " (input active)";
    return out;
}

}  // namespace

Tutorial::Tutorial(Level& level)
    : level_(level),
      id_(level.get(n::tutorialId)),
      steps_(level.get(n::tutorialSteps).asTable()),
      beforeShift_(level.get(n::tutorialBeforeShiftStart).truthy()) {
    // With an empty list in place of a missing one, `steps_` can be used unchecked; such a run
    // finishes as soon as it begins.
    if (!steps_) steps_ = core::Table::make();
}

Tutorial::~Tutorial() = default;

bool Tutorial::due(Level& level) {
    const core::TablePtr steps = level.get(n::tutorialSteps).asTable();
    if (!steps || steps->length() == 0) return false;
    if (level.get(n::repeatableTutorial).truthy()) return true;
    const Player* player = playerOf(level.runtime());
    // Without a player there is no record of what has been seen, so the tutorial runs.
    return !player || !player->tutorialManager().hasSeenTutorial(level.get(n::tutorialId));
}

void Tutorial::log(std::string_view name, const std::string& detail) const { levelLog(level_.runtime(), "tutorial", name, detail); }

// --- the run ---

void Tutorial::begin() {
    // An object serves for one run: once over, it cannot begin again.
    if (running_ || over_) return;
    running_ = true;
    level_.set(n::inTutorial, true);
    log("begins", text(level_.runtime(), id_) + ": " + std::to_string(steps_->length()) + " steps, " +
                      (beforeShift_ ? "before the shift" : "during the shift"));
    // What the steps point at in the HUD must be in view before the shift brings it in.
    if (beforeShift_) core::callIfBound(level_.runtime().global(n::guiBar), n::showHide, {true, true});
    proceed();
}

void Tutorial::proceed() {
    // A step that closes while it is being started finds `proceeding_` set, so `closeStep` does
    // not call back in here and the loop below takes the next step. The stack stays flat however
    // many steps close at once. A step closed later, by a click or a happening, finds the flag
    // clear and starts the loop anew.
    if (proceeding_) return;
    proceeding_ = true;
    while (running_ && !open_) {
        // Places count from 1, so a list of three steps finishes when `next_` reaches 4.
        if (next_ > steps_->length()) {
            finish();
            break;
        }
        number_ = next_++;
        startStep(steps_->get(static_cast<std::int64_t>(number_)).asTable());
    }
    proceeding_ = false;
}

void Tutorial::startStep(const core::TablePtr& given) {
    core::Runtime& rt = level_.runtime();
    int depth = 0;
    // Opened before anything is called, so that an operation which ends its own step has an open
    // step to close.
    open_ = true;
    waitingFor_ = Value();
    std::string shown;
    core::TablePtr step = given;
    // A condition runs one of its two steps as itself.
    while (step && step->get(n::type) == Value(n::condition) && depth < kMaxConditionDepth) {
        const Value predicate = step->get(n::func);
        // A predicate the level does not know raises the assertion and then counts as false, so
        // the `onFalse` branch runs.
        bool holds = false;
        if (predicate.isString() && core::respondsTo(level_, predicate.asStr())) {
            holds = core::first(level_.call(predicate.asStr())).truthy();
        } else {
            rt.assertion(false, "Tutorial condition not found: '" + text(rt, predicate) + "'");
        }
        shown += "condition " + text(rt, predicate) + (holds ? " holds: " : " fails: ");
        step = step->get(holds ? n::onTrue : n::onFalse).asTable();
        ++depth;
    }
    // Hints and callbacks are matched by step table, so this must be the chosen branch and not the
    // condition around it.
    current_ = step ? step : given;
    if (!step) {
        log("stepStarts", std::to_string(number_) + ": " + shown + "nothing");
        // A condition whose chosen branch is absent is allowed and simply closes; only a list
        // entry that is no table is reported.
        if (!given) rt.assertion(false, "Tutorial step " + std::to_string(number_) + " of '" + text(rt, id_) + "' is not a table");
        closeStep();
        return;
    }
    log("stepStarts", std::to_string(number_) + ": " + shown + describe(rt, step));
    const Value type = step->get(n::type);
    if (type == Value(n::call)) {
        runCall(step);
    } else if (type == Value(n::waitFor) && step->get(n::func).isString()) {
        // The step stays open with nothing more to do, which ends the loop in `proceed` until
        // `happened` is given this name.
        waitingFor_ = step->get(n::func);
    } else {
        // A ninth condition in a chain also lands here, as only eight are resolved above, and
        // closing it keeps the tutorial moving.
        rt.assertion(false, "Tutorial step " + std::to_string(number_) + " of '" + text(rt, id_) + "' has no known type: " + text(rt, type));
        closeStep();
    }
}

void Tutorial::runCall(const core::TablePtr& step) {
    core::Runtime& rt = level_.runtime();
    const Value func = step->get(n::func);
    // `showHint` compares its step with this to tell whether a hint belongs to the running step.
    invoking_ = step;
    if (func.isString() && core::respondsTo(level_, func.asStr())) {
        level_.call(func.asStr(), {step});
        invoking_ = nullptr;
        // An operation that showed a hint for this step leaves it to the player; the others are done.
        const bool waits = std::any_of(hints_.begin(), hints_.end(), [&](const Hint& h) { return h.endsStep && h.step == step; });
        // The operation may have ended the step or stopped the run itself, so both the flag and
        // the table are checked before closing.
        if (open_ && current_ == step && !waits) closeStep();
        return;
    }
    if (core::isCallable(func)) {
        // A function of the level's module ends its step itself, now or later.
        rt.call(func, {step});
        // Hints the function shows during the call belong to the step. Those it shows later, with
        // this cleared, do not end the step when they are acted on.
        invoking_ = nullptr;
        return;
    }
    invoking_ = nullptr;
    rt.assertion(false, "Tutorial operation not found: '" + text(rt, func) + "'");
    closeStep();
}

void Tutorial::endStep() {
    if (running_) closeStep();
}

void Tutorial::closeStep() {
    if (!open_) return;
    open_ = false;
    log("stepEnds", std::to_string(number_));
    // Kept because `current_` is cleared now, while the loop below still needs the table to find
    // the step's hints.
    const core::TablePtr ended = current_;
    current_ = nullptr;
    waitingFor_ = Value();
    // What the step showed for itself goes with it.
    for (std::size_t i = hints_.size(); i-- > 0;) {
        // The walk runs from the back so that erasing does not shift the places still to visit.
        // Manual hints and hints shown by callbacks lack `endsStep` and stay.
        if (hints_[i].endsStep && hints_[i].step == ended) {
            withdraw(hints_[i]);
            hints_.erase(hints_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!proceeding_) proceed();
}

void Tutorial::finish() {
    // Comes first because it clears `running_`: by the time the held shift is started below,
    // `holdsShift` is false and the start is not held again.
    leave();
    if (Player* player = playerOf(level_.runtime())) {
        player->tutorialManager().addSeenTutorial(id_);
        player->saveToDisk();
    }
    log("ends", text(level_.runtime(), id_) + " seen");
    if (shiftHeld_) {
        shiftHeld_ = false;
        level_.call(n::shiftStart);
    }
}

// Unlike `finish`, this neither records the tutorial nor starts a held shift. If a step's
// operation leads here, the cleared `running_` also ends the loop in `proceed`.
void Tutorial::stop() {
    if (!running_) return;
    open_ = false;
    leave();
    log("stopped", text(level_.runtime(), id_) + ": the shift ended at step " + std::to_string(number_));
}

void Tutorial::leave() {
    running_ = false;
    over_ = true;
    for (Hint& h : hints_) withdraw(h);
    hints_.clear();
    for (const Value& a : arrows_) LevelHints::of(level_.runtime()).removeArrow(a);
    arrows_.clear();
    level_.set(n::inTutorial, false);
}

// --- happenings ---

void Tutorial::happened(const core::Str& event) {
    // A happening that comes while no step waits for it is dropped, not kept for a later step.
    if (!running_ || !open_ || waitingFor_ != Value(event)) return;
    // Cleared before the callback, so the same happening raised from inside it does not run the
    // callback twice.
    waitingFor_ = Value();
    const core::TablePtr step = current_;
    const Value callback = step ? step->get(n::callback) : Value();
    if (core::isCallable(callback)) level_.runtime().call(callback, {step});
    // The callback may have ended the step, which opens the next one right away. Comparing the
    // tables keeps that new step from being closed in its place.
    if (open_ && current_ == step) closeStep();
}

void Tutorial::onCustomerOrders(const Customer& c) {
    if (!group_.get() || c.group() != group_.get()) return;
    // Noted even when no step waits for the order, so a later step can still ask whether it was
    // made.
    customerOrdered_ = true;
    happened(n::onTutorialCustomerOrdering);
}

void Tutorial::onCustomerWantsToPay(const Customer& c) {
    if (group_.get() && c.group() == group_.get()) happened(n::onTutorialCustomerWantsToPaying);
}

void Tutorial::onWorkFinish(const core::Object* worker) {
    if (worker && worker == level_.hero()) happened(n::onHeroWorkFinish);
}

void Tutorial::onMinigameStarted(const Value& minigame) {
    if (!running_) return;
    // Stored before the happening is passed on, so a waiting step's callback already finds the new
    // dialog through `minigame`.
    if (core::Object* o = minigame.asObject()) minigame_ = o->ref();
    happened(n::onMinigameStarted);
}

// --- the tutorial customer ---

void Tutorial::spawnCustomer(const core::TablePtr& spec) {
    core::Runtime& rt = level_.runtime();
    if (!spec) {
        rt.assertion(false, "spawnTutorialCustomer needs a customer group spec in `customer`");
        return;
    }
    const Value group = core::first(level_.call(n::spawnCustomerGroup, {spec}));
    core::callIfBound(group, n::onInitialized);
    core::Object* g = group.asObject();
    // A spawn that gives no object empties the reference, and from then on no customer counts as
    // the tutorial's.
    group_ = g ? g->ref() : core::ObjectRef();
    customerOrdered_ = false;
}

Customer* Tutorial::customer() const {
    const auto* g = group_.as<CustomerGroup>();
    return g ? g->main() : nullptr;
}

GameNode* Tutorial::minigame() const { return minigame_.as<GameNode>(); }

// --- hints ---

void Tutorial::showHint(Shape shape, const core::TablePtr& step, GameNode* target) {
    core::Runtime& rt = level_.runtime();
    Hint h;
    h.shape = shape;
    h.target = target ? target->ref() : core::ObjectRef();
    h.step = step;
    // Only a hint made with the running operation's own step table ends that step. One made from a
    // callback, or with another table, leaves the step open.
    h.endsStep = open_ && step && step == invoking_;
    h.inputActive = step && step->get(n::isInputActive).truthy();
    // The callback has to be in the description before the hint exists, but the index is known
    // only once it is created. Both share this cell, which is filled in after creation.
    const auto index = std::make_shared<std::size_t>(0);
    const core::ObjectRef lv = level_.ref();
    const Value acted(core::makeFunction(n::callback, [lv, index](const Values&) -> Values {
        if (auto* level = lv.as<Level>(); level && level->tutorial()) level->tutorial()->hintActed(*index);
        return {};
    }));
    const core::TablePtr desc = core::Table::of({{n::callback, acted}});
    for (const core::Str* key : {&n::textId, &n::tipType, &n::offset}) {
        if (step) desc->set(*key, step->get(*key));
    }
    if (target) desc->set(n::target, target);
    LevelHints& hints = LevelHints::of(rt);
    h.index = shape == Shape::GotIt ? hints.createGotItHint(desc) : hints.createSpriteHint(desc);
    *index = h.index;
    // Done before the hint moves into the list, which works because the click function keeps the
    // hint's index and not its address.
    if (shape == Shape::Target) arm(h);
    hints_.push_back(std::move(h));
}

void Tutorial::showManualHint(const core::TablePtr& step) {
    const core::TablePtr desc = core::Table::make();
    for (const core::Str* key : {&n::name, &n::textId, &n::offset}) desc->set(*key, step->get(*key));
    Hint h;
    h.shape = Shape::Manual;
    h.index = LevelHints::of(level_.runtime()).createSpriteHint(desc);
    h.step = step;
    // A manual hint never holds clicks back and ends no step; it stays until it is removed by name
    // or the run is over.
    h.inputActive = true;
    h.name = step->get(n::name);
    hints_.push_back(std::move(h));
}

void Tutorial::removeManualHint(const Value& name) {
    // Goes through the whole list, so several manual hints under one name are all removed.
    for (std::size_t i = hints_.size(); i-- > 0;) {
        if (hints_[i].shape == Shape::Manual && hints_[i].name == name) {
            withdraw(hints_[i]);
            hints_.erase(hints_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Tutorial::showArrow(const Value& arrowId, GameNode* target) {
    LevelHints::of(level_.runtime()).createArrow(arrowId, target ? Value(target) : Value());
    // Remembered so that `leave` can take the arrow down at the end of the run.
    arrows_.push_back(arrowId);
}

const Tutorial::Hint* Tutorial::pointingHint() const {
    for (auto it = hints_.rbegin(); it != hints_.rend(); ++it) {
        if (it->shape != Shape::Manual) return &*it;
    }
    return nullptr;
}

bool Tutorial::onTarget(const Hint& hint, const GameNode& node) const {
    const auto* t = hint.target.as<GameNode>();
    // The click reaches the node under the pointer that takes clicks: the target, a part of it,
    // or what it is a part of (the button around an image).
    return t && (&node == t || t->isAncestorOf(node) || node.isAncestorOf(*t));
}

bool Tutorial::interceptClick(GameNode* node) {
    if (!running_) return false;
    if (node) {
        // The latest hint pointing at the node decides. If its step has no callback, the click is
        // let through and `clickHeard` acts on the hint once it has been delivered.
        for (auto it = hints_.rbegin(); it != hints_.rend(); ++it) {
            if (it->shape == Shape::Manual || !onTarget(*it, *node)) continue;
            // A hint with a callback acts in place of the click.
            if (!core::isCallable(it->step ? it->step->get(n::callback) : Value())) return false;
            // This erases the hint from the list being walked, so the iterator must not be used
            // again and the method returns at once.
            hintActed(it->index);
            return true;
        }
    }
    // Only the running step's own hint holds the player to it; one a callback showed points
    // the way while a wait goes on.
    const auto holding = std::find_if(hints_.begin(), hints_.end(), [&](const Hint& h) { return h.endsStep && !h.inputActive && h.step == current_; });
    if (holding == hints_.end() || !node) return false;
    const auto* hud = level_.runtime().global(n::guiBar).as<GameNode>();
    // Only nodes in the level or the HUD are held back; a click on a node outside both goes
    // through even while a hint holds the player.
    if (level_.isAncestorOf(*node) || (hud && (hud == node || hud->isAncestorOf(*node)))) {
        log("clickHeld", logName(level_.runtime(), Value(node)));
        return true;
    }
    return false;
}

void Tutorial::clickHeard(GameNode* node) {
    if (!running_ || !node) return;
    // The indexes are collected first because `hintActed` erases hints and may start the next
    // step. Hints that step shows are then not acted on by this same click.
    std::vector<std::size_t> acted;
    for (const Hint& h : hints_) {
        if (h.shape != Shape::Manual && h.shape != Shape::GotIt && onTarget(h, *node)) acted.push_back(h.index);
    }
    for (std::size_t index : acted) hintActed(index);
}

void Tutorial::hintActed(std::size_t index) {
    const auto it = std::find_if(hints_.begin(), hints_.end(), [&](const Hint& h) { return h.index == index; });
    // A hint can be reported twice, by its own callback and by the click on its target. The second
    // report finds nothing and has no effect.
    if (it == hints_.end()) return;
    // Taken out of the list before any script runs, since the callback may itself show or remove
    // hints.
    Hint h = std::move(*it);
    hints_.erase(it);
    withdraw(h);
    const Value callback = h.step ? h.step->get(n::callback) : Value();
    if (h.shape != Shape::Manual && core::isCallable(callback)) {
        // The callback ends the step itself when it is done.
        level_.runtime().call(callback, {h.step});
        return;
    }
    // Reached when there is no callback to run. A hint that does not belong to the step just
    // disappears.
    if (h.endsStep && open_ && current_ == h.step) closeStep();
}

void Tutorial::withdraw(Hint& hint) {
    // The target gets its own click back before the hint goes; for a hint that was never armed
    // this does nothing.
    disarm(hint);
    LevelHints::of(level_.runtime()).withdraw(hint.index);
}

// The arrow at an object: one click of it runs its own click once, through the level's
// `onArrowObjectClick`, and the object is itself again.
void Tutorial::arm(Hint& hint) {
    auto* object = hint.target.as<GameNode>();
    if (!object) return;
    // This is the handler that lookup finds, wanted for calling it; the saved member below is what
    // `restoreMember` needs to put the object back.
    hint.oldOnClick = object->get(n::onClick);
    hint.savedOnClick = core::saveMember(*object, n::onClick);
    const core::ObjectRef lv = level_.ref();
    const std::size_t index = hint.index;
    // Holds the level by reference and the hint by index, as the list of hints may move or lose
    // its entries before the click comes.
    hint.armedOnClick = Value(core::makeFunction(n::onClick, [lv, index](const Values& args) -> Values {
        auto* level = lv.as<Level>();
        core::Object* self = core::arg(args, 0).asObject();
        if (!level || !self) return {};
        if (core::respondsTo(*level, n::onArrowObjectClick)) {
            level->call(n::onArrowObjectClick, {self});
        } else {
            // A level without `onArrowObjectClick` still gets the object's usual click, through
            // the handler kept on the object itself.
            const Value kept = self->get(n::oldOnClick);
            if (core::isCallable(kept)) level->runtime().call(kept, {self});
        }
        // The tutorial is looked up only after the click has run, since that may have changed it.
        // A hint already withdrawn is no longer in the list, so nothing is disarmed twice.
        if (Tutorial* t = level->tutorial()) {
            for (Hint& h : t->hints_) {
                if (h.index == index) t->disarm(h);
            }
        }
        return {};
    }));
    hint.armed = true;
    object->rawset(n::oldOnClick, hint.oldOnClick);
    object->set(n::inputActive, true);
    object->rawset(n::onClick, hint.armedOnClick);
}

void Tutorial::disarm(Hint& hint) {
    // Both the click function and `withdraw` come here, and the flag makes the second call
    // harmless.
    if (!hint.armed) return;
    hint.armed = false;
    auto* object = hint.target.as<GameNode>();
    if (!object) return;
    // The object's own click member as it was, unless something else has taken it over since.
    const Value now = object->rawget(n::onClick);
    if (now == hint.armedOnClick || now == hint.oldOnClick) core::restoreMember(*object, n::onClick, hint.savedOnClick);
    object->rawset(n::oldOnClick, Value());
    object->set(n::inputActive, false);
}

// --- the description ---

void Tutorial::checkDescription(const core::TablePtr& desc, const std::string& shown) {
    const Value steps = desc->get(n::tutorialSteps);
    // Without steps there is no tutorial, so the id is not checked either.
    if (steps.isNil()) return;
    const core::TablePtr list = steps.asTable();
    if (!list) throw ContentError(shown, "levelDesc.tutorialSteps must be a list of steps, got " + dataText(steps));
    const Value id = desc->get(n::tutorialId);
    if (!id.isString()) throw ContentError(shown, "levelDesc.tutorialId must name the tutorial, got " + dataText(id));
    for (std::size_t i = 1; i <= list->length(); ++i) checkStep(list->get(static_cast<std::int64_t>(i)), "tutorialSteps[" + std::to_string(i) + "]", shown, 0);
}

// Checks one step and, through its branches, the steps nested in it. `where` grows on the way
// down, so a bad `func` in the second step's false branch is reported as
// `levelDesc.tutorialSteps[2].onFalse.func`.
void Tutorial::checkStep(const Value& v, const std::string& where, const std::string& shown, int depth) {
    const core::TablePtr step = v.asTable();
    if (!step) throw ContentError(shown, "levelDesc." + where + " must be a step table, got " + dataText(v));
    const Value type = step->get(n::type);
    const Value func = step->get(n::func);
    if (type == Value(n::call)) {
        // Only the kind of value is checked; whether the level has an operation of that name shows
        // when the step runs.
        if (!func.isString() && !core::isCallable(func)) throw ContentError(shown, "levelDesc." + where + ".func must name an operation, got " + dataText(func));
    } else if (type == Value(n::waitFor)) {
        // The names accepted are those `happened` is called with; a step waiting for another name
        // would not be ended by a happening.
        const bool known = func.isString() && std::any_of(std::begin(kEvents), std::end(kEvents), [&](const core::Str* e) { return func.asStr() == *e; });
        if (!known) throw ContentError(shown, "levelDesc." + where + ".func is no happening a tutorial can wait for: " + dataText(func));
    } else if (type == Value(n::condition)) {
        if (!func.isString()) throw ContentError(shown, "levelDesc." + where + ".func must name a condition, got " + dataText(func));
        // Conditions at depths 0 to 7 pass and one at depth 8 is refused, the same eight that
        // `startStep` resolves.
        if (depth >= kMaxConditionDepth) throw ContentError(shown, "levelDesc." + where + " nests its conditions too deep");
        for (const core::Str* branch : {&n::onTrue, &n::onFalse}) {
            // A missing branch is valid: at run time the step then closes without doing anything.
            if (!step->get(*branch).isNil()) checkStep(step->get(*branch), where + "." + branch->str(), shown, depth + 1);
        }
    } else {
        throw ContentError(shown, "levelDesc." + where + ".type must be \"call\", \"waitFor\" or \"condition\", got " + dataText(type));
    }
}

}  // namespace atelier::host
