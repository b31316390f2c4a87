/*
 * Runs the HUD of a tailor level: star slots, score, level label and menu button, plus the
 * countdown before the first minigame. blueprint() builds the node tree, setup() fills the star
 * slots and hides the HUD, and onTick() then feeds the level's score into the label and into new
 * star floaters. isShowingHUD and isAnimating govern the sliding, isSideMenu the layout, and
 * completionState remembers the stars already announced. startMinigame() opens the tailor dialog,
 * to which later layout and createMinigame() calls are forwarded.
 */
#include "game/tailor/InTailorLevelUIDialog.hpp"

#include <algorithm>

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/foundation/animationProtocol.hpp"
#include "game/minigames/MiniGameElement.hpp"
#include "game/tailor/MiniGameTailorDialog.hpp"
#include "game/tailor/tailorDialogs.hpp"
#include "game/tailor/tailorNames.hpp"
#include "host/GameInfo.hpp"
#include "host/level/FloaterManager.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/texts/Texts.hpp"
#include "host/texts/textFormat.hpp"

namespace atelier::game {

namespace n = tailorNames;
using core::Table;
using core::TablePtr;
using core::Value;

namespace {

TablePtr node(const char* cls, const core::Str& name, std::initializer_list<std::pair<Value, Value>> more = {}) {
    TablePtr t = Table::of({{n::class_, cls}, {n::name, name}});
    // Runs after class and name are set, so an entry with one of those keys replaces it.
    for (const auto& e : more) t->set(e.first, e.second);
    return t;
}

// One star slot: the empty star and, hidden, the earned one (the HUD's own blueprint when the
// game has one).
TablePtr starSlot(core::Runtime& rt) {
    // The game's own blueprint needs a child called earned: setup() renames that child, and
    // onLevelInitialized() later shows it under the new name.
    const TablePtr blueprints = rt.global(n::blueprints).asTable();
    if (const TablePtr own = blueprints ? blueprints->get(n::small_star_earned).asTable() : nullptr) return own;
    return Table::of({{n::class_, n::Sprite},
                      {n::children, Table::list({node("Sprite", core::Str("empty"), {{n::image, "images/gui/dialog_score/star_empty"}, {n::scale, 0.18}}),
                                                 node("Sprite", n::earned, {{n::image, "images/gui/hud/star"}, {n::visible, false}})})}});
}

}  // namespace

TablePtr InTailorLevelUIDialog::blueprint(core::Runtime& rt) {
    const bool phone = rt.global(core::Str("isPhone")).truthy();
    const TablePtr scoreField = node("BorderSprite", n::score_field,
                                     {{n::image, "images/gui/hud/score_field"},
                                      {"borders", Table::of({{n::left, 25}, {n::right, 25}})},
                                      {n::children, Table::list({MiniGameElement::withPreset(rt, core::Str("txt_number_small"),
                                                                                             {{n::class_, n::Label}, {n::name, n::score_value}, {n::text, "0"}})})}});
    const TablePtr calendar = node("BorderSprite", core::Str("calendar"),
                                   {{n::image, "images/gui/hud/level_area"},
                                    {"borders", Table::of({{n::left, 20}, {n::right, 20}, {n::top, 20}, {"bottom", 20}})},
                                    {n::children, Table::list({node("Label", core::Str("caption"), {{n::textId, "MiniGame_Name"}}),
                                                               node("Label", n::episode_value, {{n::y, 40}})})}});
    const TablePtr elements = node("Sprite", core::Str("game_elements"),
                                   {{n::children, Table::list({scoreField, node("Label", core::Str("score_text"), {{n::textId, "SCORE"}}),
                                                               node("GameNode", n::stars)})}});
    const TablePtr menu = MiniGameElement::withPreset(rt, n::btn,
                                                      {{n::class_, n::Button},
                                                       {n::name, n::menu},
                                                       {n::image, "images/gui/hud/pause_btn"},
                                                       {n::scale, phone ? 1.28 : 1.2}});
    // What slides sits inside container, so showHide() moves a single node. The countdown label is
    // added to the dialog itself and does not slide with the HUD.
    return Table::of({{n::class_, n::InTailorLevelUIDialog},
                      {n::anchor, n::center},
                      {n::children, Table::list({node("GameNode", n::container,
                                                      {{n::children, Table::list({node("Sprite", n::background, {{n::image, "images/gui/hud/gui_bar"}}),
                                                                                  node("Sprite", core::Str("background_sparkles"), {{n::image, "images/gui/hud/sparkles"}}),
                                                                                  calendar, elements, menu, node("GameNode", n::coin_follow_target)})}})})}});
}

host::GameNode* InTailorLevelUIDialog::container() const { return getChild(n::container); }

void InTailorLevelUIDialog::setup() {
    core::Runtime& rt = runtime();
    starsTable = Value(Table::make());
    if (host::GameNode* stars = getChild(n::stars)) {
        for (int i = 1; i <= 5; ++i) {
            host::GameNode& slot = stars->newChild(starSlot(rt));
            // The earned star gets a numbered name, 1star_image to 5star_image, and the slot goes
            // to keys 1 to 5 of starsTable, so that onLevelInitialized() can find star i in slot
            // i.
            if (host::GameNode* earned = slot.getChild(n::earned)) earned->setName(core::Str(std::to_string(i) + "star_image"));
            starsTable.asTable()->append(Value(&slot));
        }
    }
    if (auto* label = dynamic_cast<host::Label*>(getChild(n::episode_value))) {
        const core::Object* player = rt.global(n::player).asObject();
        const Value current = player ? player->get(core::Str("currentLevel")) : Value();
        const Value id = core::askIfBound(rt.global(core::Str("gameInfo")), core::Str("getDisplayLevelIdentifier"), {current});
        label->setText(id.isNil() ? "" : rt.toText(id));
    }
    if (host::GameNode* pause = getChild(n::menu)) {
        // Holds the runtime by reference and looks the scene up at click time, so the request goes
        // to the scene that is current then.
        pause->rawset(n::onClick, Value(core::makeFunction(n::onClick, [&rt](const core::Values&) -> core::Values {
            core::callIfBound(rt.global(n::scene), n::requestMenu, {true});
            return {true};
        })));
    }
    // Has to follow the creation of the star slots, since it places them.
    onLayout();
    showHide(false, false);
    completionState = 0;
    // Differs from a score of 0, so even an unforced first updateScore() writes the label.
    previousScore = -1;
}

void InTailorLevelUIDialog::onLayout() {
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    isSideMenu = world.unitWidth() / world.unitHeight() > kSideRatio;
    const TablePtr slots = starsTable.asTable();
    std::size_t i = 0;
    for (const Value& v : slots ? slots->array() : std::vector<Value>{}) {
        auto* slot = v.as<host::GameNode>();
        if (!slot) continue;
        const double w = slot->width() + 10;
        slot->setScale(isSideMenu ? 0.5 : 1);
        // For a slot whose width() is 90, w is 100. In the side menu the stars are at half scale
        // and 50 apart, at -1, 49, 99, 149 and 199; otherwise they are 105 apart, at -250, -145,
        // -40, 65 and 170.
        slot->setX(isSideMenu ? w * static_cast<double>(i) / 2 - 1 : (w + 5) * static_cast<double>(i) - w / 2 * 5);
        ++i;
    }
    // The hidden position depends on the layout, so a hidden HUD has to be placed anew. During a
    // slide this call does nothing.
    showHide(isShowingHUD, false);
}

host::Point InTailorLevelUIDialog::hiddenPosition() const { return isSideMenu ? host::Point{-380, 0} : host::Point{0, 310}; }

void InTailorLevelUIDialog::showHide(bool show, bool animated) {
    // A request made during a slide is dropped, not queued; the caller has to ask again once it
    // has ended.
    if (isAnimating) return;
    if (animated) {
        showHideAnimated(show);
        return;
    }
    isShowingHUD = show;
    if (host::GameNode* c = container()) {
        c->setVisible(show);
        c->setPosition(show ? host::Point{0, 0} : hiddenPosition());
    }
}

void InTailorLevelUIDialog::showHideAnimated(bool show) {
    host::GameNode* c = container();
    if (!c || show == isShowingHUD) return;
    // Changes when the slide starts, so isShowingHUD tells the state aimed for, not where the
    // container is.
    isShowingHUD = show;
    isAnimating = true;
    // Must be visible before it slides in. When hiding, the last step below switches it off, so
    // the way out is seen too.
    if (show) c->setVisible(true);
    if (!show) {
        // The tailor dialog is faded out after 1000 ms, well within the HUD's 100 ms delay and
        // 2000 ms slide.
        if (auto* dialog = tailorDialog.as<host::GameNode>()) animate(*dialog, {Value(Table::of({{n::alpha, 0}, {n::duration, 1000}}))});
    }
    const host::Point to = show ? host::Point{0, 0} : hiddenPosition();
    const core::ObjectRef self = ref();
    animate(*c, {Value(Table::of({{n::delay, 100}})), Value(Table::of({{n::x, to.x}, {n::y, to.y}, {n::duration, 2000}, {"ease", "easeInOut"}})),
                 Value(Table::of({{n::call, core::makeFunction(n::call, [self, show](const core::Values&) -> core::Values {
                                       auto* me = self.as<InTailorLevelUIDialog>();
                                       if (!me) return {};
                                       if (!show) {
                                           if (host::GameNode* box = me->container()) box->setVisible(false);
                                       }
                                       // From now on onTick() no longer lays out the level, so the
                                       // call below is the one that fits it to the final position.
                                       me->isAnimating = false;
                                       if (host::Level* lv = host::Level::current(me->runtime())) lv->layoutLevel();
                                       return {};
                                   })}}))});
}

double InTailorLevelUIDialog::getVerticalHUDVisibleWidth() const {
    const host::GameNode* c = container();
    // In the side layout x runs from -380, hidden, to 0, shown. At -380 the sum is -150 and is
    // raised to 0, at -190 it is 40 and at 0 it is 230, each then scaled by scaleX().
    return std::max(0.0, (380 + (c ? c->x() : 0) - 150) * scaleX());
}

void InTailorLevelUIDialog::onTick(double dt) {
    tick(dt);
    if (isAnimating) {
        if (host::Level* lv = host::Level::current(runtime())) lv->layoutLevel();
    }
    // Forced, so label, coin target and stars are refreshed even when the score equals
    // previousScore.
    updateScore(true);
}

void InTailorLevelUIDialog::updateScore(bool force) {
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    const double score = level->get(n::displayScore).asNumber(level->score());
    if (score == previousScore && !force) return;
    if (host::GameNode* target = getChild(n::coin_follow_target); target && getChild(n::score_field)) {
        target->setPosition(getChild(n::score_field)->position());
    }
    if (auto* label = dynamic_cast<host::Label*>(getChild(n::score_value))) label->setText(host::toNumberString(score));
    tryCreateStarFloater();
    previousScore = score;
}

void InTailorLevelUIDialog::tryCreateStarFloater() {
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    const int stars = level->calcCompletionState();
    // Adds one floater per newly reached star: going from 1 to 3 gives starId 2 and 3. The count
    // only rises here, so a star that is lost and reached again is not announced twice.
    while (completionState < stars) {
        ++completionState;
        host::FloaterManager::of(runtime()).addFloater(Table::of({{n::class_, "FloaterEarnStar"}, {"starId", completionState}, {n::type, "star"}}));
    }
}

void InTailorLevelUIDialog::onLevelInitialized() {
    host::Level* level = host::Level::current(runtime());
    if (!level) return;
    // Taken over without floaters: stars already held are shown directly by the loop, and
    // updateScore() then finds nothing new to announce.
    completionState = level->calcCompletionState();
    const TablePtr slots = starsTable.asTable();
    for (int i = 1; slots && i <= completionState; ++i) {
        auto* slot = slots->get(Value(i)).as<host::GameNode>();
        if (host::GameNode* earned = slot ? slot->getChild(core::Str(std::to_string(i) + "star_image")) : nullptr) earned->setVisible(true);
    }
    if (level->get(n::isGamePlayLevel).truthy()) updateScore(true);
}

void InTailorLevelUIDialog::placeCounter() {
    auto* counter = tempCounter.as<host::GameNode>();
    if (!counter) return;
    const host::NodeWorld& world = runtime().service<host::NodeWorld>();
    // Keeps the divisions below valid: a scale of 0 or less counts as 1.
    const double scale = levelScale > 0 ? levelScale : 1;
    // Half the view in level units: 1200 by 800 at scale 2 gives x = 300 and y = 200, with y
    // negated outside the side layout.
    const double x = world.unitWidth() / (2 * scale);
    const double y = world.unitHeight() / (2 * scale);
    counter->setPosition({x, isSideMenu ? y : -y});
}

void InTailorLevelUIDialog::onLayoutLevelScale(double width, double height, double scale, bool flag) {
    // Stored before placeCounter(), which divides by it, and kept for startMinigame().
    levelScale = scale;
    placeCounter();
    if (auto* dialog = tailorDialog.as<MiniGameTailorDialog>()) dialog->onLayoutLevelScale(width, height, scale, flag);
}

// More than a query: it starts the first tutorial that is set and may start, trying introduction,
// sewing and material in that order, and then returns true. One call starts at most one. Without a
// UITutorial object the result is false.
bool InTailorLevelUIDialog::hasPendingTutorial() {
    core::Runtime& rt = runtime();
    core::Object* runner = rt.global(n::UITutorial).asObject();
    if (!runner) return false;
    for (const core::Str* id : {&n::tailorIntroductionTutorial, &n::tailorSewingTutorial, &n::tailorMaterialTutorial}) {
        const Value tutorial = runner->get(*id);
        if (tutorial.isNil() || !core::askIfBound(runner, n::canStartTutorial, {tutorial}).truthy()) continue;
        core::callIfBound(runner, n::start, {tutorial});
        return true;
    }
    return false;
}

void InTailorLevelUIDialog::startMinigame() {
    core::Runtime& rt = runtime();
    auto* dialog = dynamic_cast<MiniGameTailorDialog*>(createTailorDialog(rt, Value(n::MiniGameTailorDialog)));
    if (!dialog) return;
    tailorDialog = Value(dialog);
    dialog->setup();
    openTailorDialog(rt, *dialog);
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    // Layout calls that came before the dialog existed could not reach it, so it is given the view
    // size and the last stored scale here.
    dialog->onLayoutLevelScale(world.unitWidth(), world.unitHeight(), levelScale, false);
    host::Level* level = host::Level::current(rt);
    if (level) level->call(n::linkGuiBeforeTailor, {dialog});
    host::GameNode& counter = newChild(MiniGameElement::withPreset(rt, core::Str("txt_title"),
                                                                   {{n::class_, n::Label}, {n::text, "3"}, {n::textSize, 200}, {"color0", 0xFFFFFF}}));
    tempCounter = Value(&counter);
    placeCounter();
    // A started tutorial ends the method: no countdown is queued and NextMinigame is not called
    // from here.
    if (hasPendingTutorial()) return;
    const auto fade = [] { return Value(Table::of({{n::alpha, 0}, {n::duration, 1000}, {n::sound, "sound/gameplay/score/count"}})); };
    const auto show = [](const std::string& text) { return Value(Table::of({{n::text, text}, {n::alpha, 1}})); };
    const std::string go = rt.service<host::Texts>().getText(Value("TAILOR_START"));
    const core::ObjectRef dialogRef = dialog->ref();
    const Value begin = Value(Table::of({{n::call, core::makeFunction(n::call, [&rt, dialogRef](const core::Values&) -> core::Values {
                                              if (auto* d = dialogRef.as<host::GameNode>()) animate(*d, {Value(Table::of({{n::alpha, 1}, {n::duration, 1000}}))});
                                              if (host::Level* lv = host::Level::current(rt)) lv->call(n::NextMinigame, {0});
                                              return {};
                                          })}}));
    // The label already reads 3, so the list opens with a fade. Four fades, for 3, 2, 1 and the
    // start text, take about 4 seconds; then begin fades the tailor dialog in and moves the level
    // on. The counter is marked obsolete last, because it is the node that runs these steps.
    animate(counter, {fade(), show("2"), fade(), show("1"), fade(), show(go), fade(), begin, Value(Table::of({{n::obsolete, true}}))});
}

void InTailorLevelUIDialog::createMinigame(const Value& entry) {
    // Does nothing until startMinigame() has stored a dialog.
    if (auto* dialog = tailorDialog.as<MiniGameTailorDialog>()) dialog->createMinigame(entry);
}

void InTailorLevelUIDialog::bind(core::ClassBuilder<InTailorLevelUIDialog>& b) {
    using T = InTailorLevelUIDialog;
    b.field<&T::tailorDialog>("tailorDialog");
    b.field<&T::tempCounter>("tempCounter");
    b.field<&T::starsTable>("starsTable");
    b.field<&T::completionState>("completionState");
    b.field<&T::previousScore>("previousScore");
    b.field<&T::isSideMenu>("isSideMenu");
    b.field<&T::isShowingHUD>("isShowingHUD");
    b.field<&T::isAnimating>("isAnimating");
    b.field<&T::levelScale>("levelScale");
    // Carries the same text as the type that tryCreateStarFloater() gives its floaters.
    b.constant("indicatorType", Value("star"));
    b.method<&T::setup>(n::setup);
    b.method<&T::onLevelInitialized>("onLevelInitialized");
    b.method<&T::onLevelStart>("onLevelStart");
    b.method<&T::showHide>("showHide");
    b.method<&T::onLayoutLevelScale>("onLayoutLevelScale");
    b.method<&T::getVerticalHUDVisibleWidth>("getVerticalHUDVisibleWidth");
    b.method<&T::startMinigame>("startMinigame");
    b.method<&T::createMinigame>("createMinigame");
    b.method<&T::showHideAnimated>("showHideAnimated");
    b.method<&T::updateScore>("updateScore");
    b.method<&T::tryCreateStarFloater>("tryCreateStarFloater");
    b.method<&T::hasPendingTutorial>("hasPendingTutorial");
}

}  // namespace atelier::game
