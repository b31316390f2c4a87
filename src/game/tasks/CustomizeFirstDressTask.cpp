#include "game/tasks/CustomizeFirstDressTask.hpp"

#include "core/Function.hpp"
#include "core/protocol.hpp"
#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;

core::Value CustomizeFirstDressTask::start() {
    if (skipped()) return core::Value(true);  // the skip run ends it
    host::Dialog* choice = make(n::firstDressCustomizeDialog);
    if (!choice) return core::Value(false);
    // The dialog's own `open` lays out its choices; the plain one standing in has none.
    if (!standsIn(*choice)) core::callIfBound(choice, n::open);
    const core::ObjectRef self = ref();
    choice->rawset(n::onClose, core::makeFunction(n::onClose, [self](const core::Values&) -> core::Values {
                       if (auto* task = self.as<CustomizeFirstDressTask>()) task->finish();
                       return {};
                   }));
    open(*choice, false);
    return core::Value(true);
}

bool CustomizeFirstDressTask::update(double) { return false; }  // it ends when the dialog closes

}  // namespace atelier::game
