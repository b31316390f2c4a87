/*
 * Does the full look-up when no remembered absence applies, and records a new one only if the name
 * is truly absent.
 */
#include "core/AbsentRead.hpp"

#include "core/ClassInfo.hpp"

namespace atelier::core {

Value AbsentRead::read(const Object& object, const Str& name) {
    const TablePtr& own = object.ownFieldsIfAny();
    id_ = 0;
    Value v = object.get(name);
    const ClassInfo* cls = object.classInfo();
    // A stored nil or a getter returning nil is not an absence.
    if (v.isNil() && (!own || !own->find(name)) && (!cls || (cls->rawLookup(name).isNil() && !cls->findGetter(name)))) {
        id_ = object.id();
        own_ = own.get();
        ownWrites_ = own ? own->writes() : 0;
        classes_ = object.runtime().registry().version();
    }
    return v;
}

}  // namespace atelier::core
