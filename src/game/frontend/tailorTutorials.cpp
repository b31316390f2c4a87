#include "game/frontend/tailorTutorials.hpp"

#include <string>
#include <utility>
#include <vector>

#include "core/protocol.hpp"
#include "game/frontend/UITutorialRunner.hpp"
#include "game/frontend/frontendNames.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::game {

namespace n = frontendNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

void log(core::Runtime& rt, const std::string& what) { host::levelLog(rt, "tutorial", "ui", what); }

core::Object* hud(core::Runtime& rt) { return rt.global(n::guiBar).asObject(); }

host::GameNode* tailorDialog(core::Runtime& rt) {
    core::Object* bar = hud(rt);
    return bar ? bar->get(n::tailorDialog).as<host::GameNode>() : nullptr;
}

// A node of the tailor dialog (the dress, a part of the running minigame) by name.
host::GameNode* tailorNode(core::Runtime& rt, const Value& name) {
    host::GameNode* dialog = tailorDialog(rt);
    return dialog && name.isString() ? dialog->getChild(name.asStr()) : nullptr;
}

Value hintManager(core::Runtime& rt) {
    core::Object* player = rt.global(n::player).asObject();
    return player ? player->get(n::hintManager) : Value();
}

Value stepFunction(core::Runtime& rt, void (*body)(core::Runtime&, const TablePtr&)) {
    return Value(core::makeFunction(n::func, [&rt, body](const core::Values& a) -> core::Values {
        if (const TablePtr step = core::arg(a, 0).asTable()) body(rt, step);
        return {};
    }));
}

// The step's `target` resolved in the tailor dialog, with the arrow's direction kept on it; null
// when the dialog does not hold it.
host::GameNode* pointAtTarget(core::Runtime& rt, const TablePtr& step) {
    host::GameNode* node = tailorNode(rt, step->get(n::target));
    if (!node) return nullptr;
    step->set(n::target, Value(node));
    node->set(n::hintDirection, step->get(n::direction));
    return node;
}

// The next click on the target performs its own click, moves the tutorial on and then takes the
// target's arrow away. A target the minigame does not have could never be clicked: the step
// ends at once rather than holding the tutorial and the stopped time bar for good.
void clickArrow(core::Runtime& rt, const TablePtr& step) {
    host::GameNode* node = pointAtTarget(rt, step);
    if (!node) {
        UITutorialRunner::endStepOf(rt, step);
        return;
    }
    UITutorialRunner::onNextClick(*node, [&rt, step](host::GameNode& clicked) {
        UITutorialRunner::endStepOf(rt, step);
        core::callIfBound(hintManager(rt), n::removeArrowFrom, {Value(&clicked)});
    });
}

// Ends at once: the runner makes the arrow after the steps that follow have shown, and it
// stands until a removal step takes it away.
void standingArrow(core::Runtime& rt, const TablePtr& step) {
    pointAtTarget(rt, step);
    UITutorialRunner::endStepOf(rt, step);
}

void removeArrow(core::Runtime& rt, const TablePtr& step) {
    core::callIfBound(hintManager(rt), n::removeArrow, {step->get(n::arrowName), Value(false)});
    UITutorialRunner::endStepOf(rt, step);
}

// A sprite hint at a part of the running minigame.
void resolveInTailorDialog(core::Runtime& rt, const TablePtr& step) {
    if (host::GameNode* node = tailorNode(rt, step->get(n::target))) step->set(n::target, Value(node));
}

void waitForGestureStepOf(core::Runtime& rt, core::Object& game, const TablePtr& step) {
    const Value own = game.rawget(n::stepDone);
    const core::ObjectRef gameRef = game.ref();
    game.rawset(n::stepDone, Value(core::makeFunction(n::stepDone, [&rt, gameRef, own, step](const core::Values& a) -> core::Values {
        core::Object* g = gameRef.get();
        if (!g) return {};
        g->rawset(n::stepDone, own);
        core::callIfBound(g, n::stepDone, {core::arg(a, 1)});
        log(rt, "gesture step done");
        UITutorialRunner::endStepOf(rt, step);
        return {};
    })));
}

// The next gesture step the player finishes ends the step, after the minigame's own handling of
// it. A minigame with no step left hands the wait on to the minigame that comes next, so that
// the tutorial (and the stopped time bar) is not held by a minigame that can report nothing more.
void waitForGestureStep(core::Runtime& rt, const TablePtr& step) {
    host::GameNode* dialog = tailorDialog(rt);
    core::Object* game = dialog ? dialog->get(n::activeMiniGame).asObject() : nullptr;
    if (game && !game->get(n::allStepsDone).truthy()) {
        waitForGestureStepOf(rt, *game, step);
        return;
    }
    core::Object* bar = hud(rt);
    if (!bar) {
        UITutorialRunner::endStepOf(rt, step);
        return;
    }
    const Value own = bar->rawget(n::createMinigame);
    const core::ObjectRef barRef = bar->ref();
    bar->rawset(n::createMinigame, Value(core::makeFunction(n::createMinigame, [&rt, barRef, own, step](const core::Values& a) -> core::Values {
        core::Object* b = barRef.get();
        if (!b) return {};
        b->rawset(n::createMinigame, own);
        core::callIfBound(b, n::createMinigame, {core::arg(a, 1)});
        host::GameNode* d = tailorDialog(rt);
        core::Object* next = d ? d->get(n::activeMiniGame).asObject() : nullptr;
        if (next) {
            waitForGestureStepOf(rt, *next, step);
        } else {
            UITutorialRunner::endStepOf(rt, step);
        }
        return {};
    })));
}

// The introduction's opening text stands over a paused level.
void pauseLevel(core::Runtime& rt, const TablePtr&) {
    if (host::Level* level = host::Level::current(rt)) level->incPaused();
}

void unpauseLevel(core::Runtime& rt, const TablePtr& step) {
    if (host::Level* level = host::Level::current(rt)) level->decPaused();
    UITutorialRunner::endStepOf(rt, step);
}

TablePtr levelRecord(int chapter, int level) { return Table::of({{n::chapterID, chapter}, {n::levelID, level}}); }

// Due while the level being played is the tutorial's own (its bonus number aside).
Value atOwnLevel(core::Runtime& rt) {
    return Value(core::makeFunction(n::canStartTutorial, [&rt](const core::Values& a) -> core::Values {
        const TablePtr tutorial = core::arg(a, 0).asTable();
        core::Object* player = rt.global(n::player).asObject();
        if (!tutorial || !player) return {false};
        const auto own = UITutorialRunner::chapterAndLevel(tutorial->get(n::level));
        const auto playing = UITutorialRunner::chapterAndLevel(player->get(n::currentLevel));
        return {own && playing && *own == *playing};
    }));
}

// A step: what it does, for the level's log, and its keys.
struct Step {
    std::string what;
    std::vector<std::pair<Value, Value>> entries;
};

// Each step says in the level's log what it does as it starts, before its own function.
Value logged(core::Runtime& rt, std::string line, Value inner) {
    return Value(core::makeFunction(n::func, [&rt, line = std::move(line), inner](const core::Values& a) -> core::Values {
        log(rt, line);
        return inner.isNil() ? core::Values{} : rt.call(inner, a);
    }));
}

TablePtr tutorial(core::Runtime& rt, const char* id, int chapter, int level, std::initializer_list<Step> steps) {
    TablePtr t = Table::make();
    for (const Step& s : steps) {
        TablePtr st = Table::make();
        for (const auto& [k, v] : s.entries) st->set(k, v);
        st->set(n::func, logged(rt, "step " + std::to_string(t->length() + 1) + ": " + s.what, st->get(n::func)));
        t->append(Value(st));
    }
    t->set(n::tutorialID, id);
    t->set(n::level, levelRecord(chapter, level));
    t->set(n::canStartTutorial, atOwnLevel(rt));
    return t;
}

}  // namespace

void registerTailorTutorials(core::Runtime& rt, UITutorialRunner& runner) {
    const Value countdown = runner.rawget(n::startTailorMinigame);
    const Value restart = runner.rawget(n::restartTailor);
    const Value click = stepFunction(rt, clickArrow);
    const Value standing = stepFunction(rt, standingArrow);
    const Value removal = stepFunction(rt, removeArrow);
    const Value waitGesture = stepFunction(rt, waitForGestureStep);
    const auto arrow = [](const char* id, const char* direction, const char* target, const Value& func, const char* kind) {
        return Step{std::string(kind) + " " + id + " " + direction + " at " + target,
                    {{n::type, "createArrow"}, {n::id, id}, {n::direction, direction}, {n::sameParent, true}, {n::target, target}, {n::func, func}}};
    };
    const auto text = [](const char* textId) { return Step{std::string("text ") + textId, {{n::textId, textId}}}; };
    const auto removed = [&](const char* arrowName) { return Step{std::string("arrow ") + arrowName + " removed", {{n::func, removal}, {n::arrowName, arrowName}}}; };
    const Step start{"countdown to the first minigame", {{n::func, countdown}}};
    const Step gesture{"wait for a gesture step", {{n::func, waitGesture}}};
    const Step end{"the time bar runs again", {{n::func, restart}}};

    TablePtr introduction = tutorial(rt, "tailorIntro", 1, 5,
                                     {{"level paused, text HINT_TEXT_TailorIntro", {{n::func, stepFunction(rt, pauseLevel)}, {n::textId, "HINT_TEXT_TailorIntro"}}},
                                      {"level goes on", {{n::func, stepFunction(rt, unpauseLevel)}}}, start, text("HINT_TEXT_TailorPoints"),
                                      text("HINT_TEXT_TailorButton"), arrow("arrow1", "down", "button1", click, "click arrow"),
                                      arrow("arrow2", "down", "button2", click, "click arrow"), arrow("arrow3", "down", "button3", click, "click arrow"),
                                      arrow("arrow4", "right", "dress", standing, "arrow"), text("HINT_TEXT_TailorPreview"), removed("arrow4"),
                                      text("HINT_TEXT_TailorOutro"), end});

    TablePtr material = tutorial(rt, "tailorMaterial", 3, 6,
                                 {start,
                                  {"text TUTORIAL_TAILOR_MATERIALS_STEP_1 at dress",
                                   {{n::textId, "TUTORIAL_TAILOR_MATERIALS_STEP_1"}, {n::pointAt, "dress"}, {n::tipType, 1}, {n::offset, Table::of({{n::x, 0}, {n::y, -100}})}}},
                                  {"hint TUTORIAL_TAILOR_MATERIALS_STEP_2 at button_purple",
                                   {{n::textId, "TUTORIAL_TAILOR_MATERIALS_STEP_2"}, {n::target, "button_purple"}, {n::func, stepFunction(rt, resolveInTailorDialog)}}},
                                  gesture, text("TUTORIAL_TAILOR_MATERIALS_STEP_3"), gesture, end});

    TablePtr sewing = tutorial(rt, "tailorSewing", 1, 9,
                               {start, text("TUTORIAL_TAILOR_SEWINGEASY"), arrow("arrow1", "left", "button", standing, "arrow"), gesture, removed("arrow1"), end});

    runner.rawset(n::tailorIntroductionTutorial, Value(introduction));
    runner.rawset(n::tailorSewingTutorial, Value(sewing));
    runner.rawset(n::tailorMaterialTutorial, Value(material));
}

}  // namespace atelier::game
