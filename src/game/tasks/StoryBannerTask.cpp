/*
 * Makes the banner dialog, shows it on the level's GUI layer and holds a reference to it for the
 * later calls. `update` decides when the task is over, while `finish` and `skip` deal with the
 * dialog. Without a level or a dialog the task ends at once.
 */
#include "game/tasks/StoryBannerTask.hpp"

#include "core/Runtime.hpp"
#include "core/protocol.hpp"
#include "game/tasks/storyDialogs.hpp"
#include "game/tasks/taskNames.hpp"
#include "host/level/Level.hpp"
#include "host/scenes/Dialog.hpp"

namespace atelier::game {

namespace n = taskNames;
using core::Value;

void StoryBannerTask::init(const core::TablePtr& setup) {
    host::LuaTask::init(setup);
    if (!hasDurationSetting()) setDuration(2000);
}

Value StoryBannerTask::start() {
    core::Runtime& rt = runtime();
    if (rt.global(n::SKIP_STORY_START_DIALOGS).truthy()) return Value(false);
    host::Level* level = host::Level::current(rt);
    host::Dialog* banner = level ? makeStoryDialog(rt, n::banner) : nullptr;
    if (!banner) return Value(false);
    banner_ = banner->ref();
    core::callIfBound(banner, n::setupStoryStartBanner);
    showStoryDialog(rt, *banner, &level->guiLayer());
    if (get(n::textId).isString()) core::callIfBound(banner, n::setBannerText, {get(n::textId)});
    return Value(true);
}

bool StoryBannerTask::update(double dt) {
    // Any negative duration switches from the clock to watching the dialog.
    if (duration() < 0) return dialogGone(banner_);
    return host::LuaTask::update(dt);
}

void StoryBannerTask::finish() {
    host::LuaTask::finish();
    // The engine's banner leaves by itself; the plain one standing in for it is closed here.
    if (const auto* banner = banner_.as<host::Dialog>(); banner && standsIn(*banner)) closeStoryDialog(runtime(), banner_.as<host::Dialog>());
}

void StoryBannerTask::skip() { closeStoryDialog(runtime(), banner_.as<host::Dialog>()); }

}  // namespace atelier::game
