#pragma once

#include <cstdint>

#include "core/Object.hpp"
#include "core/Runtime.hpp"

namespace atelier::core {

// A read by name of one object that remembers when the object reads the name as nothing: no own
// field of that name and nothing on its class chain (no raw field, no getter). Asked again while
// the object's own fields and the classes are as they were, it answers nil without a look-up.
class AbsentRead {
public:
    Value get(const Object& object, const Str& name) { return knows(object) ? Value() : read(object, name); }

private:
    bool knows(const Object& object) const {
        const TablePtr& own = object.ownFieldsIfAny();
        return id_ == object.id() && own_ == own.get() && (!own || ownWrites_ == own->writes()) &&
               classes_ == object.runtime().registry().version();
    }
    Value read(const Object& object, const Str& name);

    std::uint64_t id_ = 0;  // the object known, by id; 0 for none
    const Table* own_ = nullptr;
    std::uint64_t ownWrites_ = 0;
    std::uint64_t classes_ = 0;
};

}  // namespace atelier::core
