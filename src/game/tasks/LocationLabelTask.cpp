/*
 * Registers two caption dialogs and plays one of them as a timed caption. `start` makes the
 * dialog, sets its text, shows it at alpha 0 and queues the fades and a closing callback on the
 * dialog's own animation. That callback clears `showing_`, which `update` polls, so the task's
 * length follows the animation and not a duration of its own. `skip` clears the same state without
 * waiting.
 */
#include "game/tasks/LocationLabelTask.hpp"

#include "core/Function.hpp"
#include "core/Runtime.hpp"
#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/levelLog.hpp"
#include "host/nodes/Label.hpp"
#include "host/nodes/NodeWorld.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Table;
using core::Value;

// Positions are worked out here, from the unit size at the time of the call, and later changes of
// size do not reach the stored tables. Entries under the same two names are replaced.
void LocationLabelTask::registerDialogs(core::Runtime& rt) {
    const core::TablePtr dialogs = rt.ensureTable(n::dialogs.view());
    const host::NodeWorld& world = rt.service<host::NodeWorld>();
    // `align` serves as both the label's anchor and its text alignment, so it must suit the x it
    // is given.
    const auto caption = [&](Value x, Value y, const core::Str& align) {
        return Table::of({{n::class_, n::MirtDialog},
                          {n::modal, false},
                          {n::doDarkenBackground, false},
                          {n::closeOnEscape, false},
                          {n::playShowHideSound, false},
                          {n::children, Table::list({Table::of({{n::class_, n::Label},
                                                                {n::name, n::title},
                                                                {n::font, n::saffrelHeadings},
                                                                {n::textSize, 100},
                                                                {n::wordWrap, true},
                                                                {n::maxWidth, world.unitWidth() - 100},
                                                                {n::anchor, align},
                                                                {n::align, align},
                                                                {n::x, x},
                                                                {n::y, y}})})}});
    };
    // A unit height of 800 puts this caption at y 600.
    dialogs->set(n::story_text_dialog, caption(100, world.unitHeight() * 0.75, n::left));
    dialogs->set(n::story_centered_text_dialog, caption(world.unitWidth() / 2, world.unitHeight() / 2, n::center));
}

Value LocationLabelTask::start() {
    core::Runtime& rt = runtime();
    const Value id = get(n::dialogId).isString() ? get(n::dialogId) : Value(n::story_text_dialog);
    host::Dialog* dialog = makeStoryDialog(rt, id.asStr());
    if (!dialog) return Value(false);
    // Without a `title` label or a `textId` the dialog still plays, with the text it was made
    // with.
    if (auto* title = dynamic_cast<host::Label*>(dialog->getChild(n::title)); title && get(n::textId).isString()) {
        title->setTextId(get(n::textId).asStr());
    }
    dialog_ = dialog->ref();
    showing_ = true;
    // Set before the dialog is shown, so it does not flash up opaque ahead of the fade in.
    dialog->setAlpha(0);
    host::levelLog(rt, "story", "caption", rt.toText(get(n::textId)));
    showStoryDialog(rt, *dialog);
    const core::ObjectRef self = ref();
    dialog->beginAnimation(n::caption);
    dialog->addSequentialAnimation(0, Table::of({{n::alpha, 1}, {n::duration, get(n::fadeInTime).asNumber(1000)}, {n::ease, n::easeIn}}));
    dialog->addSequentialAnimation(0, Table::of({{n::delay, get(n::showingTime).asNumber(1500)}}));
    dialog->addSequentialAnimation(0, Table::of({{n::alpha, 0}, {n::duration, get(n::fadeOutTime).asNumber(1000)}, {n::ease, n::easeOut}}));
    // Runs after 1000 + 1500 + 1000 = 3500 ms with the default times, and does nothing if the
    // reference no longer yields the task.
    dialog->addSequentialAnimation(0, Table::of({{n::call, core::makeFunction(n::caption, [self](const core::Values&) -> core::Values {
                                                      if (auto* task = self.as<LocationLabelTask>()) task->showingEnded();
                                                      return {};
                                                  })}}));
    return Value(true);
}

void LocationLabelTask::showingEnded() {
    showing_ = false;
    closeStoryDialog(runtime(), dialog_.as<host::Dialog>());
    dialog_ = {};
}

// Also true for a task whose `start` made no dialog.
bool LocationLabelTask::update(double) { return !showing_; }

void LocationLabelTask::skip() {
    showing_ = false;
    // Retires the dialog directly, so the rest of its queued fade is not waited for.
    if (auto* dialog = dialog_.as<host::Dialog>()) dialog->setObsolete(true);
    dialog_ = {};
}

}  // namespace atelier::game
