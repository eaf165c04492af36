/*
 * Registers the fields of the special unit kinds' model data with the reflection system, each
 * under a name and a JSON key. The keys are plain strings, separate from the member names, so
 * renaming a member does not change the file format, while changing a key does.
 */
#include "game/battle/units/kinds/SpecialUnitModelData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {


void SubmarineModelData::Describe(kit::TypeBuilder<SubmarineModelData>& type) {
    type.Name("Game.Units.SubmarineModelData");
    // Negative for a dive, as SubmarineUnit adds it to the starting height: a start at 0 with -13
    // bottoms out at -13.
    type.Field("MinY", &SubmarineModelData::MinY).Json("MinY");
    type.Field("SpeedY", &SubmarineModelData::SpeedY).Json("SpeedY");
    type.Field("TimeAbove", &SubmarineModelData::TimeAbove).Json("TimeAbove");
    type.Field("TimeBelow", &SubmarineModelData::TimeBelow).Json("TimeBelow");
}

void IcebergModelData::Describe(kit::TypeBuilder<IcebergModelData>& type) {
    type.Name("Game.Units.IcebergModelData");
    type.Field("MovementSpeed", &IcebergModelData::MovementSpeed).Json("MovementSpeed");
    type.Field("BigTotalHP", &IcebergModelData::BigTotalHP).Json("BigTotalHP");
}

void PortModelData::Describe(kit::TypeBuilder<PortModelData>& type) {
    type.Name("Game.Units.PortModelData");
    // The two health values have different defaults, 0 here and 3000 for BigTotalHP.
    type.Field("TotalHP", &PortModelData::TotalHP).Json("TotalHP");
    type.Field("BigTotalHP", &PortModelData::BigTotalHP).Json("BigTotalHP");
}

void SpawnerModelData::Describe(kit::TypeBuilder<SpawnerModelData>& type) {
    type.Name("Game.Units.SpawnerModelData");
    type.Field("MaxUnitCount", &SpawnerModelData::MaxUnitCount).Json("MaxUnitCount");
    type.Field("InitialDelay", &SpawnerModelData::InitialDelay).Json("InitialDelay");
    type.Field("SpawnInterval", &SpawnerModelData::SpawnInterval).Json("SpawnInterval");
    type.Field("SafeDistanceForSpawnAgain", &SpawnerModelData::SafeDistanceForSpawnAgain)
        .Json("SafeDistanceForSpawnAgain");
    type.Field("SpawnUnitTypes", &SpawnerModelData::SpawnUnitTypes).Json("SpawnUnitTypes");
    // The full extents of the trigger box that BuildShipSpawner creates, so the default of 80 x 40
    // x 80 reaches 40 to each side in x and z.
    type.Field("DespawnZoneSize", &SpawnerModelData::DespawnZoneSize).Json("DespawnZoneSize");
}

} // namespace Game::Units
