#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/UnitType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Units {

// The authored values of the static and special unit kinds, each a member of
// the unit model file (UnitModelData) that its kind reads; the defaults are
// the components' own.

// "Submarine": the dive cycle.
struct SubmarineModelData {
    float MinY = -13.0f;
    float SpeedY = 3.0f;
    float TimeAbove = 7.0f;
    float TimeBelow = 3.0f;

    static void Describe(kit::TypeBuilder<SubmarineModelData>& type);
};

// "Iceberg": its drift and its health.
struct IcebergModelData {
    float MovementSpeed = 5.0f;
    int32_t BigTotalHP = 1000;

    static void Describe(kit::TypeBuilder<IcebergModelData>& type);
};

// "Port": its health, plain and for the big-health levels.
struct PortModelData {
    int32_t TotalHP = 0;
    int32_t BigTotalHP = 3000;

    static void Describe(kit::TypeBuilder<PortModelData>& type);
};

// "ShipSpawner": when and what it sends, and its despawn zone's size.
struct SpawnerModelData {
    uint32_t MaxUnitCount = 4;
    float InitialDelay = 0.0f;
    float SpawnInterval = 5.0f;
    float SafeDistanceForSpawnAgain = 15.0f;
    std::vector<::Game::UnitType> SpawnUnitTypes;
    engine::Vector3 DespawnZoneSize{80.0f, 40.0f, 80.0f};

    static void Describe(kit::TypeBuilder<SpawnerModelData>& type);
};

} // namespace Game::Units
