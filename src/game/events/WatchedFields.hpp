#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.hpp"

namespace atelier::host {
class Event;
}

namespace atelier::game {

// The numeric fields a measuring event watches on its targets, the level ("level") or level
// objects by name, each target with a snapshot of its own, so two targets with fields of the
// same name never mix. A field that holds no number yet starts its snapshot at its first one.
class WatchedFields {
public:
    // Binds the targets; a name that matches no object is asserted against, naming the event.
    void bind(host::Event& event, const core::Value& targetObjects, const core::Value& fieldNames);
    // Calls `changed(target, |new - old|)` for every field that changed since the last look, and
    // takes the new value into the snapshot.
    void compare(const std::function<void(core::Object& target, double delta)>& changed);
    std::vector<core::Object*> targets() const;

private:
    struct Field {
        core::Str name;
        std::optional<double> value;
    };
    struct Target {
        core::ObjectRef object;
        std::vector<Field> fields;
    };
    std::vector<Target> targets_;
};

// The names of a description's list: its texts, in order; anything else is no name.
std::vector<core::Str> namesOf(const core::Value& list);

}  // namespace atelier::game
