/*
 * Keeps and logs each floater setup it is given, then shows those that can be drawn as nodes on
 * the current level's top layer. Without a level, or with a class the registry does not know, the
 * floater is still kept and logged.
 */
#include "host/level/FloaterManager.hpp"

#include "core/Runtime.hpp"
#include "host/level/Level.hpp"
#include "host/level/levelLog.hpp"
#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

FloaterManager& FloaterManager::of(core::Runtime& rt) { return rt.globalObject<FloaterManager>(n::floaterManager, n::FloaterManager); }

void FloaterManager::addFloater(const core::TablePtr& setup) {
    if (!setup) return;
    floaters_.push_back(setup);
    // The 257th floater pushes out the first.
    if (floaters_.size() > kKept) floaters_.pop_front();
    const Value type = setup->get(n::type);
    // The first key present is logged: a setup with both `points` and `text` logs its points.
    const Value what = !setup->get(n::points).isNil()  ? setup->get(n::points)
                       : !setup->get(n::score).isNil()  ? setup->get(n::score)
                       : !setup->get(n::textId).isNil() ? setup->get(n::textId)
                                                        : setup->get(n::text);
    levelLog(runtime(), "floater", type.isString() ? type.asString() : setup->get(n::class_).describe(), what.describe());
    const Value cls = setup->get(n::class_);
    Level* level = Level::current(runtime());
    if (!level || !cls.isString() || !runtime().registry().getClass(cls.asStr())) return;
    GameNode& node = level->topLayer().newChild(setup);
    // The step waits out the lifetime and then marks the node obsolete, so nothing else has to
    // remove it.
    core::TablePtr fade = core::Table::of({{n::delay, kLifetime}, {n::obsolete, true}});
    node.beginAnimation(n::floater);
    node.addSequentialAnimation(0, fade);
}

void FloaterManager::bind(core::ClassBuilder<FloaterManager>& b) { b.method<&FloaterManager::addFloater>("addFloater"); }

}  // namespace atelier::host
