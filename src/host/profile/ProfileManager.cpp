/*
 * Supplies the defaults for managers with nothing to keep: an empty save part and a restore that
 * ignores its argument.
 */
#include "host/profile/ProfileManager.hpp"

namespace atelier::host {

core::TablePtr ProfileManager::save() const { return core::Table::make(); }

void ProfileManager::restore(const core::TablePtr& /*saved*/) {}

void ProfileManager::bind(core::ClassBuilder<ProfileManager>& /*b*/) {}

}  // namespace atelier::host
