/*
 * Plays the front end as a user would: menus, settings, profile slots, help pages, the story
 * subtitle and the rest-layer widgets are opened, clicked and read back. A FrontEnd holds the
 * runtime, scenes and stage, and each test builds its own, so a global set in one does not reach
 * the next. Globals that steer a build or a scene go in before that scene is entered. Dialogs are
 * mostly created, prepared and then opened through the current scene, while slot and rest-layer
 * nodes are put straight on the stage. Results are read from child nodes, runtime globals or the
 * player.
 */
#include <gtest/gtest.h>

#include <map>

#include "frontEndSupport.hpp"
#include "game/dialogs/SubtitleDialog.hpp"
#include "game/frontend/AvatarButton.hpp"
#include "game/frontend/ChangePlayerDialog.hpp"
#include "game/frontend/HowToPlayDialog.hpp"
#include "game/frontend/MainMenuDialog.hpp"
#include "game/restlayer/RestLayerConnectionFailDialog.hpp"
#include "game/restlayer/RestLayerConnectionStatus.hpp"
#include "host/level/Level.hpp"
#include "host/nodes/ClipFanSprite.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/nodes/Switch.hpp"
#include "host/profile/Profiles.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Table;
using core::Value;
using testing::FrontEnd;

// Maps each button's name to its x within the group. Comparing the whole map checks the set of
// buttons as well as their places, so one button too many or too few fails too. The order of the
// children is lost, and of two children with the same name only the later one would count.
std::map<std::string, double> row(host::Dialog& menu) {
    std::map<std::string, double> out;
    for (const auto& b : menu.getChild(Str("buttonsGroup"))->children()) out[b->name().str()] = b->x();
    return out;
}

// The mode has to be set before setup is called, since the tests expect the button row to follow
// from it. The cast is to a reference, so a dialog of another class throws std::bad_cast here
// instead of handing a null to the test.
MainMenuDialog& openMenu(FrontEnd& game, const char* mode) {
    host::Dialog& menu = game.scene().createDialog(Value("main_menu"));
    menu.set(Str("mode"), Value(mode));
    menu.call(Str("setup"));
    game.scene().openDialog(menu);
    return dynamic_cast<MainMenuDialog&>(menu);
}

TEST(MainMenu, TheButtonsOfEachModeAndBuild) {
    {
        FrontEnd game;
        game.enterMap();
        MainMenuDialog& menu = openMenu(game, "mapscene");
        // Five buttons stand 390 apart around the middle, from -2 * 390 = -780 to 2 * 390 = 780,
        // so the group itself can stay at 0.
        const std::map<std::string, double> expected = {
            {"button_settings", -780}, {"button_howToPlay", -390}, {"button_support", 0}, {"button_credits", 390}, {"button_exit", 780}};
        EXPECT_EQ(row(menu), expected);
        EXPECT_DOUBLE_EQ(menu.getChild(Str("buttonsGroup"))->x(), 0);
        EXPECT_TRUE(menu.getChild(Str("button_facebookLike")));
        EXPECT_FALSE(menu.getChild(Str("button_google_play_game")));
        // The ribbon opens in five ticks.
        std::vector<double> fractions;
        // The first tick still reads 0 and each later one adds a quarter, so 1 is reached on the
        // fifth. The sixth shows that the value stops there. Quarters are exact in binary, which
        // is why comparing doubles with plain equality works.
        for (int i = 0; i < 6; ++i) {
            game.tick(16);
            fractions.push_back(menu.fraction);
        }
        EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.5, 0.75, 1, 1}));
        EXPECT_FALSE(menu.revealing);
    }
    {
        FrontEnd game;
        game.rt.setGlobal("isOmbrel", Value(true));
        game.enterMap();
        MainMenuDialog& menu = openMenu(game, "in-game");
        // Four buttons fill the same places from the left, -780 to 390, which puts their middle at
        // -195. The group is moved by half a step, 195, to centre the row again.
        const std::map<std::string, double> expected = {{"button_settings", -780}, {"button_howToPlay", -390}, {"button_mapscene", 0}, {"button_restart", 390}};
        EXPECT_EQ(row(menu), expected);
        EXPECT_DOUBLE_EQ(menu.getChild(Str("buttonsGroup"))->x(), 195);
        EXPECT_FALSE(menu.getChild(Str("button_facebookLike")));
        EXPECT_FALSE(game.rt.global("doCustomerSupport").truthy());
    }
}

// The pause menu of a level: the level waits while it is open, back lets it go on, "GOTO_MAP" leaves it.
TEST(MainMenu, PausesTheLevelAndLeadsBackToTheMap) {
    FrontEnd game;
    game.rt.setGlobal("SKIP_STORY", Value(true));
    // The level is chosen on the player before the scene change, because gotoScene is only given
    // the scene's name.
    game.player().setChapterLevelScene(host::LevelInfo{2, 1, 4, 0}.toValue(), 1);
    game.scenes.gotoScene("game");
    game.tick(100, 5);
    host::Level* level = host::Level::current(game.rt);
    ASSERT_TRUE(level);
    game.scene().requestMenu(true);
    auto* menu = dynamic_cast<MainMenuDialog*>(game.dialog("main_menu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->mode, Value("in-game"));
    EXPECT_TRUE(level->isPaused());
    game.click(*menu->getChild(Str("button_back")));
    EXPECT_FALSE(level->isPaused());
    // The menu is requested again after being closed, so from here on it is looked up by name each
    // time; the earlier pointer belongs to the closed dialog.
    game.scene().requestMenu(true);
    game.click(*game.dialog("main_menu")->getChild(Str("button_mapscene")));
    host::Dialog* question = game.dialog("yes_no");
    ASSERT_TRUE(question);
    // "No" must leave the pause menu open beneath the question, which lets the next click ask
    // again.
    game.click(*question->getChild(Str("BUTTON_NO")));
    EXPECT_TRUE(game.dialog("main_menu"));
    game.click(*game.dialog("main_menu")->getChild(Str("button_mapscene")));
    game.click(*game.dialog("yes_no")->getChild(Str("BUTTON_YES")));
    // The scene is read only after these ticks, and the level pointer is not touched again once
    // "Yes" has been clicked, as it belongs to the scene being left.
    game.tick(400, 2);
    EXPECT_EQ(game.scene().sceneId(), Str("map"));
}

TEST(Settings, EachSwitchAppliesAndSavesAtOnce) {
    FrontEnd game;
    // A default other than 0 or 1 shows that switching the sound back on restores this very value.
    game.rt.setGlobal("defaultSoundVolume", Value(0.8));
    game.enterMap();
    host::Dialog& settings = game.scene().createDialog(Value("settings"));
    game.scene().openDialog(settings);
    auto* sound = dynamic_cast<host::Switch*>(settings.getChild(Str("switch_soundfx")));
    EXPECT_FALSE(sound->checked());
    // Unchecked means the sound is on: the first click brings the volume to 0, the second back to
    // 0.8. Both are read while the dialog is open, so nothing waits for it to close.
    game.click(*sound);
    EXPECT_EQ(game.rt.global("settings").asTable()->get(Str("soundvolume")), Value(0));
    game.click(*sound);
    EXPECT_EQ(game.rt.global("settings").asTable()->get(Str("soundvolume")), Value(0.8));
    game.click(*settings.getChild(Str("switch_showhints")));
    EXPECT_FALSE(game.player().showHints);
    EXPECT_TRUE(settings.getChild(Str("settings_fullScreen"))->visible());
    // Closing destroys the dialog and leaves the settings reference dangling. The ObjectRef is
    // taken beforehand because it can still be asked afterwards, and then gives null.
    const core::ObjectRef open = settings.ref();
    game.click(*settings.getChild(Str("button_close")));
    EXPECT_FALSE(open.get());
    EXPECT_FALSE(game.player().showHints);

    FrontEnd mobile;
    mobile.rt.setGlobal("isMobile", Value(true));
    mobile.enterMap();
    host::Dialog& onPhone = mobile.scene().createDialog(Value("settings"));
    mobile.scene().openDialog(onPhone);
    // On a phone the full screen entry is hidden, not removed, so getChild still finds it.
    EXPECT_FALSE(onPhone.getChild(Str("settings_fullScreen"))->visible());
}

// Choosing a slot takes effect on OK only, whereas resetting the active slot counts even if the
// dialog is then cancelled. The callback counter runs through all three rounds: 0 after the
// cancel, 1 after OK, 2 after the reset.
TEST(Profiles, AnotherSlotOnOkAResetActiveSlotEvenOnCancel) {
    FrontEnd game;
    game.rt.service<host::Profiles>().changePlayer(1);
    game.scenes.gotoScene("start");
    int callbacks = 0;
    // Each round needs a new dialog, as OK and cancel end the old one. The callback is put in
    // before opening and counts into a local by reference, so it must not be called after the test
    // returns.
    auto open = [&] {
        auto& d = dynamic_cast<ChangePlayerDialog&>(game.scene().createDialog(Value("change_player")));
        d.rawset(Str("onPlayerChangedCallback"), Value(core::makeFunction("cb", [&callbacks](const core::Values&) -> core::Values {
                     ++callbacks;
                     return {};
                 })));
        game.scene().openDialog(d);
        return &d;
    };
    ChangePlayerDialog* d = open();
    // The buttons are indexed by slot number, starting at 1, unlike the help pages and their dots,
    // which start at 0.
    EXPECT_TRUE(d->profileButtons->get(1).as<AvatarButton>()->selected);
    game.click(*d->getChild(Str("profileButton3")));
    game.click(*d->getChild(Str("cancelButton")));
    EXPECT_EQ(game.player().id, 1);
    EXPECT_EQ(callbacks, 0);

    d = open();
    game.click(*d->getChild(Str("profileButton3")));
    game.click(*d->getChild(Str("okButton")));
    EXPECT_EQ(game.player().id, 3);
    EXPECT_EQ(callbacks, 1);

    // The active slot reset and cancelled is loaded afresh all the same.
    game.player().addCoins(50);
    // The 50 coins added just before make the reset visible: the player must come back with 0
    // although the slot is still 3.
    d = open();
    game.click(*d->getChild(Str("resetButton")));
    game.click(*game.dialog("yes_no")->getChild(Str("BUTTON_YES")));
    game.click(*d->getChild(Str("cancelButton")));
    EXPECT_EQ(game.player().id, 3);
    EXPECT_EQ(game.player().coins, 0);
    EXPECT_EQ(callbacks, 2);
}

TEST(Profiles, SlotWidgetsStandInOneRowOrThreeOverTwo) {
    FrontEnd game;
    // Keys left out of the description are simply missing from the table, which is how an empty
    // slot is described below.
    auto slot = [&game](std::initializer_list<std::pair<Value, Value>> desc) {
        host::GameNode& node = game.stage.addChild(game.rt.path("blueprints.ProfileSlotButton"));
        node.call(Str("setup"), {Value(Table::of(desc))});
        return &node;
    };
    // With three slots above, slot 4 is the first of the lower row: it takes the 274 that slot 1
    // has in a single row, moved by 172, and drops to 314.
    host::GameNode* lower = slot({{"index", 4}, {"twoRows", true}, {"level", 7}, {"avatarIndex", 2}});
    EXPECT_EQ(lower->position(), (host::Point{274 + 172, 314}));
    EXPECT_EQ(FrontEnd::text(lower->getChild(Str("slotLevelLabel"))), "7");
    EXPECT_EQ(FrontEnd::image(lower->getChild(Str("slotAvatar"))), "images/gui/screen_start/avatar_2");
    EXPECT_TRUE(lower->getChild(Str("slotLabel")));
    // Without a level or an avatar the slot shows the plus picture. Its slotLevel exists but is
    // hidden, while slotLabel is not there at all, hence the two kinds of check.
    host::GameNode* empty = slot({{"index", 1}});
    EXPECT_EQ(empty->position(), (host::Point{274, 0}));
    EXPECT_EQ(FrontEnd::image(empty->getChild(Str("slotAvatar"))), "images/gui/screen_start/avatar_plus");
    EXPECT_FALSE(empty->getChild(Str("slotLevel"))->visible());
    EXPECT_FALSE(empty->getChild(Str("slotLabel")));
}

TEST(HowToPlay, ElevenPagesPagedByTheArrowsWithADotForThePageShown) {
    FrontEnd game;
    game.enterMap();
    auto& help = dynamic_cast<HowToPlayDialog&>(game.scene().createDialog(Value("howtoplay")));
    game.scene().openDialog(help);
    game.tick(16);
    auto* left = help.buttonLeft.as<host::GameNode>();
    auto* right = help.buttonRight.as<host::GameNode>();
    // Frame 1 marks the page shown; i counts from 0, so dot(10) is page 11.
    auto dot = [&help](int i) { return help.greenButtons->get(i).as<host::Sprite>()->frame(); };
    EXPECT_EQ(help.scrollItems->length(), 11u);
    EXPECT_FALSE(left->visible());
    EXPECT_EQ(dot(0), 1);
    // A few units into page 2 count as page 2; the arrow then jumps to page 3.
    help.scrollPanel.as<host::ScrollPanel>()->setScrollOffset(10);
    game.tick(16);
    EXPECT_EQ(dot(1), 1);
    game.click(*right);
    // Page 3 has index 2 and starts at 3000, so pages are 1500 apart. The arrow goes to the start
    // of the page, not to 10 + 1500 = 1510.
    EXPECT_DOUBLE_EQ(help.scrollPanel.as<host::ScrollPanel>()->scrollOffset(), 3000);
    // Eight more clicks lead from index 2 to index 10, the last page, where the right arrow
    // disappears as the left one does on the first.
    for (int i = 0; i < 8; ++i) game.click(*right);
    game.tick(16);
    EXPECT_EQ(dot(10), 1);
    EXPECT_FALSE(right->visible());
}

TEST(StoryOverlays, TheSubtitleShowsTheTextIdSetBeforeItOpens) {
    FrontEnd game;
    game.rt.global("texts").asTable()->set("EP1_LINE", "A line.");
    game.enterMap();
    auto& subtitle = dynamic_cast<SubtitleDialog&>(game.scene().createDialog(Value("subtitle_dialog")));
    EXPECT_EQ(subtitle.textId, Value(""));
    EXPECT_FALSE(subtitle.modal);
    subtitle.set(Str("textId"), Value("EP1_LINE"));
    game.scene().openDialog(subtitle);
    EXPECT_EQ(FrontEnd::text(subtitle.getChild(Str("subtitleLabel"))), "A line.");
    // The id is turned into text once, on opening, so a later change leaves the label alone.
    subtitle.set(Str("textId"), Value("OTHER"));
    EXPECT_EQ(FrontEnd::text(subtitle.getChild(Str("subtitleLabel"))), "A line.");
}

TEST(RestLayer, TheBusyIconRisesTurnsAndSinksAndTheNoticeShowsOnce) {
    FrontEnd game;
    auto& status = dynamic_cast<RestLayerConnectionStatus&>(game.stage.addChild(game.rt.path("blueprints.RestLayerConnectionStatus")));
    status.setup();
    EXPECT_EQ(game.rt.global("RestLayerConnectionStatusInstance").asObject(), &status);
    auto* icon = status.loadIndicator.as<host::GameNode>();
    auto* back = status.background.as<host::GameNode>();
    // The icon rests at this y when shown and 200 further down when hidden. After 200 of the rise
    // it is halfway, at shownY + 100.
    const double shownY = status.targetY;
    status.showStatus(Value(true));
    game.tick(200);
    EXPECT_DOUBLE_EQ(icon->y(), shownY + 100);
    EXPECT_DOUBLE_EQ(back->alpha(), 0.375);
    // At that pace the rise takes 400, so 500 in all is past its end and the state has moved on to
    // 2, in which the icon turns.
    game.tick(300);
    EXPECT_EQ(status.animationState, 2);
    game.tick(250);
    EXPECT_DOUBLE_EQ(icon->rotation(), 60);
    status.hideStatus();
    game.tick(500);
    EXPECT_EQ(status.animationState, 0);
    EXPECT_FALSE(status.visible());
    EXPECT_DOUBLE_EQ(icon->y(), shownY + 200);

    auto& notice = dynamic_cast<RestLayerConnectionFailDialog&>(game.stage.addChild(game.rt.path("blueprints.RestLayerConnectionFailDialog")));
    notice.setup();
    notice.show();
    EXPECT_TRUE(notice.visible());
    game.click(*notice.getChild(Str("button_continue")));
    EXPECT_FALSE(notice.visible());
    // Once shown and dismissed, the notice ignores show() until reset() is called.
    notice.show();
    EXPECT_FALSE(notice.visible());
    notice.reset();
    notice.show();
    EXPECT_TRUE(notice.visible());
}

}  // namespace
}  // namespace atelier::game
