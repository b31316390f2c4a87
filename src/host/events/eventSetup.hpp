#pragma once

#include <string>

#include "core/Table.hpp"

namespace atelier::core {
class Runtime;
}

namespace atelier::host {

class Event;
class Level;

// The engine side of a level's challenge event, which the level description holds under
// `eventDesc`: a setup table whose `class` names an event class.

// The most steps a description may give an event: far beyond any shift; more is a mistake.
inline constexpr double kMaxEventSteps = 10000;

// Checks the keys every event shares; a bad one is a `ContentError` of `shown` naming the key.
void checkEventDesc(core::Runtime& rt, const core::TablePtr& eventDesc, const std::string& shown);

// A level with an event plays with the description's event overrides: each entry of
// `eventValues` replaces that level value, and each product of `eventProductSettings` has those
// settings laid over its own. A bad entry is a `ContentError` of `shown` naming it.
void applyEventOverrides(core::Runtime& rt, const core::TablePtr& levelDesc, const std::string& shown);

// Builds the event's bar into the level's gui layer, once the event knows its steps: the
// description's `bar` (a blueprint id or a setup table), else the blueprint with progress for
// an event with steps and the one without for an event of none. Sets the bar's `event`, the
// event's `bar`, and calls the bar's `onSetupEvent`.
void buildEventBar(Level& level, Event& event);

}  // namespace atelier::host
