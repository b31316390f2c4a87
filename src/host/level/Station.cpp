#include "host/level/Station.hpp"

#include "host/level/levelNames.hpp"

namespace atelier::host {
namespace n = levelNames;
using core::Value;

Station::Station(core::Runtime& rt, core::ClassInfo* cls) : LevelObject(rt, cls), occupants_(core::Table::make()) {}

void Station::bind(core::ClassBuilder<Station>& b) {
    using T = Station;
    b.field(n::maxOccupants, &T::maxOccupants);
    b.method(n::setMaxOccupants, &T::setMaxOccupants);
    b.field(n::defaultEntrancePosition, &T::defaultEntrancePosition);
    b.field(n::soundOnOccupy, &T::soundOnOccupy);
    b.field(n::stationType, &T::stationType);
    b.field(n::moodDropSpeed, &T::moodDropSpeed);
    b.getter(n::occupants, [](const T& s) { return Value(s.occupants_); });
}

}  // namespace atelier::host
