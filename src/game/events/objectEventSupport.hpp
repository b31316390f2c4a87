#pragma once

#include <string>
#include <vector>

#include "core/Object.hpp"

namespace atelier::game {

// The description keys of the events that work through level objects: lists of object names.
// A key left out is an empty list; anything but a list of texts is refused.
void requireNameList(const core::Value& list, const std::string& eventClass, const std::string& key);
std::vector<core::Str> nameList(const core::Value& list);
// The objects still there, as a list.
core::TablePtr objectList(const std::vector<core::ObjectRef>& objects);

// A member an event replaced on a level object, and what the object held before.
struct ReplacedMember {
    core::ObjectRef object;
    core::Str name;
    core::SavedMember saved;
};
// Stores `fn` on the object under `name` and remembers what it held.
void replaceMember(std::vector<ReplacedMember>& replaced, core::Object& object, const core::Str& name, core::FunctionPtr fn);
// Gives every object back what it held, in reverse order, and forgets them.
void restoreMembers(std::vector<ReplacedMember>& replaced);

}  // namespace atelier::game
