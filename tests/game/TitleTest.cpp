/*
 * Drives the title scene with simulated clicks and checks which scene, dialog, stored setting or
 * log entry comes of them. Each test builds its own fixture, goes to the start scene through
 * enter() and then clicks controls by name. Scene changes that follow a click are read only after
 * settle() has let time pass, while flags and dialogs are read straight after the click.
 */
#include <gtest/gtest.h>

#include "frontEndSupport.hpp"
#include "game/frontend/LanguageButton.hpp"
#include "game/frontend/LanguageDialog.hpp"
#include "game/frontend/StartDialog.hpp"
#include "host/Log.hpp"
#include "host/platform/Platform.hpp"
#include "testLevels.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::FrontEnd;

struct Title : FrontEnd {
    // Looks the dialog up after the scene change, so a test may call it again to return to the
    // title with the same player.
    StartDialog& enter() {
        scenes.gotoScene("start");
        return *dynamic_cast<StartDialog*>(dialog("start_dialog"));
    }
    void settle() { tick(400, 2); }
};

TEST(Title, PlayGoesIntoTheIntroductionOnceThenToTheMap) {
    Title t;
    StartDialog& title = t.enter();
    EXPECT_FALSE(title.getChild(Str("privacy_container"))->visible());
    EXPECT_FALSE(title.getChild(Str("button_vorn"))->visible());
    EXPECT_EQ(dynamic_cast<host::Label*>(title.getChild(Str("label_language")))->textId(), Str("ENGLISH"));
    EXPECT_EQ(FrontEnd::text(title.getChild(Str("level_label"))), "1");
    t.click("play_button");
    // The click itself sets this flag, before any time passes.
    EXPECT_TRUE(t.player().seenIntroduction);
    t.settle();
    EXPECT_EQ(t.scene().sceneId(), Str("game"));
    t.enter();
    // Same player, flag now set, so the same button leads to the map instead of the game.
    t.click("play_button");
    t.settle();
    EXPECT_EQ(t.scene().sceneId(), Str("map"));
}

TEST(Title, AStoreBuildAsksForThePrivacyPolicyFirst) {
    Title t;
    // Both values go in before enter(), because the visibility checks follow it without a tick
    // between.
    t.rt.setGlobal("isPlayStore", Value(true));
    t.rt.service<host::Platform>().settings().acceptedTracking = false;
    StartDialog& title = t.enter();
    EXPECT_TRUE(title.getChild(Str("privacy_container"))->visible());
    EXPECT_FALSE(title.getChild(Str("play_button"))->visible());
    EXPECT_FALSE(title.getChild(Str("button_vorn"))->visible());  // hidden under the box
    EXPECT_TRUE(title.getChild(Str("button_language"))->visible());
    t.click("decline_button");
    ASSERT_TRUE(t.dialog("yes_no"));
    // Confirming the refusal leaves the privacy box up, so declining does not open the way to
    // play.
    t.click(*t.dialog("yes_no")->getChild(Str("BUTTON_YES")));
    EXPECT_TRUE(title.getChild(Str("privacy_container"))->visible());
    t.click("accept_button");
    // The second click must not start tracking again: the count below stays at 1.
    t.click("accept_button");
    EXPECT_EQ(host::testing::logged(t.rt, "scene.initTracking", "start"), 1u);
    t.settle();
    EXPECT_EQ(t.scene().sceneId(), Str("game"));
}

TEST(Title, AnotherLanguageIsTrackedStoredAndShownByRebuildingTheTitle) {
    Title t;
    t.enter();
    t.click("button_language");
    auto* choice = dynamic_cast<LanguageDialog*>(t.dialog("languageselector"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->currentLanguage, Value("en_US"));
    EXPECT_TRUE(choice->findButtonByLang(Value("en_US"))->getChild(Str("background"))->visible());
    t.click(*choice->findButtonByLang(Value("de_DE")));
    EXPECT_EQ(choice->currentLanguage, Value("de_DE"));
    EXPECT_FALSE(choice->findButtonByLang(Value("en_US"))->getChild(Str("background"))->visible());
    t.click(*choice->getChild(Str("button_apply")));
    EXPECT_EQ(host::testing::logged(t.rt, "track", "switch_language"), 1u);
    EXPECT_EQ(t.rt.global("settings").asTable()->get(Str("language")), Value("de_DE"));
    EXPECT_TRUE(t.rt.global("settings").asTable()->get(Str("languageSet")).truthy());
    EXPECT_EQ(t.scene().sceneId(), Str("start"));
    EXPECT_FALSE(t.dialog("languageselector"));
    // The stored language chosen again changes nothing.
    t.click("button_language");
    // Applied without choosing a button first, so the count keeps the 1 from the switch above.
    t.click(*t.dialog("languageselector")->getChild(Str("button_apply")));
    EXPECT_EQ(host::testing::logged(t.rt, "track", "switch_language"), 1u);
    EXPECT_FALSE(t.dialog("languageselector"));
}

}  // namespace
}  // namespace atelier::game
