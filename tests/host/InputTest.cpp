/*
 * Drives Input with simulated clicks, presses, moves and releases, and checks which node receives
 * them and what it does in response. Input calls come first and a tick then delivers them, so the
 * checks on handlers and component state follow a tick(), while hitTest and the errors for nodes
 * that cannot be clicked answer at once. Handlers stored on nodes with rawset record what they
 * hear into vectors that the tests compare in order. The later tests cover components that react
 * to the pointer themselves: buttons, switches, a scroll panel and a slider.
 */
#include <gtest/gtest.h>

#include "hostTestSupport.hpp"
#include "host/Log.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Slider.hpp"
#include "host/nodes/Switch.hpp"
#include "host/tasks/Task.hpp"
#include "host/tasks/TaskSystem.hpp"

namespace atelier::host {
namespace {

using core::Value;
using testing::T;

// World is a base class, so its runtime exists before the input member asks it for the service.
class InputTest : public ::testing::Test, public testing::World {
protected:
    Input& input = rt.service<Input>();
    std::vector<std::string> clicks;
    TaskSystem& tasks() { return *TaskSystem::of(rt); }

    GameNode& box(const char* cls, const char* name, double x, double y, double w, double h) {
        GameNode& n = add(T({{"class", cls}, {"name", name}, {"x", x}, {"y", y}, {"width", w}, {"height", h}}));
        // Stored on the node, this runs in place of the class's own onClick, so clicks lists the
        // names of the boxes in the order they were clicked.
        n.rawset("onClick", testing::recorder(clicks, name, Value(true)));
        return n;
    }
};

TEST_F(InputTest, ClickReachesTheTopmostClickableVisibleNode) {
    box("Button", "under", 0, 0, 100, 100);
    GameNode& over = box("Button", "over", 0, 0, 50, 50);
    GameNode& plain = box("Sprite", "plain", 0, 0, 20, 20);  // not clickable: lets clicks through
    GameNode& lowFloor = box("Button", "lowFloor", 60, 60, 40, 40);
    lowFloor.setFloor(-1);  // drawn below "under" although added later
    struct Case {
        Point at;
        const char* expected;
    };
    // At {10, 10} three boxes overlap and "plain" was added last, but it is not clickable, so
    // "over" wins. At {70, 70} "lowFloor" covers the point too, but its floor puts it beneath
    // "under". Nothing lies at {200, 200}, so hitTest gives null.
    for (const Case& c : {Case{{10, 10}, "over"}, Case{{70, 70}, "under"}, Case{{200, 200}, nullptr}}) {
        EXPECT_EQ(input.hitTest(c.at) ? input.hitTest(c.at)->name().str() : std::string("none"),
                  c.expected ? c.expected : "none");
    }
    (void)plain;
    over.setVisible(false);
    EXPECT_EQ(input.hitTest({10, 10})->name().str(), "under");
    over.setVisible(true);
    over.set("isInsidePriority", -5);
    GameNode& mouse = box("Button", "mouse", 0, 0, 30, 30);
    mouse.set("isInsidePriority", 99999);
    mouse.sendToBack();  // drawn first, but its priority wins
    EXPECT_EQ(input.hitTest({10, 10})->name().str(), "mouse");

    // {70, 70} is outside the 30 by 30 "mouse", so its high priority does not matter there and
    // "under" gets the click.
    input.clickAt({70, 70});
    input.clickAt({10, 10});
    tick(16);
    EXPECT_EQ(clicks, (std::vector<std::string>{"under", "mouse"}));
}

TEST_F(InputTest, ClickByNameOrPathAndWhatHearsIt) {
    GameNode& dialog = add(T({{"class", "GameNode"}, {"name", "dialog"}}));
    auto& ok = dynamic_cast<Button&>(
        dialog.newChild(T({{"class", "Button"}, {"name", "ok"}, {"width", 10}, {"height", 10}, {"soundId", "sound/gui/click"}})));
    std::vector<std::string> heard;
    // Listeners also hear clicks that hit nothing, with a null node, so they must test it before
    // use.
    input.addClickListener([&](GameNode* n, Point) { heard.push_back(n ? n->name().str() : "nothing"); });
    input.click("dialog/ok");
    input.clickAt({900, 900});
    tick(16);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok", "nothing"}));
    EXPECT_EQ(rt.service<Log>().ofKind("sound").at(0).name, "sound/gui/click");

    // A replaced onClick on one button runs instead of the class's.
    ok.rawset("onClick", testing::recorder(clicks, "replaced"));
    input.click(ok);
    tick(16);
    EXPECT_EQ(clicks, std::vector<std::string>{"replaced"});
    // An interceptor (a running task) takes the click first.
    bool intercept = true;
    // The interceptor stays registered for the rest of the test. It captures the flag by
    // reference, so clearing intercept below is what lets clicks through again.
    input.addClickInterceptor([&](GameNode*, Point) { return intercept; });
    input.click(ok);
    tick(16);
    EXPECT_EQ(clicks, std::vector<std::string>{"replaced"});
    intercept = false;

    // A running task that takes clicks gets them first.
    auto* waiting = tasks().addTask(T({{"class", "Task"}, {"duration", -1}}));
    waiting->rawset("click", core::makeFunction("click", [](const core::Values&) -> core::Values { return {true}; }));
    // Input is handled before tasks within a frame, so this tick gives the task a turn before the
    // click arrives.
    tick(16);
    input.click(ok);
    tick(16);
    EXPECT_EQ(clicks, std::vector<std::string>{"replaced"});
    // Left running, the task would take the next click too, and the disabled button's check would
    // pass without testing the button.
    tasks().cancelTask(waiting);

    // A disabled button swallows the click; hidden or unclickable ones cannot be clicked by name.
    ok.setEnabled(false);
    input.click("ok");
    tick(16);
    // The one entry is the earlier "replaced": the disabled button neither raises nor runs its
    // handler.
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_THROW(input.click("nothing_here"), core::Error);
    ok.setVisible(false);
    EXPECT_THROW(input.click("ok"), core::Error);
    ok.setVisible(true);
    ok.setClickable(false);
    EXPECT_THROW(input.click(ok), core::Error);
}

TEST_F(InputTest, PressMoveAndRelease) {
    GameNode& a = box("Button", "a", 0, 0, 100, 100);
    box("Button", "b", 200, 0, 100, 100);
    std::vector<std::string> events;
    auto on = [&](const char* what) {
        return Value(core::makeFunction(what, [&events, what](const core::Values& args) -> core::Values {
            // Records the pointer's x, so a move to {50, 10} is logged as "moved@50".
            events.push_back(std::string(what) + "@" + core::numberToString(core::arg(args, 1).asNumber()));
            return {};
        }));
    };
    a.rawset("onMouseLeftDown", on("down"));
    a.rawset("onMouseMoved", on("moved"));
    a.rawset("onMouseLeftUp", on("up"));
    input.press({10, 10});
    tick(16);
    EXPECT_EQ(dynamic_cast<Button&>(a).state(), 2);
    input.move({50, 10});
    // {60, 10} is still inside "a", which spans 0 to 100, so this press and release make the
    // single click expected below.
    input.release({60, 10});
    // Released off the pressed node: no click.
    input.press({10, 10});
    // The point lies on "b", yet "a" hears the release because the press began there. Neither
    // button is clicked.
    input.release({250, 10});
    tick(16);
    EXPECT_EQ(events, (std::vector<std::string>{"down@10", "moved@50", "up@60", "down@10", "up@250"}));
    EXPECT_EQ(clicks, std::vector<std::string>{"a"});
    EXPECT_EQ(dynamic_cast<Button&>(a).state(), 0);
}

TEST_F(InputTest, ComponentsAnswerPointerInput) {
    // A switch toggles; switches of one group act as a choice.
    auto& s1 = dynamic_cast<Switch&>(add(T({{"class", "Switch"}, {"name", "s1"}, {"width", 10}, {"height", 10}, {"group", "g"}})));
    auto& s2 = dynamic_cast<Switch&>(add(T({{"class", "Switch"}, {"name", "s2"}, {"x", 20}, {"width", 10}, {"height", 10}, {"group", "g"}})));
    auto& lone = dynamic_cast<Switch&>(add(T({{"class", "Switch"}, {"name", "lone"}, {"x", 40}, {"width", 10}, {"height", 10}})));
    std::vector<std::string> changes;
    s1.rawset("valueChanged", testing::recorder(changes, "s1"));
    input.click("s1");
    input.click("s2");
    input.click("lone");
    input.click("lone");
    tick(16);
    EXPECT_FALSE(s1.checked());
    EXPECT_TRUE(s2.checked());
    EXPECT_FALSE(lone.checked());
    // s1 changes twice, once when clicked on and once when clicking s2 turns it off. The lone
    // switch has no group, so its second click simply turns it off.
    EXPECT_EQ(changes, (std::vector<std::string>{"s1", "s1"}));

    // Dragging a scroll panel moves its scroll node, within the scroll area.
    auto& panel = dynamic_cast<ScrollPanel&>(
        add(T({{"class", "ScrollPanel"}, {"x", 500}, {"width", 100}, {"height", 200}, {"scrollAreaHeight", 500}})));
    GameNode& content = panel.createScrollNode(false);
    input.press({550, 150});
    // The pointer moves 100 up, from 150 to 50, and the content follows to y = -100.
    input.move({550, 50});
    tick(16);
    EXPECT_TRUE(panel.isTouching());
    EXPECT_EQ(content.y(), -100);
    // Far past the end: the content stops at 200 - 500 = -300, where the bottom of the area meets
    // the bottom of the panel.
    input.move({550, -1000});
    input.release({550, -1000});
    tick(16);
    EXPECT_EQ(content.y(), -300);
    EXPECT_FALSE(panel.isTouching());

    auto& slider = dynamic_cast<Slider&>(
        add(T({{"class", "Slider"}, {"x", 800}, {"y", 100}, {"width", 20}, {"height", 20}, {"minY", 100}, {"maxY", 300}})));
    input.press({805, 105});
    input.move({805, 250});
    tick(16);
    // The slider takes the pointer's y itself; the 5 between its top and the pressed point is not
    // kept. Its value is the share of the range covered: (250 - 100) / (300 - 100) = 0.75.
    EXPECT_EQ(slider.y(), 250);
    EXPECT_EQ(slider.value(), 0.75);
}

}  // namespace
}  // namespace atelier::host
