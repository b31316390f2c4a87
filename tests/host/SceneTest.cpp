/*
 * Drives scenes, dialogs and transitions through the engine and watches which hooks run, in what
 * order, and where clicks and keys end up. SetUp loads two texts, registers two dialog setups and
 * enters the map scene, so each test starts with a scene ready to create dialogs. Hooks are
 * replaced by recorders that write to one shared list, which tests clear before the step they want
 * to look at. Deleted objects go away at the end of a tick, so checks for that come after one, and
 * input goes through the same services that serve the game.
 */
#include <gtest/gtest.h>

#include "host/Engine.hpp"
#include "host/Frame.hpp"
#include "host/Log.hpp"
#include "host/nodes/Input.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/profile/Profiles.hpp"
#include "host/scenes/Dialog.hpp"
#include "host/scenes/Scene.hpp"
#include "host/scenes/Scenes.hpp"
#include "host/scenes/Transition.hpp"
#include "host/texts/Texts.hpp"
#include "testValues.hpp"

namespace atelier::host {
namespace {

using core::Table;
using core::Value;
using core::Values;

// T builds a table from keys and values, L a plain list; together they spell out the nested setups
// below.
core::TablePtr T(std::initializer_list<std::pair<Value, Value>> entries) { return Table::of(entries); }
core::TablePtr L(std::initializer_list<Value> items) { return Table::list(items); }

class SceneTest : public ::testing::Test {
protected:
    Engine engine;
    // This reference and the next are taken from the engine, so the engine has to be declared
    // before them.
    core::Runtime& rt = engine.runtime();
    Scenes& scenes = rt.service<Scenes>();
    std::vector<std::string> calls;

    void SetUp() override {
        // The same texts come back for any locale asked for. A key with _HEADER added holds the
        // heading that belongs to the message under the plain key.
        rt.service<Texts>().setLoader([](const std::string&) {
            return Table::of({{"RESET2_HEADER", "Reset profile"}, {"RESET2", "Really reset?"}});
        });
        // Has to follow setLoader, as it is what brings the loader's texts in.
        rt.service<Texts>().loadLocale("en_US");
        const core::TablePtr dialogs = T({});
        // The id "plain" and the name "PlainDialog" differ, so a test can tell which of the two a
        // search went by.
        dialogs->set("plain", T({{"class", "MirtDialog"},
                                 {"name", "PlainDialog"},
                                 {"minWidth", 400},
                                 {"minHeight", 300},
                                 {"anchor", "center"},
                                 {"children", L({T({{"class", "Button"}, {"name", "okButton"}, {"width", 100}, {"height", 50}})})}}));
        dialogs->set("yes_no", T({{"class", "YesNoDialog"},
                                  {"minWidth", 1400},
                                  {"minHeight", 1000},
                                  {"anchor", "center"},
                                  {"autoCenter", true},
                                  {"children", L({T({{"class", "Label"}, {"name", "HEADER"}}),
                                                  T({{"class", "Label"}, {"name", "MESSAGE"}}),
                                                  T({{"class", "Button"}, {"name", "BUTTON_NO"}, {"x", -330}, {"width", 600}, {"height", 125}}),
                                                  T({{"class", "Button"}, {"name", "BUTTON_YES"}, {"x", 330}, {"width", 600}, {"height", 125}})})}}));
        rt.setGlobal("dialogs", Value(dialogs));
        // Tests call scene(), which dereferences the current scene, so one must be entered before
        // they run.
        scenes.gotoScene("map");
        engine.openSaves(std::nullopt);
    }

    // Asked for anew at each call, since going to another scene replaces the current one.
    Scene& scene() { return *scenes.current(); }
    void tick(double ms = 16) { rt.service<Frame>().tick(ms); }
    Value recorder(std::string what) {
        return Value(core::makeFunction("recorder", [this, what](const Values& a) -> Values {
            // Argument 0 is the object the hook was called on, so the first real argument is
            // number 1. A key hook called with 27 is recorded as "onKeyDown 27", a hook without
            // arguments by its name alone.
            calls.push_back(what + (a.size() > 1 ? " " + a[1].describe() : ""));
            return {};
        }));
    }
    // A dialog whose hooks report to `calls`.
    Dialog& watched(const char* id) {
        // Creating does not open the dialog, so the hooks are in place before its first onShow.
        Dialog& d = scene().createDialog(Value(id));
        for (const char* hook : {"onShow", "layout", "onHide", "onClose", "onPlayerChanged", "onKeyDown"}) d.rawset(hook, recorder(hook));
        return d;
    }
    // A button of the scene itself, behind any dialog.
    GameNode& buttonBehind() {
        // Stands far from the plain dialog, which covers x 824 to 1224 and y 618 to 918 when it is
        // 400 by 300 around (1024, 768).
        GameNode& b = scene().newChild(T({{"class", "Button"}, {"name", "behind"}, {"x", 1900}, {"y", 100}, {"width", 80}, {"height", 80}}));
        b.rawset("onClick", recorder("behind clicked"));
        return b;
    }
    void click(GameNode& node) {
        rt.service<Input>().click(node);
        // The tick completes what the click set off: a dialog it closed is gone by the time the
        // test looks.
        tick();
    }
    void clickAt(double x, double y) {
        rt.service<Input>().clickAt({x, y});
        tick();
    }
};

TEST_F(SceneTest, DialogLifeCycle) {
    EXPECT_EQ(rt.global("scene").asObject(), &scene());
    Dialog& d = watched("plain");
    // No width is given in the setup, so the minimum width of 400 applies.
    EXPECT_EQ(d.width(), 400);
    EXPECT_FALSE(scene().hasDialog(Value("plain")));  // created, not open
    scene().openDialog(d);
    // The dialog is shown first and laid out after, and a hook may rely on that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"onShow", "layout"}));
    EXPECT_EQ(scene().findDialog(Value("plain")), &d);
    EXPECT_EQ(scene().findDialog(Value("PlainDialog")), &d);
    EXPECT_TRUE(scene().backgroundDarkened());

    d.hide();
    EXPECT_FALSE(d.visible());
    // Hiding is not closing: the dialog still counts as open, and only the darkened background
    // goes.
    EXPECT_TRUE(scene().hasDialog(Value("plain")));
    EXPECT_FALSE(scene().backgroundDarkened());
    d.show();
    // Drops what showing the dialog again may have recorded, leaving just the calls made by
    // closing.
    calls.clear();

    // A weak reference: it does not keep the dialog alive and turns empty when the dialog is
    // deleted.
    const core::ObjectRef ref = d.ref();
    d.call("close");
    d.close();  // a second close changes nothing
    EXPECT_EQ(calls, (std::vector<std::string>{"onHide", "onClose"}));
    // Until the tick ends the object is still there, and this field lets data that holds on to it
    // see that it is finished.
    EXPECT_EQ(d.get("__deleted"), Value(true));
    EXPECT_FALSE(scene().hasDialog(Value("plain")));
    tick();
    EXPECT_FALSE(ref);  // gone at the end of the tick
}

TEST_F(SceneTest, DialogsFromSetupsAndRemoval) {
    // A table in place of an id is used as the setup itself, so the dialog needs no entry in
    // `dialogs`.
    Dialog& fromSetup = scene().createDialog(Value(T({{"class", "Dialog"}, {"id", "adhoc"}})));
    EXPECT_EQ(fromSetup.className(), core::Str("Dialog"));
    EXPECT_FALSE(fromSetup.modal);  // the plain dialog's defaults
    const core::ObjectRef unopened = fromSetup.ref();
    // Removal also deletes a dialog that was never opened.
    scene().removeDialog(fromSetup);
    tick();
    EXPECT_FALSE(unopened);

    Dialog& d = watched("plain");
    scene().openDialog(d);
    calls.clear();
    // Called as data does it, with the scene as first argument. Removing an open dialog runs the
    // same hooks as closing it.
    rt.call(scene().get("removeDialog"), {&scene(), &d});
    EXPECT_EQ(calls, (std::vector<std::string>{"onHide", "onClose"}));
    EXPECT_THROW(scene().createDialog(Value("no_such_dialog")), core::Error);

    // The game may place a dialog under a node of its own; opened, it stays there.
    GameNode& layer = scene().newChild(T({{"class", "GameNode"}, {"name", "guiLayer"}}));
    Dialog& placed = watched("plain");
    layer.addChild(Value(&placed));
    // Showing is enough to open the dialog here, with no openDialog call: the scene finds it by id
    // two lines on.
    placed.show();
    EXPECT_EQ(placed.parent(), &layer);
    EXPECT_EQ(scene().findDialog(Value("plain")), &placed);
    placed.close();
    // It leaves its parent as soon as it closes, before the tick that deletes it.
    EXPECT_TRUE(layer.children().empty());
}

TEST_F(SceneTest, YesNoDialogFillsItsTextsAndAnswers) {
    // One key serves both labels: the message comes from RESET2 and the heading from
    // RESET2_HEADER.
    Dialog& ask = scene().createYesNoDialog(Value("RESET2"));
    EXPECT_EQ(dynamic_cast<Label*>(ask.getChild("HEADER"))->text(), "Reset profile");
    EXPECT_EQ(dynamic_cast<Label*>(ask.getChild("MESSAGE"))->text(), "Really reset?");
    EXPECT_FALSE(scene().hasDialog(Value("yes_no")));
    ask.rawset("onClose", recorder("closed"));
    // Only `yes` is given a callback, so the two buttons can be seen to act differently.
    ask.rawset("yes", recorder("yes"));
    scene().openDialog(ask);
    EXPECT_EQ(ask.x(), 1024);  // autoCenter
    click(*ask.getChild("BUTTON_YES"));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes"}));
    EXPECT_TRUE(ask.isOpen());  // a callback closes the dialog itself when it wants to
    click(*ask.getChild("BUTTON_NO"));  // no `no`: the button closes it
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "closed"}));

    Dialog& unknown = scene().createYesNoDialog(Value("NOT_A_KEY"));
    // A text that does not exist shows its own key, so the gap is visible on screen.
    EXPECT_EQ(dynamic_cast<Label*>(unknown.getChild("MESSAGE"))->text(), "NOT_A_KEY");
    // Two entries, one for the heading and one for the message.
    EXPECT_EQ(rt.service<Log>().ofKind("text.missing").size(), 2u);
}

TEST_F(SceneTest, ClicksFollowTheTopDialogsFlags) {
    struct Case {
        const char* what;
        // The flags given to the dialog.
        bool modal, closeOnClickOutside, inputActive;
        // Where the click lands: on the dialog's own button or, when false, on the button behind
        // it.
        bool clickOnDialogButton;
        // What must have happened by the end of the tick.
        bool behindClicked, buttonClicked, closed;
    };
    const Case cases[] = {
        {"modal keeps clicks from what lies behind", true, false, true, false, false, false, false},
        {"not modal lets them through", false, false, true, false, true, false, false},
        {"a click outside closes and goes no further", false, true, true, false, false, false, true},
        {"a click inside does not close", true, true, true, true, false, true, false},
        {"input off takes no clicks", true, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        GameNode& behind = buttonBehind();
        Dialog& d = watched("plain");
        d.modal = c.modal;
        d.closeOnClickOutside = c.closeOnClickOutside;
        d.inputActive = c.inputActive;
        d.setPosition({1024, 768});
        GameNode& ok = *d.getChild("okButton");
        ok.rawset("onClick", recorder("ok clicked"));
        scene().openDialog(d);
        const core::ObjectRef dialog = d.ref();
        // Opening has recorded onShow and layout, which have nothing to do with the click.
        calls.clear();
        click(c.clickOnDialogButton ? ok : behind);
        const auto has = [&](const std::string& s) { return std::find(calls.begin(), calls.end(), s) != calls.end(); };
        EXPECT_EQ(has("behind clicked"), c.behindClicked);
        EXPECT_EQ(has("ok clicked"), c.buttonClicked);
        EXPECT_EQ(has("onClose"), c.closed);
        EXPECT_EQ(!dialog, c.closed);  // a closed dialog is gone after the tick
        // Cases that leave the dialog open close it here, or it would take part in the next case.
        // For a deleted dialog the cast gives null.
        if (auto* still = dialog.as<Dialog>()) still->close();
        behind.removeFromParent();
        tick();
    }
    // The panel itself is inside even where nothing is clickable.
    Dialog& d = watched("plain");
    d.closeOnClickOutside = true;
    d.setPosition({1024, 768});
    scene().openDialog(d);
    const core::ObjectRef dialog = d.ref();
    // An offset of 150 and 100 is within half the panel's size, 200 and 150, so the click counts
    // as inside.
    clickAt(1024 + 150, 768 + 100);
    EXPECT_TRUE(d.isOpen());
    clickAt(50, 50);
    EXPECT_FALSE(dialog);
}

TEST_F(SceneTest, EscapeAndKeysGoToTheTopDialog) {
    // Both dialogs come from the same setup but are separate objects, the one opened last being on
    // top.
    Dialog& below = watched("plain");
    scene().openDialog(below);
    Dialog& top = watched("plain");
    top.closeOnEscape = false;
    scene().openDialog(top);
    calls.clear();
    scenes.keyDown(Scenes::kEscape);
    scenes.keyDown(81);
    // With closing on Escape turned off, Escape arrives as an ordinary key with code 27.
    EXPECT_EQ(calls, (std::vector<std::string>{"onKeyDown 27", "onKeyDown 81"}));
    top.close();
    calls.clear();
    scenes.keyDown(Scenes::kEscape);  // the dialog below allows Escape
    // Here Escape closes the dialog and is not passed to onKeyDown as well.
    EXPECT_EQ(calls, (std::vector<std::string>{"onHide", "onClose"}));
    Dialog& muted = watched("plain");
    muted.inputActive = false;
    scene().openDialog(muted);
    calls.clear();
    scenes.keyDown(Scenes::kEscape);
    // Input turned off blocks keys too: the dialog neither closes nor hears of the key.
    EXPECT_TRUE(calls.empty());
}

TEST_F(SceneTest, PlayerChangeReachesEveryOpenDialog) {
    Dialog& shown = watched("plain");
    scene().openDialog(shown);
    Dialog& hidden = watched("plain");
    scene().openDialog(hidden);
    hidden.hide();
    Dialog& closed = watched("plain");
    scene().openDialog(closed);
    // No tick follows, so the closed dialog's object still exists when the player changes and has
    // to be passed over.
    closed.close();
    calls.clear();
    rt.service<Profiles>().changePlayer(2);
    // The shown and the hidden dialog each hear of it once, the closed one not at all: 1 + 1 + 0 =
    // 2.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "onPlayerChanged"), 2);
}

TEST_F(SceneTest, TransitionCoversTheChangeOfScene) {
    std::vector<std::string> activated;
    // Transitions are described by data in the `scenes` table and chosen by their key.
    rt.global("scenes").asTable()->set("splashTransition",
                                       T({{"class", "FadeBlackTransition"},
                                          {"time", 300},
                                          {"onActivate", core::makeFunction("onActivate", [&](const Values& a) -> Values {
                                               // The hook's first argument is the transition
                                               // itself.
                                               activated.push_back(a.at(0).as<Transition>() ? "transition" : "?");
                                               return {};
                                           })}}));
    Scene* map = &scene();
    rt.call(rt.path("Brim.setTransition"), {"splashTransition"});
    rt.call(rt.path("Brim.createAndGotoScene"), {"game"});
    // The hook has run before any tick.
    EXPECT_EQ(activated, (std::vector<std::string>{"transition"}));
    EXPECT_EQ(scenes.current(), map);  // not yet covered
    tick(150);
    // 150 of 300 ms gives a half-covered screen, with the old scene still current beneath it.
    EXPECT_DOUBLE_EQ(scenes.transition()->alpha(), 0.5);
    tick(150);
    // The scene changes once the full 300 ms have covered it, so the swap cannot be seen.
    EXPECT_EQ(scenes.current()->sceneId(), core::Str("game"));
    EXPECT_EQ(rt.global("scene").asObject(), scenes.current());
    tick(300);
    // Uncovering takes the same 300 ms again, after which no transition is left.
    EXPECT_EQ(scenes.transition(), nullptr);

    rt.call(rt.path("Brim.createAndGotoScene"), {"map"});  // the transition was used up
    // With no transition set the new scene is current at once, without a tick.
    EXPECT_EQ(scenes.current()->sceneId(), core::Str("map"));
    EXPECT_THROW(scenes.gotoScene("nowhere"), core::Error);
    EXPECT_THROW(scenes.setTransition(Value("noSuchTransition")), core::Error);
    // Unlike an unknown name, this one is accepted, and the change of scene that follows is
    // immediate.
    scenes.setTransition(Value("noTransition"));
    scenes.gotoScene("start");
    EXPECT_EQ(scenes.current()->sceneId(), core::Str("start"));
}

TEST_F(SceneTest, SplashGoesOnToTheTitle) {
    scenes.gotoScene("splash");
    tick(1000);
    tick(2000);
    // 1000 + 2000 = 3000 ms are not enough to leave the splash, while 3500 ms are.
    EXPECT_EQ(scenes.current()->sceneId(), core::Str("splash"));
    tick(500);
    EXPECT_EQ(scenes.current()->sceneId(), core::Str("start"));
}

TEST_F(SceneTest, MenuRequestOpensTheInGameMenuOnce) {
    // Added after SetUp made the table global, which works because setups are looked up when a
    // dialog is created.
    rt.global("dialogs").asTable()->set("main_menu", T({{"class", "MirtDialog"}}));
    scenes.gotoScene("game");
    scene().call("requestMenu", {true});
    Dialog* menu = scene().findDialog(Value("main_menu"));
    // Stops here when no menu was opened, since the next check goes through the pointer.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->get("mode"), Value("in-game"));
    scene().call("requestMenu", {true});
    // The second request finds the menu open and adds no other.
    EXPECT_EQ(scene().openDialogs().size(), 1u);
}

}  // namespace
}  // namespace atelier::host
