/*
 * Plays minigames inside a running level by sending pointer events and ticking frames, then checks
 * which steps count and how a game ends. A table of pointer paths tries each gesture alone, with
 * cases on both sides of its limits. The later tests cover whole games: step order, winning,
 * timing out, queueing, linked frame strips and the content's own minigames. A finished minigame
 * destroys itself, so tests that play to the end take an object reference beforehand and ask that,
 * not the raw pointer, whether the game still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/minigames/MiniGameElement.hpp"
#include "game/minigames/MiniGameHold.hpp"
#include "game/minigames/MiniGameRange.hpp"
#include "host/Log.hpp"
#include "host/autoplay/GesturePlayer.hpp"
#include "host/events/EventManager.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Sprite.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"
#include "levelRuntimeSupport.hpp"
#include "miniGameSupport.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::TablePtr;
using core::Value;
using host::Point;
using testing::L;
using testing::T;

// A level with one minigame open at the screen's centre, played through the engine's pointer.
struct MiniGameLevel : testing::LevelGame {
    // Registers the description under the name "game" and has the level create it, so the game
    // goes through the level's own queue. It starts at once only when no other minigame is open.
    MiniGame* open(const TablePtr& description) {
        testing::setMiniGames(rt, {{"game", description}});
        return core::first(level->call(Str("createMiniGame"), {"game", T({{"x", 1024}, {"y", 768}})})).as<MiniGame>();
    }
    host::Input& input() { return rt.service<host::Input>(); }
    // Positions count from 1 in playing order, which is the reverse of the item list: position 1
    // is the last gesture item. Plain pictures take no position.
    MiniGameElement* element(MiniGame& g, int position) const {
        return g.sequence.asTable()->get(Value(position)).as<MiniGameElement>();
    }
    std::vector<std::string> logged(const std::string& kind) const {
        std::vector<std::string> out;
        for (const host::LogEntry& e : rt.service<host::Log>().entries()) {
            // Name and detail are joined by a space only when there is a detail, so "lost game"
            // has no trailing blank.
            if (e.kind == kind) out.push_back(e.name + (e.detail.empty() ? "" : " " + e.detail));
        }
        return out;
    }
};

// One pointer event of a path, in the element's own coordinates; each is followed by a frame.
struct Event {
    // A Wait uses x as its length in milliseconds, with 0 meaning 100, and is itself the frame.
    // The two green kinds ignore the coordinates and click at the element's origin.
    enum Kind { Press, Move, Release, Click, Wait, PressInGreen, PressOutOfGreen } kind;
    double x = 0, y = 0;
};

struct GestureCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    TablePtr item;
    std::vector<Event> path;
    bool done;
};

// Presses at (-100, 229.1), a point 250 from the centre at about 113.6 degrees, then moves round
// that circle. With 330 and 30 this gives eleven moves, with 300 and 30 ten.
std::vector<Event> ring(double fromDeg, double toDeg, double stepDeg) {
    std::vector<Event> out;
    const double startX = -100, startY = std::sqrt(250.0 * 250 - 100 * 100);
    out.push_back({Event::Press, startX, startY});
    const double start = std::atan2(startY, startX) * 180 / std::numbers::pi + fromDeg;
    // The sign of the step alone sets the direction, as the limit is compared by size; a step of 0
    // would never end. The small tolerance keeps the last move in spite of rounding.
    for (double a = stepDeg; std::abs(a) <= std::abs(toDeg) + 1e-9; a += stepDeg) {
        const double rad = (start + a) * std::numbers::pi / 180;
        out.push_back({Event::Move, 250 * std::cos(rad), 250 * std::sin(rad)});
    }
    out.push_back({Event::Wait});
    return out;
}

// Swings between +half and -half, starting from the middle. With 110 the first move covers 110 and
// each later one 220; with 20 they cover 20 and 40. Without the press the pointer only hovers.
std::vector<Event> strokes(int count, double half, bool pressed) {
    std::vector<Event> out;
    if (pressed) out.push_back({Event::Press, 0, 0});
    for (int i = 0; i < count; ++i) out.push_back({Event::Move, i % 2 == 0 ? half : -half, 0});
    return out;
}

class GestureTest : public ::testing::TestWithParam<GestureCase> {};

TEST_P(GestureTest, APointerPathDoesTheStepOrNot) {
    const GestureCase& c = GetParam();
    MiniGameLevel g;
    MiniGame* game = g.open(T({{"class", "MiniGame"}, {"items", L({c.item})}}));
    ASSERT_TRUE(game && game->started);
    MiniGameElement* element = g.element(*game, 1);
    ASSERT_TRUE(element);
    auto* range = dynamic_cast<MiniGameRange*>(element);
    // Converted at each event and not beforehand, so a point stays right if the element has moved
    // meanwhile.
    const auto at = [&](const Event& e) { return element->toGlobal({e.x, e.y}); };
    for (const Event& e : c.path) {
        switch (e.kind) {
            case Event::Press: g.input().press(at(e)); break;
            case Event::Move: g.input().move(at(e)); break;
            case Event::Release: g.input().release(at(e)); break;
            case Event::Click: g.input().clickAt(at(e)); break;
            case Event::Wait: g.tick(e.x > 0 ? e.x : 100); continue;
            case Event::PressInGreen:
            case Event::PressOutOfGreen: {
                ASSERT_TRUE(range);
                const bool wantInside = e.kind == Event::PressInGreen;
                // Steps in 10 ms frames, for at most 2 s, so that the click comes in the very
                // frame state where the meter is on the wanted side. A longer step could jump over
                // the range.
                for (int i = 0; i < 200 && range->isMeterInsideRange() != wantInside; ++i) g.tick(10);
                ASSERT_EQ(range->isMeterInsideRange(), wantInside);
                g.input().clickAt(element->toGlobal({0, 0}));
                break;
            }
        }
        g.tick(100);
    }
    // Both pointers are still used here, so a path must end less than 600 ms after its step is
    // done; later the won minigame would be gone.
    EXPECT_EQ(element->done(), c.done);
    EXPECT_EQ(game->stepsCompleted, c.done ? 1 : 0) << "a step is reported once";
}

const Event kWait{Event::Wait};
// The frame after the press adds 100 ms. Three of these waits make 700 ms, enough for a Hold,
// while release after one of them comes at 300 ms, which is too early.
const Event kHoldOn{Event::Wait, 200};

// Several cases sit close to a limit. The drop target is at x 200: letting go at 300, 100 away,
// counts, and at 302 it does not. On a slider of length 400, 390 is enough but 360, exactly 90
// percent, is not, and the move to 400 after the release adds nothing. With rotation 90 the track
// runs along y while the path keeps the element's own axes. A circle needs more than 300 degrees,
// and 330 will do. A button with ordinal 2 is not done by a click, even as the only item.
INSTANTIATE_TEST_SUITE_P(
    Elements, GestureTest,
    ::testing::Values(
        GestureCase{"ButtonInTurn", T({{"type", "Button"}, {"ordinal", 1}}), {{Event::Click, 0, 0}}, true},
        GestureCase{"ButtonOutOfTurn", T({{"type", "Button"}, {"ordinal", 2}}), {{Event::Click, 0, 0}}, false},
        GestureCase{"HoldHeldLongEnough", T({{"type", "Hold"}}), {{Event::Press, 0, 420}, kHoldOn, kHoldOn, kHoldOn}, true},
        GestureCase{"HoldLetGoEarly", T({{"type", "Hold"}}), {{Event::Press, 0, 420}, kHoldOn, {Event::Release, 0, 420}, kHoldOn, kHoldOn}, false},
        GestureCase{"HoldLeftByThePointer", T({{"type", "Hold"}}), {{Event::Press, 0, 420}, {Event::Move, 600, 420}, kHoldOn, kHoldOn}, false},
        GestureCase{"CircleClockwise", T({{"type", "Circle"}}), ring(0, 330, 30), true},
        GestureCase{"CircleNotQuiteRound", T({{"type", "Circle"}}), ring(0, 300, 30), false},
        GestureCase{"CircleCounterClockwise", T({{"type", "Circle"}}), ring(0, -330, -30), false},
        GestureCase{"RubHardStrokes", T({{"type", "Rub"}}), strokes(8, 110, true), true},
        GestureCase{"RubWithoutPressing", T({{"type", "Rub"}}), strokes(8, 110, false), false},
        GestureCase{"RubHoverCountsWhenAllowed", T({{"type", "Rub"}, {"needHoldMouse", false}}), strokes(8, 110, false), true},
        GestureCase{"RubGentleStrokes", T({{"type", "Rub"}}), strokes(8, 20, true), false},
        GestureCase{"RangeInTheGreen", T({{"type", "Range"}}), {{Event::PressInGreen}}, true},
        GestureCase{"RangeOutOfTheGreen", T({{"type", "Range"}}), {{Event::PressOutOfGreen}}, false},
        GestureCase{"DropOnTheTarget",
                    T({{"type", "DragAndDrop"}, {"dragButton", T({{"x", -300}, {"y", 200}})}, {"endPos", T({{"x", 200}, {"y", -100}})}}),
                    {{Event::Press, -300, 200}, {Event::Move, -50, 50}, {Event::Move, 200, -100}, {Event::Release, 200, -100}},
                    true},
        GestureCase{"DropJustWithinTheRadius",
                    T({{"type", "DragAndDrop"}, {"dragButton", T({{"x", -300}, {"y", 200}})}, {"endPos", T({{"x", 200}, {"y", -100}})}}),
                    {{Event::Press, -300, 200}, {Event::Move, 300, -100}, {Event::Release, 300, -100}},
                    true},
        GestureCase{"DropBesideTheTarget",
                    T({{"type", "DragAndDrop"}, {"dragButton", T({{"x", -300}, {"y", 200}})}, {"endPos", T({{"x", 200}, {"y", -100}})}}),
                    {{Event::Press, -300, 200}, {Event::Move, 302, -100}, {Event::Release, 302, -100}},
                    false},
        GestureCase{"SliderToTheEnd", T({{"type", "Slider"}, {"length", 400}}),
                    {{Event::Press, 0, 0}, {Event::Move, 200, 0}, {Event::Move, 390, 0}, kWait},
                    true},
        GestureCase{"SliderStopsAtNinetyPercent", T({{"type", "Slider"}, {"length", 400}}),
                    {{Event::Press, 0, 0}, {Event::Move, 360, 0}, {Event::Release, 360, 0}, {Event::Move, 400, 0}, kWait},
                    false},
        GestureCase{"SliderTurnedDown", T({{"type", "Slider"}, {"length", 400}, {"rotation", 90}}),
                    {{Event::Press, 0, 0}, {Event::Move, 0, 395}, kWait},
                    true}),
    [](const ::testing::TestParamInfo<GestureCase>& p) { return std::string(p.param.name); });

// A sequential minigame is played from its last gesture item to its first, one step shown at a
// time; it is won 600 ms after the last step, tells its task and the event, and leaves.
TEST(MiniGame, SequentialStepsComeOneAtATimeFromTheLastItem) {
    MiniGameLevel g;
    std::vector<std::string> events;
    host::EventManager::of(g.rt).addListener([&](const Str& type, const Value&) { events.push_back(type.str()); });
    MiniGame* game = g.open(T({{"class", "MiniGame"},
                               {"sequential", true},
                               {"items", L({T({{"type", "Button"}, {"ordinal", 2}}), T({{"type", "Button"}, {"ordinal", 1}}),
                                            T({{"name", "picture"}})})}}));
    const core::ObjectRef self = game->ref();
    host::Task* task = host::TaskSystem::of(g.rt)->addTask(T({{"class", "Task"}, {"duration", -1}}));
    const core::ObjectRef taskRef = task->ref();
    // The function is stored on the task itself, so it holds a reference and not a raw pointer,
    // and does nothing once the task is gone.
    task->set(Str("minigameDelivered"), core::makeFunction(Str("delivered"), [taskRef](const core::Values&) -> core::Values {
                  if (auto* t = taskRef.as<host::Task>()) t->finish();
                  return {};
              }));
    game->owningTask = Value(task);
    // Children are named by type and ordinal. button1 is listed second, but as the last gesture
    // item it is the first step.
    host::GameNode* one = game->getChild(Str("button1"));
    host::GameNode* two = game->getChild(Str("button2"));
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(one->isShown());
    EXPECT_FALSE(two->isShown()) << "only the current step shows";
    g.input().click(*one);
    g.tick(100);
    EXPECT_FALSE(one->isShown());
    EXPECT_TRUE(two->isShown());
    g.input().click(*two);
    g.tick(100);
    EXPECT_TRUE(game->allStepsDone);
    EXPECT_TRUE(self) << "won 600 ms after the last step";
    // With the 100 ms already passed this makes 650 ms, just beyond the delay.
    g.tick(550);
    EXPECT_FALSE(self);
    // The finished task is removed by the next frame, not at the moment it is told.
    g.tick(16);
    EXPECT_FALSE(taskRef) << "its task is told";
    EXPECT_EQ(events, std::vector<std::string>{"Minigame"});
    const std::vector<std::string> log = g.logged("minigame");
    ASSERT_EQ(log.size(), 4u);
    // The fourth entry ends in a duration, so only its beginning is compared, below.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"started game", "step 1 of 2: button", "step 2 of 2: button"}));
    EXPECT_EQ(log[3].rfind("won game in ", 0), 0u) << log[3];
}

// In free order every step shows from the start and may be done in any order.
TEST(MiniGame, FreeOrderStepsShowTogetherAndGoInAnyOrder) {
    MiniGameLevel g;
    MiniGame* game = g.open(T({{"class", "MiniGame"},
                               {"items", L({T({{"type", "Button"}, {"ordinal", 1}, {"x", -200}}),
                                            T({{"type", "Hold"}, {"x", 200}, {"y", -100}, {"holdTime", 300}})})}}));
    const core::ObjectRef self = game->ref();
    // The Hold is the last item listed and therefore position 1.
    auto* hold = dynamic_cast<MiniGameHold*>(g.element(*game, 1));
    host::GameNode* button = game->getChild(Str("button1"));
    ASSERT_TRUE(hold && button);
    auto* holdButton = hold->part(MiniGameHold::Part::Button).as<host::GameNode>();
    ASSERT_TRUE(holdButton);
    EXPECT_EQ(holdButton->parent(), game) << "the hold's button stands in front of the border";
    EXPECT_TRUE(button->isShown() && holdButton->isShown());
    g.input().press(holdButton->toGlobal({0, 0}));
    // Four frames of 100 ms exceed the holdTime of 300.
    g.tick(100, 4);
    g.input().release(holdButton->toGlobal({0, 0}));
    EXPECT_TRUE(hold->done());
    EXPECT_FALSE(game->allStepsDone);
    g.input().click(*button);
    g.tick(100);
    EXPECT_TRUE(game->allStepsDone);
    g.tick(600);
    EXPECT_FALSE(self);
}

// The clock runs only while the level runs; the minigame is lost once more than 100 s of play
// have passed, and the task waiting for it ends rather than waiting for ever.
TEST(MiniGame, TimesOutAfterAHundredSecondsOfUnpausedPlay) {
    MiniGameLevel g;
    MiniGame* game = g.open(testing::oneButtonMiniGame());
    const core::ObjectRef self = game->ref();
    host::Task* task = host::TaskSystem::of(g.rt)->addTask(T({{"class", "Task"}, {"duration", -1}}));
    const core::ObjectRef taskRef = task->ref();
    game->owningTask = Value(task);
    g.level->incPaused();
    // 150 s is well past the limit, so a clock that ran during the pause would lose the game here.
    g.tick(1000, 150);
    EXPECT_EQ(game->timer, 0) << "paused: the clock stands";
    g.level->decPaused();
    // 100 frames of 1000 ms bring the clock to exactly 100 s, which is still allowed; the single
    // millisecond after it loses the game.
    g.tick(1000, 100);
    EXPECT_TRUE(self) << "not at exactly 100 s";
    EXPECT_FALSE(game->failed);
    g.tick(1);
    EXPECT_FALSE(self);
    EXPECT_EQ(g.logged("minigame").back(), "lost game");
    g.tick(16);
    EXPECT_FALSE(taskRef) << "the waiting task ends with the loss";
}

// A minigame its owner closes without the level still lets the queue move on.
TEST(MiniGame, ClosedByItsOwnerItLeavesTheQueue) {
    MiniGameLevel g;
    MiniGame* first = g.open(testing::oneButtonMiniGame());
    MiniGame* second = core::first(g.level->call(Str("createMiniGame"), {"game", T({})})).as<MiniGame>();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(second->started);
    first->close();
    // No tick lies between, so the next minigame must start within close itself.
    EXPECT_TRUE(second->started) << "the next one plays";
    EXPECT_EQ(g.level->get(Str("activeMiniGame")), Value(second));
}

// A strip linked before its gesture is not found; one after it moves with the step; a trait
// picks the strip for the customer's look.
TEST(MiniGame, FrameStripsAreFoundAfterTheirGestureAndByTrait) {
    MiniGameLevel g;
    MiniGame* game = g.open(T({{"class", "MiniGame"},
                               {"items", L({T({{"name", "early"}, {"image", "strip"}, {"frameCount", 4}}),
                                            T({{"type", "Button"}, {"ordinal", 1}, {"linkedFrameStrip", L({"early", "late"})}}),
                                            T({{"name", "late"}, {"image", "strip"}, {"frameCount", 4}})})}}));
    const TablePtr strips = g.element(*game, 1)->linkedFrameStrips.asTable();
    ASSERT_EQ(strips->length(), 1u) << "only the strip after the gesture";
    auto* late = strips->get(1).as<host::Sprite>();
    EXPECT_EQ(late->name().str(), "late");
    g.input().click(*game->getChild(Str("button1")));
    g.tick(100);
    EXPECT_EQ(late->frame(), 1) << "a button moves its strips on by one";

    MiniGameLevel h;
    testing::setMiniGames(h.rt, {{"game", T({{"class", "MiniGame"},
                                             {"items", L({T({{"type", "Slider"}, {"length", 100}, {"linkedFrameStrip", "strip"}, {"hasTrait", true}}),
                                                          T({{"name", "stripc1rich"}, {"image", "strip"}, {"frameCount", 10}})})}})}});
    // The fourth argument is the look. It is joined to the linked name, "strip" + "c1rich", which
    // matches the item "stripc1rich".
    auto* traited = core::first(h.level->call(Str("createMiniGame"), {"game", T({}), Value(), "c1rich"})).as<MiniGame>();
    ASSERT_TRUE(traited);
    EXPECT_EQ(h.element(*traited, 1)->linkedFrameStrips.asTable()->length(), 1u) << "the trait is appended to the name";
}

// Every minigame of the content is made of elements a player can finish: the automatic player's
// hand wins each one within a few seconds.
TEST(MiniGame, EveryContentMinigameCanBeWonByTheGestures) {
    testing::Game game;
    const TablePtr registry = game.rt.global(Str("minigames")).asTable();
    std::vector<std::string> ids;
    registry->forEach([&](const Value& k, const Value& v) {
        if (k.isString() && v.asTable() && v.asTable()->get(Str("class")) == Value("MiniGame")) ids.push_back(k.asString());
    });
    // Without this, an empty registry would pass, as the loop below would run no game at all.
    ASSERT_GE(ids.size(), 14u);
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        MiniGameLevel g;
        const TablePtr fromContent = registry->get(Value(id)).asTable();
        MiniGame* played = g.open(fromContent);
        ASSERT_TRUE(played);
        const core::ObjectRef self = played->ref();
        // A constant in place of chance makes the hand play the same way on every run.
        host::GesturePlayer hand(g.rt, 1, [] { return 0.5; });
        double ms = 0;
        // The 15 s limit lies far below the 100 s timeout, so a game that cannot be won shows up
        // as still running and not as lost.
        for (; self && ms < 15000; ms += 100) {
            hand.play(ms);
            g.tick(100);
        }
        EXPECT_FALSE(self) << "still running after " << ms << " ms";
        // A lost minigame disappears too, so only the last log entry proves a win.
        EXPECT_EQ(g.logged("minigame").back().rfind("won ", 0), 0u) << g.logged("minigame").back();
    }
}

}  // namespace
}  // namespace atelier::game
