/*
 * Runs tutorials as a chain of callbacks over the current scene. `start` stores the tutorial and
 * enters step 1; `invokeTutorialStep` gives the step a fresh `callback` and, after an optional
 * delay, hands it to `startStep`, which runs the step's function and asks the player's hint
 * manager for a hint. Calling that `callback` leads through `endStep` to the next step or to
 * `finish`. The step tables carry state between operations, such as the button being pointed at,
 * and clicks are borrowed by parking a node's own handler under `oldClick`, so each borrowing has
 * to be undone before the next on that node.
 */
#include "game/frontend/UITutorialRunner.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/frontend/frontendNames.hpp"
#include "game/frontend/uiHelpers.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

// Tables pass along with functions, so a hook may be given in either form.
bool callable(const Value& v) { return v.isFunction() || v.isTable(); }

core::Object* tutorialManager(core::Runtime& rt) {
    core::Object* player = rt.global(n::player).asObject();
    return player ? player->get(n::tutorialManager).asObject() : nullptr;
}

// Only a string `tutorialID` can be looked up. A tutorial without one counts as unseen each time,
// which matches `finish`, where nothing is recorded for it.
bool seen(core::Runtime& rt, const TablePtr& tutorial) {
    const Value id = tutorial->get(n::tutorialID);
    return id.isString() && core::askIfBound(tutorialManager(rt), n::hasSeenTutorial, {id}).truthy();
}

}  // namespace

// Accepts a script table or an object, and a missing number reads as 0. The result is a pair so
// that callers can compare it directly: the chapter decides first and the level only breaks ties,
// so {2, 9} is less than {3, 1}.
std::optional<std::pair<double, double>> UITutorialRunner::chapterAndLevel(const Value& record) {
    const TablePtr t = record.asTable();
    if (t) return std::pair{t->get(n::chapterID).asNumber(0), t->get(n::levelID).asNumber(0)};
    if (const core::Object* o = record.asObject()) return std::pair{o->get(n::chapterID).asNumber(0), o->get(n::levelID).asNumber(0)};
    return std::nullopt;
}

UITutorialRunner& UITutorialRunner::of(core::Runtime& rt) {
    UITutorialRunner& runner = rt.globalObject<UITutorialRunner>(n::UITutorial, n::UITutorialRunner);
    return runner;
}

// Takes the raw value so that callers can pass an optional step field straight in; anything but a
// string gives null.
host::GameNode* UITutorialRunner::sceneNode(const Value& name) const {
    host::Scene* scene = currentScene(runtime());
    if (!scene || !name.isString()) return nullptr;
    return scene->getChild(name.asStr());
}

// --- gates ---

bool UITutorialRunner::canStartTutorial(const Value& tutorial, const Value& levelRef) {
    const TablePtr t = tutorial.asTable();
    // One tutorial at a time: while another runs, the answer is no before any script hook is
    // asked.
    if (!t || hasActiveTutorial) return false;
    if (seen(runtime(), t)) return false;
    // A tutorial bound to a level needs an exact match: one due at {1, 5} is refused at {1, 6},
    // and also when `levelRef` is no record. Without `tutorialLevel` this gate is skipped.
    if (const auto due = chapterAndLevel(t->get(n::tutorialLevel))) {
        const auto at = chapterAndLevel(levelRef);
        if (!at || *at != *due) return false;
    }
    // The tutorial's own check comes last and can only veto. Without one the answer is yes, the
    // reverse of the default in `isBeforeTutorial`.
    const Value own = t->get(n::canStartTutorial);
    return !callable(own) || core::first(runtime().call(own, {tutorial, levelRef})).truthy();
}

bool UITutorialRunner::isBeforeTutorial(const Value& tutorial, const Value& levelRef) {
    const TablePtr t = tutorial.asTable();
    // `hasActiveTutorial` plays no part here, so the answer does not change merely because a
    // tutorial is running.
    if (!t || seen(runtime(), t)) return false;
    if (const auto due = chapterAndLevel(t->get(n::tutorialLevel))) {
        // With a tutorial due at {2, 1}, a player at {1, 4} is before it. A player at or past that
        // level is not answered here but falls through to the tutorial's own function.
        if (const auto at = chapterAndLevel(levelRef); at && *at < *due) return true;
    }
    const Value own = t->get(n::isBeforeTutorial);
    return callable(own) && core::first(runtime().call(own, {tutorial, levelRef})).truthy();
}

// --- running ---

void UITutorialRunner::start(const Value& tutorial, const Value& parent) {
    const TablePtr t = tutorial.asTable();
    // None of the `canStartTutorial` gates are repeated here, so callers have to ask first. A
    // value that is no table leaves the running state untouched.
    if (!t) return;
    hasActiveTutorial = true;
    inputParent = parent;
    currentTutorial = tutorial;
    // Steps are the numbered entries of the tutorial table, counted from 1. The index and the
    // active flag are set before `onTutorialStarted`, so that hook already sees the tutorial as
    // running.
    t->set(n::currentStepIndex, 1);
    host::levelLog(runtime(), "tutorial", "ui", "start " + runtime().toText(t->get(n::tutorialID)));
    if (callable(t->get(n::onTutorialStarted))) runtime().call(t->get(n::onTutorialStarted), {tutorial});
    invokeTutorialStep(1);
}

void UITutorialRunner::invokeTutorialStep(int index) {
    const TablePtr tutorial = currentTutorial.asTable();
    const TablePtr step = tutorial ? tutorial->get(index).asTable() : nullptr;
    if (!step) return;
    const core::ObjectRef self = ref();
    // Each step ends once: a second call of its callback changes nothing.
    auto ended = std::make_shared<bool>(false);
    // The callback keeps the tutorial and index it was made for instead of reading
    // `currentTutorial`, so a late call still refers to its own step. It holds the runner through
    // a reference checked at call time, and does nothing once that no longer resolves.
    step->set(n::callback, Value(core::makeFunction(n::callback, [self, tutorial, index, ended](const core::Values&) -> core::Values {
        auto* runner = self.as<UITutorialRunner>();
        if (!runner || *ended) return {};
        *ended = true;
        // The flag is already set at this point, so an `onEnd` that calls the callback again
        // cannot advance the tutorial twice.
        runner->endStep(tutorial, index);
        return {};
    })));
    const double delay = step->get(n::delay).asNumber(0);
    host::Scene* scene = currentScene(runtime());
    // The wait is an animation on the scene, so without a scene the step starts at once, as it
    // does with no delay.
    if (delay > 0 && scene) {
        blockParentInput();
        animate(*scene, {Value(Table::of({{n::delay, delay}})), Value(Table::of({{n::call, core::makeFunction(n::call, [self, step](const core::Values&) -> core::Values {
                                                                               if (auto* runner = self.as<UITutorialRunner>()) {
                                                                                   // Input goes back to the parent before the step
                                                                                   // starts, so the step's function finds the parent's
                                                                                   // own setting and not the temporary block.
                                                                                   runner->resetParentInput();
                                                                                   runner->startStep(Value(step));
                                                                               }
                                                                               return {};
                                                                           })}}))});
        return;
    }
    startStep(Value(step));
}

void UITutorialRunner::resolveTarget(const TablePtr& step) {
    const Value target = step->get(n::target);
    // A target that is already a node, or absent, stays as it is.
    if (!target.isString()) return;
    // The search narrows in order: the node named by `parent`, else the step's `button`, else the
    // whole scene.
    host::GameNode* under = step->get(n::parent).isString() ? sceneNode(step->get(n::parent)) : nullptr;
    if (auto* b = step->get(n::button).as<host::GameNode>(); !under && b) under = b;
    // The starting node may itself be the target: with `parent` and `target` both "shelf", the
    // shelf is taken instead of a child of that name. If nothing is found, `target` keeps its
    // string.
    host::GameNode* found = under && under->name() == target.asStr() ? under : under ? under->getChild(target.asStr()) : sceneNode(target);
    if (found) step->set(n::target, Value(found));
}

void UITutorialRunner::startStep(const Value& stepValue) {
    const TablePtr step = stepValue.asTable();
    if (!step) return;
    core::Runtime& rt = runtime();
    // The function runs before the target is resolved because it can prepare the step:
    // `onButtonHintStart`, for one, stores the `button` that `resolveTarget` searches under.
    if (callable(step->get(n::func))) rt.call(step->get(n::func), {stepValue});
    resolveTarget(step);
    core::Object* player = rt.global(n::player).asObject();
    const Value hints = player ? player->get(n::hintManager) : Value();
    // The first match wins: `type`, then `target`, then `textId`. A step with none of them shows
    // no hint and has to be ended by its function or by other code calling `callback`.
    if (step->get(n::type).isString()) {
        core::callIfBound(hints, step->get(n::type).asStr(), {stepValue});
    } else if (!step->get(n::target).isNil()) {
        core::callIfBound(hints, n::createSpriteHint, {stepValue});
    } else if (!step->get(n::textId).isNil()) {
        core::callIfBound(hints, n::createGotItHint, {stepValue});
    }
}

void UITutorialRunner::endStep(const TablePtr& tutorial, int index) {
    core::Runtime& rt = runtime();
    const TablePtr step = tutorial->get(index).asTable();
    // `onEnd` runs while `currentStepIndex` still names the ending step, and before the next
    // step's function.
    if (step && callable(step->get(n::onEnd))) rt.call(step->get(n::onEnd), {Value(step)});
    // With three steps, ending 1 or 2 moves on to 2 or 3, and ending 3 finishes the tutorial.
    if (index < static_cast<int>(tutorial->length())) {
        tutorial->set(n::currentStepIndex, index + 1);
        invokeTutorialStep(index + 1);
        return;
    }
    finish(tutorial);
}

void UITutorialRunner::finish(const TablePtr& tutorial) {
    core::Runtime& rt = runtime();
    const Value id = tutorial->get(n::tutorialID);
    if (id.isString()) {
        // The tutorial is recorded and a save requested before `onTutorialEnded` runs, so that
        // hook already finds it among the seen ones.
        core::callIfBound(tutorialManager(rt), n::addSeenTutorial, {id});
        if (core::Object* player = rt.global(n::player).asObject()) core::callIfBound(player, n::saveToDisk);
    }
    host::levelLog(rt, "tutorial", "ui", "end " + rt.toText(id));
    if (callable(tutorial->get(n::onTutorialEnded))) rt.call(tutorial->get(n::onTutorialEnded), {Value(tutorial)});
    // Cleared after the tutorial's own hook but before the parent is told, so `canStartTutorial`
    // refuses during the former and the parent can start a follow-up tutorial from
    // `onTutorialEnd`.
    hasActiveTutorial = false;
    if (core::Object* parent = inputParent.asObject()) core::callIfBound(parent, n::onTutorialEnd);
}

void UITutorialRunner::blockParentInput() {
    core::Object* parent = inputParent.asObject();
    if (!parent) return;
    // Only the first block saves the setting. If `inputActive` was true, a second block would
    // otherwise save the false written below, and the reset would leave input off.
    if (parent->rawget(n::oldInputActive).isNil()) parent->rawset(n::oldInputActive, parent->get(n::inputActive));
    parent->set(n::inputActive, false);
}

void UITutorialRunner::resetParentInput() {
    core::Object* parent = inputParent.asObject();
    if (!parent) return;
    const Value saved = parent->rawget(n::oldInputActive);
    // Nothing saved means no block is in force, so a stray reset changes nothing.
    if (saved.isNil()) return;
    parent->set(n::inputActive, saved);
    parent->rawset(n::oldInputActive, Value());
}

// --- step operations ---

void UITutorialRunner::onButtonHintStart(const TablePtr& step) {
    host::GameNode* button = sceneNode(step->get(n::buttonName));
    if (!button) return;
    // Kept on the step for `onButtonHintEnd`, and as the place where `resolveTarget` starts
    // looking.
    step->set(n::button, Value(button));
    button->setEnabled(false);
    button->rawset(n::oldClick, button->rawget(n::onClick));
    button->rawset(n::onClick, Value(core::makeFunction(n::onClick, [](const core::Values&) -> core::Values { return {true}; })));
}

void UITutorialRunner::onButtonHintEnd(const TablePtr& step) {
    auto* button = step->get(n::button).as<host::GameNode>();
    if (!button) return;
    button->setEnabled(true);
    // The handler must be back before the click below, which would otherwise reach the replacement
    // and do nothing.
    button->rawset(n::onClick, button->rawget(n::oldClick));
    button->rawset(n::oldClick, Value());
    host::ops::onClick(*button);
}

void UITutorialRunner::waitForButtonClick(const TablePtr& step) {
    host::Scene* scene = currentScene(runtime());
    host::Dialog* dialog = scene ? scene->findDialog(step->get(n::dialogName)) : nullptr;
    if (!dialog || !step->get(n::buttonName).isString()) return;
    host::GameNode* button = dialog->getChild(step->get(n::buttonName).asStr());
    if (!button) return;
    button->setEnabled(true);
    // The step ends only after the button's own click has run, so the next step can build on what
    // that click opened.
    onNextClick(*button, [step](host::GameNode& b) { endStepOf(b.runtime(), step); });
}

void UITutorialRunner::endStepOf(core::Runtime& rt, const TablePtr& step) {
    // The callback exists once `invokeTutorialStep` has prepared the step; before that this does
    // nothing.
    if (step->get(n::callback).isFunction()) rt.call(step->get(n::callback), {});
}

void UITutorialRunner::onNextClick(host::GameNode& node, std::function<void(host::GameNode&)> after) {
    // Uses the same `oldClick` slot as `onButtonHintStart`, so the two must not hold one node at
    // the same time.
    node.rawset(n::oldClick, node.rawget(n::onClick));
    const core::ObjectRef nodeRef = node.ref();
    node.rawset(n::onClick, Value(core::makeFunction(n::onClick, [nodeRef, after = std::move(after)](const core::Values&) -> core::Values {
        auto* b = nodeRef.as<host::GameNode>();
        if (!b) return {};
        // Restored before the click is replayed, so the replay runs the node's own handler instead
        // of coming back into this one.
        b->rawset(n::onClick, b->rawget(n::oldClick));
        b->rawset(n::oldClick, Value());
        const Value answer = host::ops::onClick(*b);
        after(*b);
        // A handler that returns nothing is answered with true; an explicit false is passed on.
        return {answer.isNil() ? Value(true) : answer};
    })));
}

void UITutorialRunner::enableScrollPanel(const TablePtr& step) {
    host::Scene* scene = currentScene(runtime());
    host::Dialog* dialog = scene ? scene->findDialog(step->get(n::dialogName)) : nullptr;
    host::GameNode* panel = dialog && step->get(n::panelName).isString() ? dialog->getChild(step->get(n::panelName).asStr()) : nullptr;
    // A missing `active` counts as false and disables the panel.
    if (panel) panel->setEnabled(step->get(n::active).truthy());
    // Ends the step whether or not the panel was found, so this step never waits for the player.
    endStepOf(runtime(), step);
}

void UITutorialRunner::startTailorMinigame(const TablePtr& step) {
    core::Runtime& rt = runtime();
    core::Object* hud = rt.global(n::guiBar).asObject();
    auto* counter = hud ? hud->get(n::tempCounter).as<host::GameNode>() : nullptr;
    const Value dialog = hud ? hud->get(n::tailorDialog) : Value();
    // Without a counter there is no countdown to play, so the step ends at once and the minigame
    // call is skipped.
    if (!counter) {
        endStepOf(rt, step);
        return;
    }
    // Each entry is a new table. The countdown fades whatever the counter shows, then "2", "1" and
    // the start text, making four fades of 1000 each, or 4000 before `begin`.
    const auto fade = [] { return Value(Table::of({{n::alpha, 0}, {n::duration, 1000}})); };
    const auto show = [](const std::string& text) { return Value(Table::of({{n::text, text}, {n::alpha, 1}})); };
    const Value begin(Table::of({{n::call, core::makeFunction(n::call, [&rt, dialog](const core::Values&) -> core::Values {
                                      if (auto* d = dialog.as<host::GameNode>()) {
                                          animate(*d, {Value(Table::of({{n::alpha, 1}, {n::duration, 1000}}))});
                                          // `restartTailor` clears this flag again, so a tutorial
                                          // that uses this step needs that one later for time to
                                          // run on.
                                          d->set(n::timeStopped, true);
                                      }
                                      host::levelLog(rt, "tutorial", "ui", "time bar stopped");
                                      if (host::Level* level = host::Level::current(rt)) level->call(n::NextMinigame, {0});
                                      return {};
                                  })}}));
    const Value end(Table::of({{n::call, core::makeFunction(n::call, [&rt, step](const core::Values&) -> core::Values {
                                    endStepOf(rt, step);
                                    return {};
                                })}}));
    // `end` follows `begin`, so the next step starts only after the time bar is stopped and the
    // minigame has been requested.
    animate(*counter, {fade(), show("2"), fade(), show("1"), fade(), show(textOf(rt, "TAILOR_START")), fade(), begin, end,
                       Value(Table::of({{n::obsolete, true}}))});
}

void UITutorialRunner::restartTailor(const TablePtr& step) {
    core::Runtime& rt = runtime();
    core::Object* hud = rt.global(n::guiBar).asObject();
    if (core::Object* dialog = hud ? hud->get(n::tailorDialog).asObject() : nullptr) dialog->set(n::timeStopped, false);
    host::levelLog(rt, "tutorial", "ui", "time bar runs again");
    endStepOf(rt, step);
}

host::Dialog* UITutorialRunner::openDialogNamed(const Value& idOrName) const {
    host::Scene* scene = currentScene(runtime());
    return scene ? scene->findDialog(idOrName) : nullptr;
}

Value UITutorialRunner::hintEndThen(const core::Str& dialogId, std::function<void(host::Dialog&)> rule) {
    const core::ObjectRef self = ref();
    return Value(core::makeFunction(n::onEnd, [self, dialogId, rule = std::move(rule)](const core::Values& a) -> core::Values {
        auto* runner = self.as<UITutorialRunner>();
        const TablePtr step = core::arg(a, 0).asTable();
        if (!runner || !step) return {};
        // The order matters: the replayed click is what opens the dialog, so it can be looked up
        // only afterwards. If it is not open, `rule` is skipped.
        runner->onButtonHintEnd(step);
        if (host::Dialog* dialog = runner->openDialogNamed(Value(dialogId))) rule(*dialog);
        return {};
    }));
}

void UITutorialRunner::installStepOperations() {
    using Op = void (UITutorialRunner::*)(const TablePtr&);
    // Pairs each script-visible name with its method; a new step operation needs an entry here to
    // be reachable by name from the runner.
    const std::pair<const core::Str*, Op> ops[] = {{&n::onButtonHintStart, &UITutorialRunner::onButtonHintStart},
                                                   {&n::onButtonHintEnd, &UITutorialRunner::onButtonHintEnd},
                                                   {&n::waitForButtonClick, &UITutorialRunner::waitForButtonClick},
                                                   {&n::enableScrollPanel, &UITutorialRunner::enableScrollPanel},
                                                   {&n::startTailorMinigame, &UITutorialRunner::startTailorMinigame},
                                                   {&n::restartTailor, &UITutorialRunner::restartTailor}};
    const core::ObjectRef self = ref();
    for (const auto& [name, op] : ops) {
        // `op = op` copies the method pointer into the function, which outlives this loop. A call
        // whose first argument is no table is ignored.
        rawset(*name, Value(core::makeFunction(*name, [self, op = op](const core::Values& a) -> core::Values {
            auto* runner = self.as<UITutorialRunner>();
            const TablePtr step = core::arg(a, 0).asTable();
            if (runner && step) (runner->*op)(step);
            return {};
        })));
    }
}

// The step operations are absent here because `installStepOperations` puts them on the runner
// itself.
void UITutorialRunner::bind(core::ClassBuilder<UITutorialRunner>& b) {
    using T = UITutorialRunner;
    b.field<&T::hasActiveTutorial>("hasActiveTutorial");
    b.field<&T::currentTutorial>("currentTutorial");
    b.field<&T::inputParent>("inputParent");
    b.method<&T::start>("start");
    b.method<&T::canStartTutorial>("canStartTutorial");
    b.method<&T::isBeforeTutorial>("isBeforeTutorial");
    b.method<&T::invokeTutorialStep>("invokeTutorialStep");
    b.method<&T::startStep>("startStep");
    b.method<&T::blockParentInput>("blockParentInput");
    b.method<&T::resetParentInput>("resetParentInput");
}

}  // namespace atelier::game
