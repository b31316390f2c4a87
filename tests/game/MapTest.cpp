#include <gtest/gtest.h>

#include <cmath>

#include "frontEndSupport.hpp"
#include "game/map/mapPages.hpp"
#include "host/nodes/ScrollPanel.hpp"
#include "host/profile/Player.hpp"

namespace atelier::game {
namespace {

using core::Str;
using core::Value;
using testing::FrontEnd;

host::LevelInfo infoOf(const host::GameNode& node) { return host::LevelInfo::read(node.rawget(Str("level"))); }
double field(const host::GameNode& node, const char* key) { return node.rawget(Str(key)).asNumber(-1); }

TEST(MapPages, PagesChaptersAndLevelsLineUp) {
    EXPECT_EQ(countPages(), 37);
    const int firstPages[] = {0, 3, 9, 15, 21, 29};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(chapterToPage(c), firstPages[c - 1]) << c;
    EXPECT_EQ(getTransitionPages(), (std::vector<int>{3, 9, 15, 21, 29, 37}));
    const std::pair<int, int> pageChapter[] = {{0, 1}, {2, 1}, {3, 2}, {8, 2}, {9, 3}, {28, 5}, {29, 6}, {36, 6}, {37, 7}};
    for (const auto& [page, chapter] : pageChapter) EXPECT_EQ(pageToChapter(page), chapter) << page;
    EXPECT_EQ(getLevelPage(1, 15), 2);
    EXPECT_EQ(getLevelPage(2, 6), 4);
    EXPECT_EQ(getLevelPage(6, 40), 36);
    const std::tuple<int, int, int> numbers[] = {{1, 1, 1}, {1, 15, 15}, {2, 1, 16}, {3, 1, 46}, {4, 1, 76}, {5, 1, 106}, {6, 1, 146}, {6, 40, 185}};
    for (const auto& [chapter, level, number] : numbers) EXPECT_EQ(mainLevelNumber(chapter, level), number) << chapter << "." << level;
}

// Every main, challenge and endless node of the 37 pages, named and numbered as the map shows them.
TEST(Map, BuildsEveryNodeOfTheStrip) {
    FrontEnd game;
    game.player().setUnlockedLevel({2, 6, 40, 0});
    WorldDialog& map = game.enterMap();
    for (int i = 1; i <= 185; ++i) {
        host::GameNode* node = game.find(("levelButton_" + std::to_string(i)).c_str());
        ASSERT_TRUE(node) << i;
        EXPECT_EQ(field(*node, "levelNumber"), i);
        EXPECT_EQ(infoOf(*node).bonusID, 0);
    }
    int challenges = 0;
    host::GameNode& strip = *map.pagesLayer();
    for (host::GameNode* node = &strip; node; node = node->getNext(&strip)) {
        const std::string name = node->name().str();
        if (name.rfind("levelButton_", 0) == 0 && name.back() == 'b') {
            ++challenges;
            EXPECT_EQ(field(*node, "levelNumber"), challenges) << name;
            EXPECT_EQ(name, "levelButton_" + std::to_string(static_cast<int>(field(*node, "cumulativeLevelID"))) + "b");
            EXPECT_FALSE(node->getChild(Str("number"))->visible()) << name;
        }
    }
    EXPECT_EQ(challenges, 74);
    EXPECT_EQ(map.endlessButtons->length(), 37u);

    // The challenge of chapter 1 level 2 is "levelButton_3b"; that of level 14 is the sixth, before main node 15.
    host::GameNode* second = game.find("levelButton_3b");
    ASSERT_TRUE(second);
    EXPECT_EQ(infoOf(*second), (host::LevelInfo{2, 1, 2, 1}));
    host::GameNode* fourteenth = game.find("levelButton_15b");
    ASSERT_TRUE(fourteenth);
    EXPECT_EQ(infoOf(*fourteenth), (host::LevelInfo{2, 1, 14, 1}));
    EXPECT_EQ(field(*fourteenth, "levelNumber"), 6);
    EXPECT_EQ(FrontEnd::text(game.find("levelButton_15")->getChild(Str("number"))), "15");
    // Kinds by the catalogue: a tailor level, a reward day, a challenge.
    EXPECT_EQ(FrontEnd::image(game.find("levelButton_5")), "images/map_scene/story_node_tailor");
    EXPECT_EQ(FrontEnd::image(game.find("levelButton_7")), "images/map_scene/story_node_reward");
    EXPECT_EQ(FrontEnd::image(second), "images/map_scene/challenge_node_unlocked");
    EXPECT_EQ(game.find("levelButton_5")->getChild(Str("mouse")), nullptr);
    // Page 1 of chapter 2 holds levels 6 to 10; its first slot stands one screen in.
    host::GameNode* sixth = game.find("levelButton_21");
    EXPECT_EQ(sixth->parent()->name(), Str("MapChapter2"));
    EXPECT_DOUBLE_EQ(sixth->x(), 2048 + 280);
    EXPECT_DOUBLE_EQ(sixth->y(), -5);
    // Every endless node names the endless chapter, whatever page it stands on.
    const auto* last = map.endlessButtons->get(37).as<host::GameNode>();
    EXPECT_EQ(last->parent()->name(), Str("MapChapter6"));
    EXPECT_EQ(infoOf(*last), (host::LevelInfo{2, 1, 10, 1}));
    EXPECT_EQ(last->rawget(Str("eventIcon")), Value("images/events/icons/s02ch01lvl10b_event"));
}

TEST(Map, LockedNodesAndWhatUnlockedOnesShow) {
    FrontEnd game;
    host::LevelStats& first = game.player().levelStats({2, 1, 1, 0});
    first.completionState = 3;
    first.miceFound = 2;
    first.hasCompletedChallenge = true;
    first.numbersOfTimesFinished = 1;
    host::LevelStats& endless = game.player().levelStats({2, 1, 10, 1});
    endless.completionState = 2;
    endless.miceFound = 1;
    game.enterMap();

    host::GameNode* one = game.find("levelButton_1");
    EXPECT_TRUE(one->enabled());
    EXPECT_EQ(FrontEnd::image(one), "images/map_scene/story_node_unlocked");
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(one->getChild(Str("star" + std::to_string(i)))->visible(), i <= 3) << i;
    EXPECT_TRUE(one->getChild(Str("mouse"))->visible());
    EXPECT_TRUE(one->getChild(Str("diamond"))->visible());

    // A day not unlocked yet: no clicks, its number lowered and recoloured.
    host::GameNode* two = game.find("levelButton_2");
    EXPECT_FALSE(two->enabled());
    EXPECT_EQ(FrontEnd::image(two), "images/map_scene/story_node_locked");
    EXPECT_DOUBLE_EQ(two->getChild(Str("number"))->y(), 30);
    EXPECT_FALSE(two->getChild(Str("star1"))->visible());
    // A locked challenge only changes its image; a locked endless node loses its sparkle for a lock.
    host::GameNode* challenge = game.find("levelButton_3b");
    EXPECT_FALSE(challenge->enabled());
    EXPECT_EQ(FrontEnd::image(challenge), "images/map_scene/challenge_node_locked");
    EXPECT_DOUBLE_EQ(challenge->getChild(Str("number"))->y(), 0);
    const auto* locked = game.scene().findDialog(Value("map_world"))->get(Str("endlessButtons")).asTable()->get(1).as<host::GameNode>();
    EXPECT_FALSE(locked->enabled());
    EXPECT_FALSE(locked->getChild(Str("endlessNodeFx"))->visible());
    EXPECT_TRUE(locked->getChild(Str("lock")));

    // Unlocked, the endless node shows its diamonds but never a mouse.
    game.player().setUnlockedLevel({2, 1, 11, 0});
    WorldDialog& map = game.enterMap();
    const auto* open = map.endlessButtons->get(1).as<host::GameNode>();
    EXPECT_TRUE(open->enabled());
    EXPECT_TRUE(open->getChild(Str("star2"))->visible());
    EXPECT_FALSE(open->getChild(Str("star3"))->visible());
    EXPECT_FALSE(open->getChild(Str("mouse"))->visible());
}

TEST(Map, OpensOnThePageOfTheLevelLastPlayed) {
    const std::pair<host::LevelInfo, int> rows[] = {{{2, 1, 1, 0}, 0}, {{2, 2, 7, 0}, 4}, {{2, 3, 10, 1}, 9}, {{2, 6, 40, 0}, 36}};
    for (const auto& [current, page] : rows) {
        FrontEnd game;
        game.player().setChapterLevelScene(current.toValue(), 1);
        WorldDialog& map = game.enterMap();
        EXPECT_EQ(map.targetPage, page);
        EXPECT_DOUBLE_EQ(map.stripX(), -page * 2048.0);
        const auto* shortcut = map.currentShortcut.as<host::GameNode>();
        ASSERT_TRUE(shortcut);
        EXPECT_EQ(shortcut->name(), Str("chapter" + std::to_string(pageToChapter(page))));
        EXPECT_TRUE(shortcut->getChild(Str("choosenBorder"))->visible());
    }
}

// Dragging the strip as a player's finger does: pressed on the panel, moved tick by tick, let go.
struct Dragger {
    FrontEnd& game;
    void press(double x) {
        game.rt.service<host::Input>().press({x, 200});
        game.frame.tick(16);
    }
    void moveTo(double x) {
        game.rt.service<host::Input>().move({x, 200});
        game.frame.tick(16);
    }
    void release(double x) {
        game.rt.service<host::Input>().release({x, 200});
        game.frame.tick(16);
    }
    void settle() {
        for (int i = 0; i < 200; ++i) game.frame.tick(16);
    }
};

TEST(MapScrolling, AFlickMovesOnePageASlowReleaseSnapsToTheNearest) {
    FrontEnd game;
    WorldDialog& map = game.enterMap();
    Dragger drag{game};
    // A flick to the left, however short the drag, is one page on.
    drag.press(1500);
    drag.moveTo(1400);
    drag.release(1400);
    EXPECT_EQ(map.targetPage, 1);
    drag.settle();
    EXPECT_NEAR(map.stripX(), -2048, 1);

    // A slow drag of less than half a page settles back; of more than half, on the page nearest.
    drag.press(1800);
    for (double x = 1790; x >= 1300; x -= 10) drag.moveTo(x);
    drag.release(1300);
    EXPECT_EQ(map.targetPage, 1);
    drag.press(1800);
    for (double x = 1790; x >= 500; x -= 10) drag.moveTo(x);
    drag.release(500);
    EXPECT_EQ(map.targetPage, 2);

    // A flick back to the right goes one page back; no drag leaves the strip.
    drag.settle();
    drag.press(500);
    drag.moveTo(700);
    drag.release(700);
    EXPECT_EQ(map.targetPage, 1);
    drag.press(500);
    for (double x = 520; x <= 2040; x += 20) drag.moveTo(x);
    EXPECT_LE(map.stripX(), 0);
}

TEST(MapScrolling, ArrowsShortcutsAndSlidingBackgrounds) {
    FrontEnd game;
    WorldDialog& map = game.enterMap();
    host::GameNode* left = game.find("buttonLeft");
    host::GameNode* right = game.find("buttonRight");
    for (int i = 0; i < 20; ++i) game.frame.tick(16);
    EXPECT_FALSE(left->enabled());
    EXPECT_DOUBLE_EQ(left->alpha(), 0);
    EXPECT_TRUE(right->enabled());

    // The shortcut of chapter 2 heads for its first page; the backgrounds slide across the boundary.
    game.click("chapter2");
    EXPECT_EQ(map.targetPage, 3);
    EXPECT_TRUE(left->enabled());
    bool slid = false;
    for (int i = 0; i < 200; ++i) {
        game.frame.tick(16);
        const double x = map.stripX();
        if (x < 0 && x > -3 * 2048) {
            slid = slid || game.find("background_left")->x() < 0;
            EXPECT_EQ(map.left_chapter, Value(1));
            EXPECT_EQ(map.right_chapter, Value(std::abs(x) > 2 * 2048 ? 2 : 1));
        }
    }
    EXPECT_TRUE(slid);
    EXPECT_NEAR(map.stripX(), -3 * 2048, 1);
    // Whichever background stands on the screen now shows chapter 2.
    const bool leftShown = std::abs(game.find("background_left")->x()) < 1024;
    EXPECT_EQ(leftShown ? map.left_chapter : map.right_chapter, Value(2));
    // Within chapter 2 the right background waits off screen.
    game.click("buttonRight");
    for (int i = 0; i < 200; ++i) game.frame.tick(16);
    EXPECT_EQ(map.targetPage, 4);
    EXPECT_DOUBLE_EQ(game.find("background_right")->x(), 2048);

    // At the last page the right arrow goes.
    game.click("chapter6");
    map.changeTargetPage(10);
    EXPECT_EQ(map.targetPage, 36);
    for (int i = 0; i < 20; ++i) game.frame.tick(16);
    EXPECT_FALSE(right->enabled());
    EXPECT_TRUE(left->enabled());
}

}  // namespace
}  // namespace atelier::game
