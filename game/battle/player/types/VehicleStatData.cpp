/*
 * Offers the stored health points as a stat map and maps them to JSON.
 */
#include "game/battle/player/types/VehicleStatData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

VehicleStatData::StatMap VehicleStatData::PopulateStatDictionary() const {
    StatMap stats(1);
    // A float holds every whole number exactly only up to 16777216; larger health points may be
    // rounded.
    stats.Add(VehicleStatType::HealthPoints,
              Weapons::Stat<VehicleStatType>(VehicleStatType::HealthPoints, static_cast<float>(_healthPoints)));
    return stats;
}

void VehicleStatData::Describe(kit::TypeBuilder<VehicleStatData>& type) {
    using C = VehicleStatData;
    type.Name("Game.Player.VehicleStatData");
    type.Json("healthPoints", &C::_healthPoints);
}

} // namespace Game::Player
