/*
 * Remembers seen tutorials as a set of text ids. Marking and asking turn an id into text by the
 * same helper, so a value that is not text still finds its own entry. Nil is never stored and
 * never counts as seen, and adding an id twice changes nothing.
 */
#include "host/profile/TutorialManager.hpp"

#include "core/Error.hpp"

namespace atelier::host {
namespace {

std::string idText(const core::Value& id) { return id.isString() ? id.asString() : id.describe(); }

}  // namespace

bool TutorialManager::hasSeenTutorial(const core::Value& id) const { return !id.isNil() && seen_.count(idText(id)) > 0; }

void TutorialManager::addSeenTutorial(const core::Value& id) {
    if (!id.isNil()) seen_.insert(idText(id));
}

core::TablePtr TutorialManager::save() const {
    core::TablePtr seen = core::Table::make();
    for (const std::string& id : seen_) seen->append(id);
    return core::Table::of({{"seen", seen}});
}

void TutorialManager::restore(const core::TablePtr& saved) {
    // Cleared before the list is looked up, so a save without one leaves no tutorial seen.
    seen_.clear();
    const core::TablePtr seen = saved->get("seen").asTable();
    if (!seen) return;
    seen->forEach([&](const core::Value&, const core::Value& id) {
        if (!id.isString()) throw core::Error("a seen tutorial should be a text id, got " + id.describe());
        seen_.insert(id.asString());
    });
}

void TutorialManager::bind(core::ClassBuilder<TutorialManager>& b) {
    b.method<&TutorialManager::hasSeenTutorial>("hasSeenTutorial");
    b.method<&TutorialManager::addSeenTutorial>("addSeenTutorial");
}

}  // namespace atelier::host
