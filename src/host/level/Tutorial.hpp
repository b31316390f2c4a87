#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Object.hpp"

namespace atelier::host {

class Customer;
class GameNode;
class Level;

// The engine's run of a tutorial level's steps (`tutorialSteps` of a "TutorialLevel"): one step
// at a time, in list order, before the shift starts or once it runs (`tutorialBeforeShiftStart`).
// A "call" step calls a level operation or a function of the level's module with the step; a
// "waitFor" step waits for a happening of the level; a "condition" step runs `onTrue` or
// `onFalse` in its place. While it runs the level is `inTutorial` and a shift it comes before
// waits for it. At the end the tutorial's id is recorded as seen in the player's profile.
//
// Hints point the player at something: a got-it hint waits to be acknowledged, a target,
// customer or interface hint for a click on what it points at. While a step's own hint shows,
// clicks on the level and the HUD elsewhere are held back, unless the step leaves the input
// active; while a step waits for a happening, the player plays freely.
class Tutorial {
public:
    // What a hint points at, as the player sees it.
    enum class Shape { GotIt, Target, Customer, Interface, Manual };

    struct Hint {
        Shape shape = Shape::GotIt;
        std::size_t index = 0;   // in the engine's hints
        core::ObjectRef target;  // what it points at; none for a got-it or a free-standing hint
        core::TablePtr step;     // the step table it was made with
        bool endsStep = false;   // it belongs to that step, which ends when it is acted on
        bool inputActive = false;
        core::Value name;        // a free-standing hint's name
        // An object a target hint points at takes its click through the level's
        // `onArrowObjectClick` while the hint shows; its own click member is kept here.
        bool armed = false;
        core::SavedMember savedOnClick;
        core::Value oldOnClick;
        core::Value armedOnClick;
    };

    explicit Tutorial(Level& level);
    ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    // Whether the level's tutorial is to run on this play: it has steps and is repeatable, or
    // the player has not seen it yet.
    static bool due(Level& level);
    // A description's tutorial keys, checked before the level is built: an error names the
    // file and the bad step.
    static void checkDescription(const core::TablePtr& desc, const std::string& shown);

    const core::Value& id() const { return id_; }
    bool beforeShift() const { return beforeShift_; }
    bool running() const { return running_; }
    bool over() const { return over_; }
    // The step running now (its place in the list, from 1) and its table; 0 and null between steps.
    std::size_t stepNumber() const { return open_ ? number_ : 0; }
    const core::TablePtr& currentStep() const { return current_; }

    void begin();
    // The shift is over before the tutorial: its hints go and it is not recorded as seen.
    void stop();
    // A shift start asked for while the tutorial runs before the shift is given when it ends.
    bool holdsShift() const { return running_ && beforeShift_; }
    void holdShiftStart() { shiftHeld_ = true; }

    // `level:endTutorialStep()`: the running step ends.
    void endStep();

    // --- happenings of the level ---
    void onCustomerOrders(const Customer& customer);
    void onCustomerWantsToPay(const Customer& customer);
    void onWorkFinish(const core::Object* worker);
    void onMinigameStarted(const core::Value& minigame);

    // --- the tutorial customer ---
    void spawnCustomer(const core::TablePtr& spec);
    Customer* customer() const;
    bool customerOrdered() const { return customerOrdered_; }
    // The minigame dialog that started last while the tutorial ran.
    GameNode* minigame() const;

    // --- hints ---
    // Shows a hint made with `step` (which it ends when it is the running step's own table).
    void showHint(Shape shape, const core::TablePtr& step, GameNode* target);
    void showManualHint(const core::TablePtr& step);
    void removeManualHint(const core::Value& name);
    void showArrow(const core::Value& arrowId, GameNode* target);
    // The hint the player is asked to act on now, if any: the latest that shows.
    const Hint* pointingHint() const;
    const std::vector<Hint>& hints() const { return hints_; }
    // The engine's input asks before a click is delivered: true holds it back.
    bool interceptClick(GameNode* node);
    // The click has been delivered.
    void clickHeard(GameNode* node);
    // A hint was acted on: acknowledged, or what it points at clicked.
    void hintActed(std::size_t index);

private:
    void proceed();
    void startStep(const core::TablePtr& step);
    void runCall(const core::TablePtr& step);
    void closeStep();
    void finish();
    // Whatever it still shows goes, and the level is out of the tutorial.
    void leave();
    void withdraw(Hint& hint);
    void arm(Hint& hint);
    void disarm(Hint& hint);
    void happened(const core::Str& event);
    bool onTarget(const Hint& hint, const GameNode& node) const;
    void log(std::string_view name, const std::string& detail) const;
    static void checkStep(const core::Value& v, const std::string& where, const std::string& shown, int depth);

    Level& level_;
    core::Value id_;
    core::TablePtr steps_;
    bool beforeShift_ = true;

    bool running_ = false;
    bool over_ = false;
    bool shiftHeld_ = false;
    bool proceeding_ = false;
    bool open_ = false;
    std::size_t next_ = 1;
    std::size_t number_ = 0;
    core::TablePtr current_;   // the step running (an `onTrue`/`onFalse` in a condition's place)
    core::TablePtr invoking_;  // the step whose operation is being called
    core::Value waitingFor_;

    core::ObjectRef group_;
    bool customerOrdered_ = false;
    core::ObjectRef minigame_;
    std::vector<Hint> hints_;
    std::vector<core::Value> arrows_;
};

// Binds the operations tutorial steps name on the engine's "TutorialLevel" class.
void bindTutorialOperations(core::ClassInfo& tutorialLevel);

}  // namespace atelier::host
