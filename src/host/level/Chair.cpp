#include "host/level/Chair.hpp"

#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;

void Chair::bind(core::ClassBuilder<Chair>& b) {
    using T = Chair;
    b.field(n::table, &T::table);
    b.method(n::setTable, &T::setTable);
    b.field(n::platePosition, &T::platePosition);
    b.field(n::sitAnimation, &T::sitAnimation);
    b.field(n::reserved, &T::reserved);
    b.field(n::occupied, &T::occupied);
}

}  // namespace atelier::host
