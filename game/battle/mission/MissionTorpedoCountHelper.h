#pragma once

#include <cstdint>

#include "game/battle/flow/types/BattleFlowFwd.h"

namespace Game {

// Fits each chunk's torpedo budget to the mission's vehicle: a vehicle whose
// primary ammunition is no torpedo gets the configured shell multiple of it,
// and the vehicle's extra ammunition of its primary kind comes on top. It
// changes the records in place, so it must see every record once: the
// next-mission handlers build new ones on every call.
class MissionTorpedoCountHelper {
public:
    // With the shell multiplier of the remote configuration.
    static void AdjustTorpedoCounts(MissionConfig& mission, const MissionVehicleData& vehicle);
    static void AdjustTorpedoCounts(MissionConfig& mission, const MissionVehicleData& vehicle,
                                    int32_t shellMultiplier);
    static void AdjustTorpedoCount(LevelRuntimeConfig& runtimeConfig, const MissionVehicleData& vehicle,
                                   int32_t torpedoCount, int32_t shellMultiplier);
    // The vehicle's extra ammunition of its primary kind: the amounts of its
    // extra-ammunition grants of that kind, at most the largest int.
    static int32_t ReturnIAPTorpedoCount(const MissionVehicleData& vehicle);
};

} // namespace Game
