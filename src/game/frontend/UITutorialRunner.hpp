#pragma once

#include "core/Bind.hpp"
#include <functional>
#include <optional>
#include <utility>

#include "core/Object.hpp"

namespace atelier::host {
class Dialog;
class GameNode;
}

namespace atelier::game {

// The UI tutorial runner, the global `UITutorial`: it holds every tutorial description under
// its key (`storeTutorial`, ...), runs one tutorial at a time step by step over the real
// screens, answers whether a tutorial may start now or still lies ahead of the player, and
// records a tutorial as seen when its last step ends. A tutorial is a list of steps: a step runs
// its `func`, then shows its hint (an operation of the player's hint manager named by `type`, a
// sprite hint at its `target`, or a text hint for its `textId`); the hint, or the step function,
// ends it through the step's `callback`, which runs its `onEnd` and moves on. The step
// operations (`onButtonHintStart`, `onButtonHintEnd`, `waitForButtonClick`, `enableScrollPanel`,
// `startTailorMinigame`, `restartTailor`) are functions of the runner taking the step.
class UITutorialRunner : public core::Object {
public:
    using Object::Object;

    bool hasActiveTutorial = false;
    core::Value currentTutorial;
    core::Value inputParent;

    static UITutorialRunner& of(core::Runtime& rt);
    // A level record's chapter and level; nothing for a value that is no record.
    static std::optional<std::pair<double, double>> chapterAndLevel(const core::Value& record);

    void start(const core::Value& tutorial, const core::Value& parent);
    bool canStartTutorial(const core::Value& tutorial, const core::Value& levelRef);
    bool isBeforeTutorial(const core::Value& tutorial, const core::Value& levelRef);
    void invokeTutorialStep(int index);
    void startStep(const core::Value& step);
    void blockParentInput();
    void resetParentInput();

    // The step operations.
    void onButtonHintStart(const core::TablePtr& step);
    void onButtonHintEnd(const core::TablePtr& step);
    void waitForButtonClick(const core::TablePtr& step);
    void enableScrollPanel(const core::TablePtr& step);
    void startTailorMinigame(const core::TablePtr& step);
    void restartTailor(const core::TablePtr& step);

    // An `onEnd` for a button hint: the button's click (`onButtonHintEnd`), then `rule` on the
    // dialog that click opened, when it is open.
    core::Value hintEndThen(const core::Str& dialogId, std::function<void(host::Dialog&)> rule);
    // The node's next click gives it its own click handler back, performs that click, then
    // runs `after`.
    static void onNextClick(host::GameNode& node, std::function<void(host::GameNode&)> after);
    // Ends a step through its `callback`, as a step function or a hint does when it is done.
    static void endStepOf(core::Runtime& rt, const core::TablePtr& step);
    // The open dialog of an id or name in the current scene, or null.
    host::Dialog* openDialogNamed(const core::Value& idOrName) const;

    // Installs the step operations as functions of the runner.
    void installStepOperations();
    static void bind(core::ClassBuilder<UITutorialRunner>& b);

private:
    // Ends a step: its `onEnd`, then the next step or the end of the tutorial.
    void endStep(const core::TablePtr& tutorial, int index);
    void finish(const core::TablePtr& tutorial);
    // A step's `target` given by name, found under its `parent` (or anywhere in the scene).
    void resolveTarget(const core::TablePtr& step);
    host::GameNode* sceneNode(const core::Value& name) const;
};

}  // namespace atelier::game
