/*
 * Binds the calls of tutorial steps to handlers that take the level and an argument list. A
 * handler reads its keys through stepOf, finds what it acts on with tutorialFor, layoutObject or
 * interfaceNode, and then sets a field or hands the work to the level's Tutorial or to the level
 * itself. The handlers keep no state of their own: a field value saved for later is stored on the
 * object it came from. Apart from hasTutorialCustomerOrdered, they answer with an empty list.
 */
#include <string>

#include "core/Bind.hpp"
#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "host/customers/Customer.hpp"
#include "host/level/Level.hpp"
#include "host/level/Tutorial.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"
#include "host/nodes/NodeWorld.hpp"

// The operations a tutorial step names (`func` of a "call" step), on the engine's "TutorialLevel"
// class: each takes the step table, whose keys are its arguments. A target that is not there is
// reported through the engine's assertion and the step goes on, so a slip in the data never
// holds a tutorial up.
namespace atelier::host {
namespace n = levelNames;
using core::Value;
using core::Values;

namespace {

// Falls back to a fresh empty table when the first argument is no table, so callers can read keys
// without a null check and a missing step ends in their usual handling of missing keys.
core::TablePtr stepOf(const Values& args) {
    const core::TablePtr step = core::arg(args, 0).asTable();
    return step ? step : core::Table::make();
}

// Text for the reports: a string stands as written, anything else gets its log name, so a
// wrong-typed target still yields a readable message.
std::string named(Level& level, const Value& v) { return v.isString() ? v.asString() : logName(level.runtime(), v); }

// The running tutorial, or nothing (reported) when the level runs none.
Tutorial* tutorialFor(Level& level, const char* operation) {
    Tutorial* t = level.tutorial();
    if (!t || !t->running()) level.runtime().assertion(false, std::string(operation) + " needs a running tutorial");
    // A tutorial that exists but is not running counts as none, so callers need to test only for
    // null.
    return t && t->running() ? t : nullptr;
}

// A layout object of the level by its name.
GameNode* layoutObject(Level& level, const Value& name, const char* operation) {
    // A name that is not a string is never looked up; it is reported like an unknown one.
    GameNode* node = name.isString() ? level.getObject(name.asStr()) : nullptr;
    if (!node) level.runtime().assertion(false, std::string(operation) + ": no object '" + named(level, name) + "' in the level");
    return node;
}

// An interface node by its name: the level's own (the booster column, a choice balloon's
// buttons), then the HUD's, then any on the stage.
GameNode* interfaceNode(Level& level, const Value& name) {
    // Unlike layoutObject this reports nothing itself, so the caller has to handle null.
    if (!name.isString()) return nullptr;
    if (GameNode* node = level.getChild(name.asStr())) return node;
    // The first match wins, so a node of the level hides one of the same name in the HUD or on the
    // stage.
    if (auto* hud = level.runtime().global(n::guiBar).as<GameNode>()) {
        if (GameNode* node = hud->getChild(name.asStr())) return node;
    }
    return level.runtime().service<NodeWorld>().stage().getChild(name.asStr());
}

Values setObjectField(Level& level, const Values& args) {
    const core::TablePtr step = stepOf(args);
    GameNode* object = layoutObject(level, step->get(n::target), "SetObjectField");
    const Value field = step->get(n::field);
    if (!object || !field.isString()) return {};
    // The old value must be saved before the write below. With a field at 2 and a step value of 5,
    // the keep field gets 2 and the field 5. Without a string in oldValueField nothing is saved,
    // and a second step using the same keep field overwrites the first saved value.
    if (const Value keep = step->get(n::oldValueField); keep.isString()) object->set(keep.asStr(), object->get(field.asStr()));
    object->set(field.asStr(), step->get(n::value));
    return {};
}

// Undoes SetObjectField by copying the keep field back, so its step must give the same target,
// field and oldValueField. In the example of 2 and 5 the field returns to 2. The keep field itself
// is not removed.
Values revertObjectField(Level& level, const Values& args) {
    const core::TablePtr step = stepOf(args);
    GameNode* object = layoutObject(level, step->get(n::target), "revertObjectField");
    const Value field = step->get(n::field);
    const Value keep = step->get(n::oldValueField);
    if (object && field.isString() && keep.isString()) object->set(field.asStr(), object->get(keep.asStr()));
    return {};
}

Values createGotItHint(Level& level, const Values& args) {
    // This shape points at nothing, hence the null target.
    if (Tutorial* t = tutorialFor(level, "createGotItHint")) t->showHint(Tutorial::Shape::GotIt, stepOf(args), nullptr);
    return {};
}

Values createTargetHint(Level& level, const Values& args) {
    Tutorial* t = tutorialFor(level, "createTargetHint");
    const core::TablePtr step = stepOf(args);
    // The target is looked up only when a tutorial runs, so a missing tutorial gives one report
    // and not a second one about the object.
    if (GameNode* target = t ? layoutObject(level, step->get(n::target), "createTargetHint") : nullptr) t->showHint(Tutorial::Shape::Target, step, target);
    return {};
}

Values createCustomerHint(Level& level, const Values& args) {
    Tutorial* t = tutorialFor(level, "createCustomerHint");
    if (!t) return {};
    // The customer comes from the tutorial and not from the step, so a target key plays no part in
    // choosing it.
    Customer* customer = t->customer();
    if (!customer) {
        level.runtime().assertion(false, "createCustomerHint: the tutorial customer is not in the level");
        return {};
    }
    t->showHint(Tutorial::Shape::Customer, stepOf(args), customer);
    return {};
}

Values createUIHint(Level& level, const Values& args) {
    Tutorial* t = tutorialFor(level, "createUIHint");
    if (!t) return {};
    const core::TablePtr step = stepOf(args);
    // Searches the level, the HUD and the stage, where createTargetHint knows only the level's
    // layout objects.
    GameNode* target = interfaceNode(level, step->get(n::target));
    if (!target) {
        level.runtime().assertion(false, "createUIHint: no interface node '" + named(level, step->get(n::target)) + "'");
        return {};
    }
    t->showHint(Tutorial::Shape::Interface, step, target);
    return {};
}

Values createManualHint(Level& level, const Values& args) {
    if (Tutorial* t = tutorialFor(level, "createManualHint")) t->showManualHint(stepOf(args));
    return {};
}

Values removeManualHint(Level& level, const Values& args) {
    // Manual hints are removed by the step's name key, so the step that removes one has to know
    // the name it was made under.
    if (Tutorial* t = tutorialFor(level, "removeManualHint")) t->removeManualHint(stepOf(args)->get(n::name));
    return {};
}

Values createMinigameArrow(Level& level, const Values& args) {
    Tutorial* t = tutorialFor(level, "createMinigameArrow");
    if (!t) return {};
    const core::TablePtr step = stepOf(args);
    const Value target = step->get(n::target);
    GameNode* minigame = t->minigame();
    // The search is limited to the running minigame's children, and having no minigame is reported
    // in the same way as an unknown node.
    GameNode* node = minigame && target.isString() ? minigame->getChild(target.asStr()) : nullptr;
    if (!node) {
        level.runtime().assertion(false, "createMinigameArrow: no node '" + named(level, target) + "' in a running minigame");
        return {};
    }
    // The arrow is passed on with the step's arrowId, separately from the node it points at.
    t->showArrow(step->get(n::arrowId), node);
    return {};
}

Values spawnTutorialCustomer(Level& level, const Values& args) {
    // The customer key is handed over as a table, which is null when the step has none or holds
    // something else there.
    if (Tutorial* t = tutorialFor(level, "spawnTutorialCustomer")) t->spawnCustomer(stepOf(args)->get(n::customer).asTable());
    return {};
}

Values setTutorialCustomerField(Level& level, const Values& args) {
    Tutorial* t = tutorialFor(level, "setTutorialCustomerField");
    const core::TablePtr step = stepOf(args);
    Customer* customer = t ? t->customer() : nullptr;
    const Value field = step->get(n::field);
    if (!customer || !field.isString()) {
        // Reported only when a tutorial runs, because tutorialFor has already reported its
        // absence.
        if (t) level.runtime().assertion(false, "setTutorialCustomerField: no tutorial customer or no field to set");
        return {};
    }
    // The old value is not kept here, so revertObjectField has no counterpart for the customer's
    // fields.
    customer->set(field.asStr(), step->get(n::value));
    return {};
}

// Asks the level itself for its next customer, so it reads no step keys and needs no running
// tutorial.
Values spawnLevelCustomer(Level& level, const Values&) {
    level.spawnNextCustomer();
    return {};
}

Values endTutorialStep(Level& level, const Values&) {
    // Goes to the level's tutorial directly, without tutorialFor, so a call on a level without one
    // is passed over without a report.
    if (Tutorial* t = level.tutorial()) t->endStep();
    return {};
}

Values hasTutorialCustomerOrdered(Level& level, const Values&) {
    const Tutorial* t = level.tutorial();
    // Answers false when the level has no tutorial, so a step can ask this at any time and still
    // get a boolean.
    return {t && t->customerOrdered()};
}

}  // namespace

// The strings are the names by which steps call the handlers, and two of them start with a
// capital; changing one means changing the data that uses it.
void bindTutorialOperations(core::ClassInfo& tutorialLevel) {
    core::ClassBuilder<Level> b(tutorialLevel);
    b.rawMethod<&setObjectField>("SetObjectField");
    b.rawMethod<&revertObjectField>("revertObjectField");
    b.rawMethod<&createGotItHint>("createGotItHint");
    b.rawMethod<&createTargetHint>("createTargetHint");
    b.rawMethod<&createCustomerHint>("createCustomerHint");
    b.rawMethod<&createUIHint>("createUIHint");
    b.rawMethod<&createManualHint>("createManualHint");
    b.rawMethod<&removeManualHint>("removeManualHint");
    b.rawMethod<&createMinigameArrow>("createMinigameArrow");
    b.rawMethod<&spawnTutorialCustomer>("spawnTutorialCustomer");
    b.rawMethod<&setTutorialCustomerField>("setTutorialCustomerField");
    b.rawMethod<&spawnLevelCustomer>("SpawnLevelCustomer");
    b.rawMethod<&endTutorialStep>("endTutorialStep");
    b.rawMethod<&hasTutorialCustomerOrdered>("hasTutorialCustomerOrdered");
}

}  // namespace atelier::host
