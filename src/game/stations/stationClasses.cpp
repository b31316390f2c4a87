/*
 * Registers the station classes with the runtime's registry: Station is extended first under its
 * existing name, then three game classes are defined with Station as their parent, so the base is
 * ready before them.
 */
#include "game/stations/stationClasses.hpp"

#include "core/Registry.hpp"
#include "core/Runtime.hpp"
#include "game/stations/EntranceStation.hpp"
#include "game/stations/ExitStation.hpp"
#include "game/stations/TableStation.hpp"
#include "game/stations/stationNames.hpp"

namespace atelier::game {

namespace n = stationNames;

void registerStationClasses(core::Runtime& rt) {
    core::Registry& reg = rt.registry();
    reg.extendClass<Station>(n::Station);
    reg.defineGameClass<EntranceStation>(n::EntranceStation, n::Station);
    reg.defineGameClass<ExitStation>(n::ExitStation, n::Station);
    reg.defineGameClass<TableStation>(n::TableStation, n::Station);
}

}  // namespace atelier::game
