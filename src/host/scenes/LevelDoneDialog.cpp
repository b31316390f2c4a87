/*
 * Turns a finished level's result table into what the result dialog shows, and handles its two
 * buttons. init() attaches the click handlers; showResult() then fills the score, computes the
 * progress and calls the game's setup hooks; the buttons lead to closing, to the map or to a
 * replay. GameScene calls showResult() before the dialog opens, so onShow() only has to start the
 * slide.
 */
#include "host/scenes/LevelDoneDialog.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/anim/ModifierRoot.hpp"
#include "host/Log.hpp"
#include "host/nodes/Label.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/sceneNames.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::host {

namespace sn = sceneNames;
using core::Table;
using core::TablePtr;
using core::Value;

LevelDoneDialog::LevelDoneDialog(core::Runtime& rt, core::ClassInfo* cls) : MirtDialog(rt, cls) {
    closeOnEscape = false;
}

void LevelDoneDialog::init(const TablePtr& setup) {
    MirtDialog::init(setup);
    wire(sn::button_continue, &LevelDoneDialog::continueClicked);
    wire(sn::button_replay, &LevelDoneDialog::replayClicked);
}

void LevelDoneDialog::wire(const core::Str& buttonName, void (LevelDoneDialog::*action)()) {
    GameNode* button = getChild(buttonName);
    // A layout may leave out either button; the other still works.
    if (!button) return;
    const core::ObjectRef self = ref();
    // The handler is stored on this button alone, and holds a reference to the dialog so that a
    // click after the dialog has gone runs no action.
    button->rawset(sn::onClick, Value(core::makeFunction(buttonName, [self, action](const core::Values&) -> core::Values {
        if (auto* dialog = self.as<LevelDoneDialog>()) (dialog->*action)();
        return {true};
    })));
}

// Goals are numbered from 1 and `reached` is the last one passed. With goals of 1000 and 2500, one
// reached and a score of 1750, the result is (1750 - 1000) / (2500 - 1000) = 0.5. With none
// reached the count starts from 0.
double LevelDoneDialog::progressToNextGoal(int reached, double cumulativeScore, const TablePtr& goals) {
    if (!goals || reached >= 5) return 1;
    const double from = reached > 0 ? goals->get(reached).asNumber(0) : 0;
    const double to = goals->get(reached + 1).asNumber(0);
    // A missing next goal reads as 0 and ends here too, as full progress; the test also keeps the
    // division below from dividing by zero.
    if (to <= from) return 1;
    return std::clamp((cumulativeScore - from) / (to - from), 0.0, 1.0);
}

void LevelDoneDialog::showResult(const TablePtr& result) {
    if (!result) return;
    // A numeric diamonds entry, even 0, marks the result as one counted in diamonds; otherwise
    // stars are used.
    const bool diamonds = result->get(sn::diamonds).isNumber();
    const int reached = static_cast<int>(result->get(diamonds ? sn::diamonds : sn::stars).asInt(0));
    GameNode* scoreText = getChild(sn::score_number_label);
    if (!scoreText) scoreText = getChild(sn::scoreLabel);
    if (auto* score = dynamic_cast<Label*>(scoreText)) score->setText(toNumberString(result->get(sn::score).asNumber(0)));
    const double progress = progressToNextGoal(reached, result->get(sn::cumulativeScore).asNumber(0), result->get(sn::goals).asTable());
    // A dialog that does not define the hook is passed over.
    core::callIfBound(this, diamonds ? sn::setupDiamonds : sn::setupStars, {reached, progress});

    const TablePtr granted = result->get(sn::rewards).asTable();
    // Amounts that were not granted become 0, and missing boosters an empty table, so the hooks
    // can read each entry without testing for nil.
    auto count = [&granted](const core::Str& key) { return granted ? granted->get(key).asNumber(0) : 0.0; };
    const TablePtr boosters = granted ? granted->get(sn::boosters).asTable() : nullptr;
    // Must be filled before setupRewards, which gets no arguments. Stars carry only the newly
    // reached ones, so a level that had 2 and now has 3 can give 1; a diamonds result gives 0.
    rewards = Value(Table::of({{sn::diamonds, count(sn::diamonds)},
                               {sn::coins, count(sn::coins)},
                               {sn::stars, diamonds ? 0.0 : result->get(sn::newlyReached).asNumber(0)},
                               {sn::smallPresents, count(sn::smallPresents)},
                               {sn::bigPresents, count(sn::bigPresents)},
                               {sn::boosters, boosters ? Value(boosters) : Value(Table::make())}}));
    core::callIfBound(this, sn::setupRewards);
    runtime().service<Log>().record("levelDone.shown", dialogId().str(),
                                    std::to_string(reached) + (diamonds ? " diamonds" : " stars"));
}

void LevelDoneDialog::onShow() {
    MirtDialog::onShow();
    // The result slides in from the right.
    if (GameNode* window = getChild(sn::score_window); window && window->x() != 0) {
        window->beginAnimation(sn::dialogShow).addStep(Table::of({{sn::x, 0}, {sn::duration, 500}, {sn::ease, sn::easeInOvershoot}}));
    }
}

void LevelDoneDialog::continueClicked() {
    core::Runtime& rt = runtime();
    rt.service<Log>().record("levelDone.continue", dialogId().str());
    if (closeOnContinue) {
        close();
        return;
    }
    Scenes& scenes = rt.service<Scenes>();
    const TablePtr registry = rt.global(sn::scenes).asTable();
    // The transition has to be chosen before gotoScene(), and only if the game defines it.
    if (registry && registry->get(sn::splashTransition).isTable()) scenes.setTransition(Value(sn::splashTransition));
    scenes.gotoScene("map");
}

void LevelDoneDialog::replayClicked() {
    runtime().service<Log>().record("levelDone.replay", dialogId().str());
    if (Scene* s = scene()) s->retryLevelClicked();
}

void LevelDoneDialog::bind(core::ClassBuilder<LevelDoneDialog>& b) {
    b.field<&LevelDoneDialog::closeOnContinue>("closeOnContinue");
    b.field<&LevelDoneDialog::durationPerStar>("durationPerStar");
    b.field<&LevelDoneDialog::rewards>("rewards");
    b.method<&LevelDoneDialog::showResult>("showResult");
    b.method<&LevelDoneDialog::continueClicked>("continueClicked");
    b.method<&LevelDoneDialog::replayClicked>("replayClicked");
}

}  // namespace atelier::host
