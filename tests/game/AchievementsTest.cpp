/*
 * Checks the achievements dialog and the pop-up for a new achievement against one prepared
 * profile. The fixture puts five entries in the global list and adds progress through the manager,
 * so each test starts with one collected, one unfinished and two waiting rewards. The dialog tests
 * then read the order, places and state of the panels or click in them, while the pop-up test
 * drives the manager and looks at the scene.
 */
#include <gtest/gtest.h>

#include "game/meta/AchievementsDialog.hpp"
#include "host/profile/AchievementManager.hpp"
#include "metaSupport.hpp"

namespace atelier::game {
namespace {

using atelier::testing::L;
using atelier::testing::T;
using core::Value;

struct AchievementsTest : ::testing::Test {
    testing::Meta meta;
    host::AchievementManager& manager() { return meta.player().achievementManager(); }

    AchievementsTest() {
        // Ghost is the one entry without a targetProgress; it sits in the middle of the list to
        // show that it gets no panel and takes no space.
        meta.rt.setGlobal("achievements", Value(L({T({{"id", "A"}, {"targetProgress", 1}, {"appsflyerID", "a_done"}}),
                                                   T({{"id", "B"}, {"targetProgress", 2}}),
                                                   T({{"id", "Ghost"}}),
                                                   T({{"id", "C"}, {"targetProgress", 1}}),
                                                   T({{"id", "D"}, {"targetProgress", 1}})})));
        // A achieved and collected, B in progress, C and D achieved and waiting.
        for (const char* id : {"A", "C", "D"}) manager().addProgress(Value(id), Value());
        manager().setRewardCollected("A");
        // With nil as second argument a call counts one step. That completes A, C and D, whose
        // target is 1, and leaves B at 1 of 2.
        manager().addProgress(Value("B"), Value());
    }
    std::vector<std::string> order(AchievementsDialog& d) {
        std::vector<std::string> out;
        for (host::GameNode* p : d.scrollItems()) out.push_back(p->name().str());
        return out;
    }
};

TEST_F(AchievementsTest, WaitingRewardsComeFirstThenCollectedThenTheRestEachInListOrder) {
    AchievementsDialog& d = meta.open<AchievementsDialog>("achievements");
    EXPECT_EQ(order(d), (std::vector<std::string>{"achievement_panel_C", "achievement_panel_D", "achievement_panel_A", "achievement_panel_B"}));
    // Panels are 330 apart, starting at 0, so the third is at 2 * 330 = 660. The four together
    // need 4 * 330 + 20 = 1340.
    EXPECT_DOUBLE_EQ(d.scrollItems()[2]->y(), 660);
    EXPECT_EQ(meta.find(d, "list_panel")->get(core::Str("scrollAreaHeight")), Value(4 * 330 + 20));
    host::GameNode& b = *d.scrollItems()[3];
    EXPECT_EQ(meta.text(b, "achievement_progress_label"), "1 / 2");
    EXPECT_EQ(meta.text(b, "achievement_title"), "B_TITLE");
    EXPECT_EQ(meta.text(b, "achievement_description"), "B_LOCKED");
    EXPECT_FALSE(meta.find(b, "button_collect")->enabled());
    EXPECT_EQ(static_cast<host::Sprite*>(meta.find(b, "achievement_icon"))->frame(), 1);
    host::GameNode& a = *d.scrollItems()[2];
    // Collected and unfinished look different: here the button is hidden and a check mark shown,
    // while B above has its button disabled.
    EXPECT_FALSE(meta.find(a, "button_collect")->visible());
    EXPECT_TRUE(meta.find(a, "achievement_icon_check")->visible());
    EXPECT_EQ(static_cast<host::Sprite*>(&a)->frame(), 1);
    // "ACHIEVEMENT_COLLECT_REWARD" is too wide at 52 and at 40.
    EXPECT_DOUBLE_EQ(dynamic_cast<host::Label*>(meta.find(*d.scrollItems()[0], "collect_label"))->textSize(), 30);
}

// The engine's pop-up of a newly achieved achievement: over the current scene with its title,
// gone after a while; while blocked it waits, and unblocking shows it.
TEST_F(AchievementsTest, ANewlyAchievedOneShowsItsPopUpOnceAnimationsAreNotBlocked) {
    // E joins the list after the set-up, so it is still unachieved here and the pop-up counted
    // below can only be its own.
    meta.rt.global("achievements").asTable()->append(T({{"id", "E"}, {"targetProgress", 1}}));
    const auto popups = [this] {
        int n = 0;
        // A node marked as deleted can still be met on the walk through the tree, so it must not
        // be counted.
        meta.scene().forEachInTree([&n](const host::GameNode& node) { n += node.name() == core::Str("AchievementUnlock") && !node.isDeleted(); });
        return n;
    };
    // Four seconds let any pop-up caused by the set-up run out, so the counting starts from 0.
    meta.tick(4000);
    ASSERT_EQ(popups(), 0);
    manager().setBlockAnimations(true);
    manager().addProgress(Value("E"), Value());
    EXPECT_EQ(popups(), 0);
    // Unblocking by property name has to act like the setter: the waiting pop-up appears within
    // this call, with no tick in between.
    manager().set(core::Str("blockAnimations"), Value(false));
    ASSERT_EQ(popups(), 1);
    host::GameNode* popup = meta.find(meta.scene(), "AchievementUnlock");
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(dynamic_cast<host::Label*>(meta.find(*popup, "achievement_title"))->textId(), core::Str("E_TITLE"));
    meta.tick(1000);
    EXPECT_EQ(popups(), 1);
    // The pop-up is still there after 1000 ms and gone after 4000 ms in all.
    meta.tick(3000);
    EXPECT_EQ(popups(), 0);
}

TEST_F(AchievementsTest, AnIdTheManagerDoesNotKnowGetsNoPanel) {
    AchievementsDialog& d = meta.open<AchievementsDialog>("achievements");
    EXPECT_EQ(d.getChild(core::Str("achievement_panel_Ghost")), nullptr);
    EXPECT_EQ(meta.find(d, "list_panel")->get(core::Str("scrollAreaHeight")), Value(4 * 330 + 20));
}

TEST_F(AchievementsTest, CollectingGivesASmallPresentSavedAtOnceAndKeepsThePanelsPlace) {
    AchievementsDialog& d = meta.open<AchievementsDialog>("achievements");
    host::GameNode* c = d.getChild(core::Str("achievement_panel_C"));
    meta.click(*c, "button_collect");
    EXPECT_EQ(meta.player().getSmallPresent(), 1);
    EXPECT_EQ(manager().getAchievement(Value("C")).asTable()->get("isRewardCollected"), Value(true));
    EXPECT_FALSE(meta.find(*c, "button_collect")->visible());
    // A fresh sort would now put C behind D, whose reward is still waiting. The open dialog keeps
    // its order, so the panel does not jump away under the player's finger.
    EXPECT_EQ(d.scrollItems()[0], c);
    EXPECT_EQ(meta.logged("track"), std::vector<std::string>{"achievement_reward_claimed &achievenemt_name=C"});
    EXPECT_TRUE(meta.find(d, "present_collected_popup")->visible());
}

TEST_F(AchievementsTest, ThePlatformButtonIsThereOnlyOnStoreBuilds) {
    AchievementsDialog& plain = meta.open<AchievementsDialog>("achievements");
    EXPECT_EQ(plain.getChild(core::Str("game_service_button")), nullptr);
    plain.close();
    // The first dialog was opened without this global and has no button, so it is closed and a
    // second one opened to see the change.
    meta.rt.setGlobal("isPlayStore", Value(true));
    AchievementsDialog& play = meta.open<AchievementsDialog>("achievements");
    EXPECT_EQ(meta.image(play, "game_service_button"), "images/gui/dialog_achievement/button_googleplay");
    meta.click(play, "game_service_button");
    EXPECT_EQ(meta.logged("platform.achievements").size(), 1u);
}

}  // namespace
}  // namespace atelier::game
