/*
 * Builds the shared blueprints in a test game and checks that each gives the right node class,
 * with its parts and preset values in place. The coffee timer and the progress bars are then
 * driven through their calls, and the frame, pointer, label text and clip rectangle are compared
 * with worked numbers. The last test replaces the print function to see what the debug trace puts
 * out.
 */
#include <gtest/gtest.h>

#include "gameTestSupport.hpp"
#include "game/foundation/debugTrace.hpp"
#include "game/objects/ProgressBar.hpp"
#include "game/scenes/CoffeeTimer.hpp"
#include "host/nodes/Button.hpp"
#include "host/nodes/Label.hpp"

namespace atelier::game {
namespace {

using core::Value;
using testing::T;

// Joins the test base with the game, so a test can use rt, world and addBlueprint directly. The
// framework makes a new object for every test, so each starts from a new game.
class SharedBlueprintsTest : public ::testing::Test, public testing::Game {};

TEST_F(SharedBlueprintsTest, RegistriesAndPresetsExist) {
    for (const char* name : {"blueprints", "dialogs", "setups"}) EXPECT_TRUE(rt.global(name).isTable()) << name;
    for (const char* preset : {"outline", "outline_small", "btn", "silent_btn", "swtch", "play_button", "txt", "txt_small", "txt_title",
                               "txt_title_small", "txt_title_straight", "txt_button", "txt_level_name", "txt_number_small",
                               "txt_number_large", "txt_outline_number"}) {
        const core::TablePtr t = rt.path(std::string("setups.") + preset).asTable();
        // Without this stop the next line would read the class through a null table.
        ASSERT_TRUE(t) << preset;
        EXPECT_NE(rt.registry().getClass(t->get("class").asStr()), nullptr) << preset;
    }
}

TEST_F(SharedBlueprintsTest, EachBlueprintBuilds) {
    // Casting to a reference doubles as a check: a blueprint that builds another class throws
    // std::bad_cast and fails the test.
    auto& big = dynamic_cast<ProgressBar&>(addBlueprint("progressbar_big"));
    EXPECT_EQ(big.back()->get("image"), Value("progressbar_fix"));
    EXPECT_EQ(big.front()->position(), (host::Point{-1, -2}));
    EXPECT_EQ(big.label(), nullptr);
    EXPECT_EQ(big.get("startClip"), Value(11));

    auto& labelled = dynamic_cast<ProgressBar&>(addBlueprint("progressbar_fix_label"));
    auto* text = dynamic_cast<host::Label*>(labelled.label());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textSize(), 32);
    // The colour is checked as a number and the font against the preset table, so a change to the
    // preset's font does not break the test.
    EXPECT_EQ(text->get("color0"), Value(0xFFF88A));
    EXPECT_EQ(text->get("font"), rt.path("setups.txt_outline_number.font"));  // from the preset
    // The children come in order: back, front, label.
    EXPECT_EQ(labelled.children().at(2).get(), text);

    auto& timer = dynamic_cast<CoffeeTimer&>(addBlueprint("coffee_timer"));
    ASSERT_NE(timer.pointer(), nullptr);
    EXPECT_EQ(timer.pointer()->get("image"), Value("images/game_scene/timer_pointer_big"));
    EXPECT_EQ(timer.get("downScale"), Value(0.9));

    host::GameNode& cont = addBlueprint("click_to_continue");
    EXPECT_EQ(cont.name().str(), "click_to_continue");
    EXPECT_EQ(cont.get("text"), Value("CLICK_TO_CONTINUE"));  // no text for the id yet: the id shows
    EXPECT_EQ(cont.alpha(), 0);

    auto& skip = dynamic_cast<host::Button&>(addBlueprint("skip_story"));
    EXPECT_EQ(skip.x(), 2000);
    EXPECT_EQ(skip.scaleX(), 1);
    EXPECT_EQ(skip.soundId(), rt.path("setups.btn.soundId").asStr());
    ASSERT_NE(skip.label(), nullptr);
    EXPECT_EQ(skip.label()->name().str(), "skip_label");
    EXPECT_EQ(skip.label()->get("lineHeight"), Value(70));

    host::GameNode& chooser = addBlueprint("product_chooser");
    EXPECT_EQ(chooser.name().str(), "productChooser");
    EXPECT_NE(dynamic_cast<host::Button*>(chooser.getChild("chooserBack")), nullptr);
    EXPECT_EQ(chooser.getChild("chooserPointer")->anchorPoint(), (host::Point{16, 113}));

    // Building never changes the shared tables.
    addBlueprint("progressbar_fix_label");
    // By now the blueprint has been built twice; its table must still hold the plain class name,
    // or later builds would start from altered data.
    EXPECT_EQ(rt.path("blueprints.progressbar_fix_label.label.class"), Value("Label"));
}

TEST(SharedBlueprintsOnPhones, SkipButtonMovesAndGrows) {
    // The flag is set in the game's constructor callback, before the blueprint is built. Without
    // it the same button stands at x 2000 with scale 1.
    testing::Game phone([](core::Runtime& rt) { rt.setGlobal("isPhone", Value(true)); });
    host::GameNode& skip = phone.addBlueprint("skip_story");
    EXPECT_EQ(skip.x(), 1970);
    EXPECT_EQ(skip.scaleX(), 1.5);
}

// Both 0.33 and 0.66 are still outside the green zone, while 0.4 and 0.5 are inside. The pointer
// makes one full turn over the whole range, so 0.25 gives 0.25 * 360 = 90 degrees.
TEST_F(SharedBlueprintsTest, CoffeeTimerTurnsGreenInTheMiddleZone) {
    auto& timer = dynamic_cast<CoffeeTimer&>(addBlueprint("coffee_timer"));
    EXPECT_EQ(timer.fraction(), 0);
    struct Case {
        double f;
        bool green;
        double pointer;
    };
    // The last case goes back from 0.66 to 0.4, so green also has to return after it was lost.
    for (const Case& c : {Case{0.25, false, 90}, Case{0.33, false, 118.8}, Case{0.5, true, 180}, Case{0.66, false, 237.6},
                          Case{0.4, true, 144}}) {
        timer.call("setFraction", {c.f});
        EXPECT_EQ(timer.isGreen(), c.green) << c.f;
        EXPECT_EQ(timer.get("frame"), Value(c.green ? 1 : 0)) << c.f;
        // Compared with a tolerance because products such as 0.33 * 360 are not exact in floating
        // point.
        EXPECT_NEAR(timer.pointer()->rotation(), c.pointer, 1e-9) << c.f;
    }
}

TEST_F(SharedBlueprintsTest, ProgressBarLabelAndClip) {
    // Must come before the bar is built: the image's 200 by 20 gives the fill its centre anchor
    // and the clip its full width.
    world.defineImage("progressbar_fix_fill", host::ImageInfo{200, 20, 1});
    auto& bar = dynamic_cast<ProgressBar&>(addBlueprint("progressbar_fix_label"));  // startClip 12, endClip 13
    auto& text = dynamic_cast<host::Label&>(*bar.label());
    // The fill's top-left corner: its position (-1, -2) less its centre anchor (100, 10).
    struct Case {
        double set;
        double stored;
        const char* label;
        double clipWidth;  // negative: no clip
    };
    // The clip runs from startClip 12 to 200 - 13 = 187, a span of 175, so 0.5 gives 12 + 87.5 =
    // 99.5. Percentages are cut, not rounded: 0.996 shows 99%, and 100% appears only from 1 on.
    // Below zero the stored value becomes 0; above one it is kept, while the label stays at 100%.
    const Case cases[] = {
        {0, 0, "0%", 12},         {-0.2, 0, "0%", 12},     {0.5, 0.5, "50%", 12 + 175 * 0.5},
        {0.125, 0.125, "12%", 12 + 175 * 0.125}, {0.996, 0.996, "99%", 12 + 175 * 0.996}, {1, 1, "100%", -1},
        {1.5, 1.5, "100%", -1},   {0.005, 0.005, "0%", 12 + 175 * 0.005},
    };
    for (const Case& c : cases) {
        bar.call("setProgress", {c.set});
        EXPECT_EQ(bar.progress(), c.stored) << c.set;
        EXPECT_EQ(text.text(), c.label) << c.set;
        const auto& clip = bar.front()->clipShape();
        // A full bar has no clip at all, so there is no rectangle to compare.
        if (c.clipWidth < 0) {
            EXPECT_FALSE(clip) << c.set;
            continue;
        }
        ASSERT_TRUE(clip) << c.set;
        EXPECT_EQ(*clip, (host::Rect{-101, -12, c.clipWidth, 20})) << c.set;
    }
    bar.setProgress(0.3);
    bar.call("finish");
    EXPECT_EQ(text.text(), "100%");
    EXPECT_FALSE(bar.front()->clipShape());
    bar.set("visible", false);
    EXPECT_FALSE(bar.isShown());
    // Only the bar was hidden; its fill stops showing because its parent does.
    EXPECT_FALSE(bar.front()->isShown());
}

TEST_F(SharedBlueprintsTest, VerticalProgressBarFillsUpward) {
    rt.service<host::NodeWorld>().defineImage("tall_fill", host::ImageInfo{20, 100, 1});
    auto& bar = dynamic_cast<ProgressBar&>(add(T({{"class", "ProgressBar"},
                                                   {"horizontal", false},
                                                   {"startClip", 10},
                                                   {"endClip", 30},
                                                   {"front", T({{"class", "Sprite"}, {"image", "tall_fill"}})}})));
    // The clip is there straight after building, with no progress set. It keeps endClip's 30 at
    // the bottom of the 100 high image, so it starts at y 70.
    EXPECT_EQ(*bar.front()->clipShape(), (host::Rect{0, 70, 20, 30}));  // only the bottom part at 0
    bar.setProgress(0.5);
    // The span is 100 - 10 - 30 = 60, and half of it on top of the 30 makes a height of 60. The
    // top edge rises to 100 - 60 = 40 while the bottom edge stays put.
    EXPECT_EQ(*bar.front()->clipShape(), (host::Rect{0, 40, 20, 60}));
    // Not a number counts as empty, so it cannot get into the clip's arithmetic.
    bar.setProgress(std::nan(""));
    EXPECT_EQ(bar.progress(), 0);
}

TEST_F(SharedBlueprintsTest, DebugTracePrintsOnlyWhenSwitchedOn) {
    std::vector<std::string> printed;
    // Takes the place of print, so every line that the trace puts out lands in the list.
    rt.defineFunction("print", [&](const core::Values& a) -> core::Values {
        printed.push_back(a.at(0).asString());
        return {};
    });
    call("pe", {"allow =", true});
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(rt.global("pppp"), Value(""));  // dropped at the flush

    rt.setGlobal("DO_PR", Value(true));
    call("pr", {"a", 1, Value(), "not shown"});
    call("pi", {"inner"});
    call("pd", {"end"});
    call("pl", {"back"});
    call("pb", {"block"});
    // Five calls make four lines, because pi leaves its line open and pd ends it. The nil in the
    // first call cuts off what follows it. The tab is gone again for "back", and pb indents only
    // its own line, which is why the depth below is 0.
    EXPECT_EQ(printed, (std::vector<std::string>{" a 1", "\t inner end", " back", "\t block"}));
    EXPECT_EQ(rt.global("pppn"), Value(0));
    EXPECT_EQ(call("ts", {2.5}).at(0), Value("2.5"));
}

}  // namespace
}  // namespace atelier::game
