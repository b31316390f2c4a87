#pragma once

#include <functional>
#include <string>

#include "host/scenes/MirtDialog.hpp"

namespace atelier::game {

class HeroButton;

// The map ("map_world"): a strip of 37 pages, one screen wide each, grouped by chapter, with
// five level nodes, up to two challenge nodes and an endless node on every page; two chapter
// backgrounds behind it; the currency widgets, the heroine's button and the side buttons around
// it. The strip is dragged, flicked and snapped between pages, or moved by the arrows and the
// chapter shortcuts. A click on a level node passes the one-dialog flag and the secondary
// content gate and opens the level's start dialog (the endless-level dialog for an endless
// node). On entry it plays the heroine's experience fill, brings the buttons' visibility in line
// with the UI tutorials, starts the first map tutorial that may start and opens the login
// calendar; every tick it counts the currencies and the endless countdown.
class WorldDialog : public host::MirtDialog {
public:
    WorldDialog(core::Runtime& rt, core::ClassInfo* cls);

    // --- the strip and its nodes ---
    int num_chapters = 6;
    // One dialog of the map's own at a time: set by a level node or side button before it opens
    // its dialog, cleared when that dialog closes.
    bool hasDialog = false;
    int pageCount = 37;
    core::Value chapterTransitions;
    core::Value world;
    double page_width = 2048;
    double scaleFactor = 1;
    double roadLength = 2048;
    double roadOffset = 0;
    double wideXScale = 0;
    bool isWideScreen = false;
    core::TablePtr endlessButtons;

    // --- scrolling ---
    int targetPage = 1;
    bool inDrag = false;
    double dragSpeed = 0;
    double previousDragX = 0;
    double maxScrollVelocity = 650;
    core::TablePtr chapterShortcuts;
    core::Value currentShortcut;
    core::Value left_chapter;
    core::Value right_chapter;

    void init(const core::TablePtr& setup) override;
    void onShow() override;
    void layout() override;
    void onTick(double dt) override;
    void onPlayerChanged() override;

    void setupChapter(int chapter);
    void createLevelButtons();
    host::GameNode* createLevelButton(const core::Value& position, const core::Value& levelInfo, int levelNumber, int cumulativeLevelID);
    host::GameNode* createEndlessButton(const core::Value& position, const core::Value& levelInfo, int pageChapter);
    static std::string getEventIcon(int chapterID, int levelID, bool challenge);
    void checkLevelUnlockState(host::GameNode& node);
    // The layer that holds the pages ("chapters"), while one is built.
    host::GameNode* pagesLayer() const;

    void changeTargetPage(int delta);
    void centerOnTargetPage();
    void updateScroll(double dt);
    void updateBackground();
    void shouldShowArrowButtons();
    void showButton(host::GameNode& button);
    void hideButton(host::GameNode& button);
    void setupChapterShortcuts();
    void updateChapterShortcuts(int chapter);
    bool isTransitionPage(int page) const;
    // Where the strip stands: −p × W shows page p.
    double stripX() const;
    void setStripX(double x);

    void onLevelClick(host::GameNode& node);
    void checkSecondaryDownload(const core::Value& archive, host::GameNode& node);
    void transitionToLevel(host::GameNode& node);

    void updateButtons(double dt);
    void checkEndlessResetFeedback(double secondsLeft);
    void updateHeroButton();
    bool checkForTutorial();
    void onTutorialEnd();
    void exclamationAppearAnimation(host::GameNode& button);

    static void bind(core::ClassBuilder<WorldDialog>& b);

private:
    void computeGeometry();
    void buildPages();
    void placeWidgets();
    void wireSideButtons();
    void openDownloadDialog(host::GameNode& node);
    // Opens a dialog of the map's own: nothing while another is open or while the dialog is not
    // registered; the flag is set before `before` runs and cleared after `after`.
    void openGuarded(const char* id, const std::function<void()>& before, const std::function<void(host::Dialog&)>& opener,
                     const std::function<void()>& after);
    void showBackground(host::GameNode& background, int chapter);
    void showNews(const char* buttonName, bool news);
    void hideNews(const char* buttonName);
    bool achievementWaiting() const;
    bool presentWaiting() const;
    // The node's position on its chapter's sprite for a slot of a page of the chapter.
    core::Value slotPosition(int pageInChapter, double x, double y) const;
    HeroButton* heroButton() const;
    host::GameNode* child(const char* name) const;
    bool storeBuild() const;

    core::ObjectRef pages_;
};

}  // namespace atelier::game
