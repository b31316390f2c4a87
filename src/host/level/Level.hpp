#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/GameInfo.hpp"
#include "host/level/EndlessRun.hpp"
#include "host/level/LevelResult.hpp"
#include "host/level/TriggerSchedule.hpp"
#include "host/nodes/GameNode.hpp"

namespace atelier::host {

class Character;
class TailorRun;
class Tray;
class Tutorial;

// The stages of a level, as `getGameplayStage()` gives them: 8 and above once the shift is over.
enum class LevelStage : int {
    Built = 0,
    Initialized = 1,
    PreShift = 2,  // the gameplay scene's "preShift" story runs
    Started = 3,   // `onLevelStart` done; waiting for the shift to start
    Shift = 4,     // the clock runs and the timed triggers fire
    Closed = 5,    // the clock ran out: no more customers come; the last ones finish
    Over = 8,      // `finishShift`: `onLevelEnd`, the post-shift story
    Finishing = 9, // the shift finished; the level-done result follows after `endLevelDelay`
    Done = 10,     // the result is in
};

// The engine's level ("Level"; "MirtLevel" is the game's level class on it). The level
// description's keys are its fields; its layers hold the level's nodes. The engine drives it:
// `start()` runs the start-up hooks, `advance(dt)` (the frame's trigger phase) runs the story
// wait, the shift clock, the timed triggers and the end of the shift. Hooks are called by name
// through the level, so a game class (or a function stored on the level) replaces them; the
// defaults here broadcast the level-wide hooks to the game layer.
class Level : public GameNode {
public:
    Level(core::Runtime& rt, core::ClassInfo* cls);
    ~Level() override;

    // The global `level`, or null.
    static Level* current(const core::Runtime& rt);

    // --- identity (set by the builder) ---
    const LevelInfo& levelInfo() const { return info_; }
    const core::TablePtr& levelSpec() const { return spec_; }
    const core::Str& locationName() const { return location_; }
    void setIdentity(const LevelInfo& info, core::TablePtr spec, core::Str location);
    // A story scene plays its "preShift" story and no shift; it is over when the story ends.
    void setStoryScene(bool story);
    bool isStoryScene() const { return storyScene_; }
    // The level spec's five score goals (zeros when it gives none).
    std::array<double, 5> goals() const;
    bool usesDiamonds() const;

    // --- layers ---
    GameNode& gameLayer() const { return *layer(0); }
    GameNode& topLayer() const { return *layer(1); }
    GameNode& guiLayer() const { return *layer(2); }
    GameNode& fadeLayer() const { return *layer(3); }
    GameNode& systemLayer() const { return *layer(4); }

    // --- the engine's drive ---
    // Runs the start-up hooks in order; the story and the shift follow in `advance`.
    void start();
    // The level's part of a frame (the trigger phase), dt in ms.
    void advance(double dt);
    LevelStage stage() const { return stage_; }
    int getGameplayStage() const { return static_cast<int>(stage_); }
    const std::optional<LevelResult>& result() const { return result_; }
    // The scene is over: the shift's result is in, or a story scene's story has ended.
    bool sceneOver() const { return stage_ == LevelStage::Done; }
    // The hooks run so far, in order, for the program's log and for tests.
    const std::vector<core::Str>& hookTrail() const { return trail_; }

    // --- hooks (engine defaults) ---
    virtual void preInitializeLevel() {}
    virtual void initializeLevel() {}
    virtual void onLevelInitialized();
    virtual void onProductsInitialized();
    virtual void onLevelStart();
    virtual void onLevelEnd();
    virtual core::Value createPostShiftAnimation() { return {}; }
    virtual void onInitialized() {}
    virtual core::Value handleTrigger(const core::Values& args);
    virtual core::Value fireTrigger(const core::Values& args);
    // Nothing for a level; a tutorial waits on it.
    virtual void onMinigameStarted(const core::Value& minigame);
    // The engine places nothing itself: it tells the HUD (`guiBar`) the level's size and scale,
    // and the HUD places its parts.
    void layoutLevel();

    // --- shift ---
    virtual void shiftStart();
    virtual void finishShift();
    virtual void shiftPendingFinish();
    virtual void onShiftFinishEnd();
    // This shift's score reaches the first goal.
    virtual bool hasWon();
    bool isPlaying() const { return stage_ == LevelStage::Shift || stage_ == LevelStage::Closed; }
    bool isPaused() const { return paused_ > 0; }
    void incPaused() { ++paused_; }
    void decPaused();
    bool isShiftClosed() const { return stage_ >= LevelStage::Closed; }
    // The shift clock runs: the shift is open, its timer on and the level not paused; a tailor
    // level has no clock, its minigames have their own time bars.
    bool needsToAddLevelTime() const { return stage_ == LevelStage::Shift && timerActive_ && !isPaused() && !tailor_; }
    // The level spec marks the chapter's endless level.
    bool isEndlessLevel() const;
    bool hasShiftFinished() const { return stage_ >= LevelStage::Over; }
    // The next scheduled entry now; gives the time it cut short, in ms.
    double spawnNextCustomer();
    bool hasNextCustomer() const;
    // Customers in the level that are not on their way out.
    int countNonLeavingCustomers() const;
    const TriggerSchedule& schedule() const { return schedule_; }
    // The run of an endless level with waves, or null.
    const EndlessRun* endlessRun() const { return endless_ ? &*endless_ : nullptr; }

    // --- tutorial ---
    // The tutorial a "TutorialLevel" runs on this play, if any (made when the level starts).
    Tutorial* tutorial() const { return tutorial_.get(); }

    // --- music ---
    // options: {music = id (default: the level's music), mood = text or nil, quickFade = flag}
    void setMusicAndMood(const core::TablePtr& options);

    // --- values ---
    // The level value: `values` of the description (the values file, then the module's
    // overrides); a table is resolved by the difficulty; the default when absent.
    core::Value calcValue(const core::Str& key, const core::Value& fallback);
    std::int64_t calcValueI(const core::Str& key);
    // A difficulty table by the game's `getDifficultyValue` when it has one, else its first position.
    virtual core::Value resolveDifficulty(const core::Value& v);

    // --- look-ups ---
    // The first node of that name in the game or system layer.
    GameNode* getObject(const core::Str& name) const;
    core::TablePtr getObjects() const;
    core::TablePtr getStations() const;
    // What getObjects and getStations list, for C++: gathered from the tree once and again
    // only after the tree has changed, where the tables are made anew for every call. The lists
    // hold until the tree changes: a caller that changes the tree as it walks one copies it.
    const std::vector<GameNode*>& objectNodes() const { return nodeIndex().objects; }
    const std::vector<GameNode*>& stationNodes() const { return nodeIndex().stations; }
    // The nodes of the system layer (customers and their groups among them), in tree order.
    const std::vector<GameNode*>& systemNodes() const { return nodeIndex().system; }
    core::TablePtr getCharacters() const;
    core::TablePtr getObjectsByExactType(const core::Str& className) const;
    // Builds a node from a setup into the game layer (a character when the setup names no class).
    GameNode& add(const core::TablePtr& setup);

    // --- characters ---
    Character* hero() const;
    core::Value heroValue() const;
    void setHero(Character* hero);
    const core::Value& selectedObject() const { return selected_; }
    void selectObject(const core::Value& object);

    // --- trays ---
    Tray* getTray(const core::Value& actor) const;
    Tray* getDefaultTray() const;
    void addTray(Tray& tray);

    // --- scoring ---
    double score() const { return score_; }
    // Adds points times the score multiplier; with a position, a score floater shows there.
    double addScore(double points, const core::Value& x, const core::Value& y);
    void createScoreFloater(double points, const core::Value& x, const core::Value& y);
    // A floater that earns its points: {score, textId, x, y}; the points gained, as `addScore`.
    double createScoreFloaterFor(const core::TablePtr& desc);
    // A bonus floater; a `score` in its description is added to the score.
    void createBonusFloater(const core::Value& what, const core::Value& x, const core::Value& y);
    void createTextFloater(const core::Value& desc);
    // Each cleaning adds to the chain and earns more; any other work breaks it.
    void incCleanChain(const core::Value& station);
    int cleanChain() const { return cleanChain_; }
    void resetCleanChain();
    // Goals reached by the level's cumulative score with this shift's score added, 0 to 5.
    int calcCompletionState() const;
    // The level's statistics before this play, taken from the player when the level was built.
    void setPreviousStats(double cumulativeScore, int completionState) {
        previousCumulative_ = cumulativeScore;
        previousCompletion_ = completionState;
    }

    // --- tailor levels ---
    // The drive of a tailor level (a level of the class "TailorLevel"), made at the start.
    TailorRun* tailorRun() const { return tailor_.get(); }

    // --- events ---
    // Hands a trigger to the event bus.
    void eventTrigger(const core::Str& type, const core::Value& value);
    const core::Value& event() const { return event_; }
    // Holds the level's event for the level's life; it becomes `event` here and globally.
    core::Object* adoptEvent(std::unique_ptr<core::Object> ev);

    static void bind(core::ClassBuilder<Level>& b);

private:
    struct NodeIndex {
        std::uint64_t version = 0;
        bool built = false;
        std::vector<GameNode*> objects;
        std::vector<GameNode*> stations;
        std::vector<GameNode*> system;
    };
    const NodeIndex& nodeIndex() const;
    GameNode* layer(int i) const;
    // A layer as data reads it: nil once it is gone.
    template <std::size_t I>
    static core::Value layerValue(const Level& level) {
        return core::Value(level.layers_[I]);
    }
    // What data reaches of `add` and of the engine's own spawn.
    GameNode* addFromData(const core::TablePtr& setup) { return &add(setup); }
    core::Value spawnEngineGroup(const core::Value& entry);
    // Calls a hook through the level (a replacement or the game's class first) and notes it.
    core::Values hook(const core::Str& name, const core::Values& args = {});
    void broadcast(const core::Str& hookName);
    void beginStartPhase();
    void setUpTutorial();
    void runStory();
    void afterStory();
    void advanceShift(double dt);
    void advanceEndless(double dt);
    // Once the shift is closed: the level finishes the close delay after the last customer has gone.
    void finishWhenEmpty(double dt);
    void fireEntry(const core::TablePtr& entry);
    void tickEvent(double dt);
    void endEvent();
    void complete();
    void enterFinishing();
    bool tasksRunning() const;

    LevelInfo info_;
    core::TablePtr spec_;
    core::Str location_;
    std::array<core::ObjectRef, 5> layers_;

    LevelStage stage_ = LevelStage::Built;
    int paused_ = 0;
    TriggerSchedule schedule_;
    std::optional<EndlessRun> endless_;
    core::ObjectRef preShift_;
    core::Value postShift_;
    bool postShiftDecided_ = false;
    double closingFor_ = 0;
    double finishingFor_ = 0;
    std::optional<LevelResult> result_;
    std::vector<core::Str> trail_;
    mutable NodeIndex index_;

    core::ObjectRef hero_;
    core::Value selected_;
    std::vector<core::ObjectRef> trays_;
    core::Value event_;
    std::unique_ptr<core::Object> eventOwned_;
    std::unique_ptr<TailorRun> tailor_;

    bool isGamePlayLevel_ = true;
    bool storyScene_ = false;
    bool inTutorial_ = false;
    std::unique_ptr<Tutorial> tutorial_;
    bool timerActive_ = false;
    double scoreMultiplier_ = 1;
    double score_ = 0;
    double elapsedTime_ = 0;
    double levelDuration_ = 0;
    double storyFadeAlpha_ = 0;
    double endLevelDelay_ = 1000;
    core::Value validPosition_;
    int miceFound_ = 0;
    core::Value music_;
    core::Value musicMood_;
    int cleanChain_ = 0;
    double previousCumulative_ = 0;
    int previousCompletion_ = 0;
};

}  // namespace atelier::host
