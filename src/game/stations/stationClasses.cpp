#include "game/stations/stationClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/objects/objectNames.hpp"
#include "game/stations/TableStation.hpp"
#include "game/stations/tableStationNames.hpp"

namespace atelier::game {

void registerStationClasses(core::Runtime& rt) {
    rt.registry().defineGameClass<TableStation>(tableStationNames::TableStation, objectNames::Station);
}

}  // namespace atelier::game
