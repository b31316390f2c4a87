#pragma once

#include <optional>

#include "core/Object.hpp"

// What the rule events share in reading their descriptions and their triggers.
namespace atelier::game {

// A trigger type a rule names: nothing (the rule then reacts to nothing) or a text; anything
// else is an error naming the event's class and the key.
void requireTriggerType(const core::Object& event, const core::Str& key, const core::Value& type);
// A trigger of this type, for a rule that names the type.
bool sameType(const core::Value& type, const core::Value& wanted);
// A value as a number: a number, or a text that holds one.
std::optional<double> numberOf(const core::Value& v);

}  // namespace atelier::game
