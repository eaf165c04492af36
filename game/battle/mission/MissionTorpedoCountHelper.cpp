#include "game/battle/mission/MissionTorpedoCountHelper.h"

#include <limits>
#include <memory>
#include <string>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/Log.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void MissionTorpedoCountHelper::AdjustTorpedoCounts(MissionConfig& mission, const MissionVehicleData& vehicle) {
    ConfigManager* config = ConfigManager::Instance();
    int32_t shellMultiplier = CoreGameConfiguration().ShellMultiplier;
    if (config && config->InitFinished()) {
        shellMultiplier = config->Get<CoreGameConfiguration>().ShellMultiplier;
    } else {
        kit::Log::Warning("The torpedo budgets are fitted before the configuration is there; the shell multiplier is " +
                          std::to_string(shellMultiplier));
    }
    AdjustTorpedoCounts(mission, vehicle, shellMultiplier);
}

void MissionTorpedoCountHelper::AdjustTorpedoCounts(MissionConfig& mission, const MissionVehicleData& vehicle,
                                                    int32_t shellMultiplier) {
    for (const std::shared_ptr<MissionChunkData>& chunk : mission.AllChunks()) {
        LevelRuntimeConfig& runtimeConfig = *chunk->RuntimeConfig;
        AdjustTorpedoCount(runtimeConfig, vehicle, runtimeConfig.BaseTorpedoCount, shellMultiplier);
    }
}

void MissionTorpedoCountHelper::AdjustTorpedoCount(LevelRuntimeConfig& runtimeConfig,
                                                   const MissionVehicleData& vehicle, int32_t torpedoCount,
                                                   int32_t shellMultiplier) {
    constexpr int32_t Unlimited = std::numeric_limits<int32_t>::max();
    const float multiplier = vehicle.IsPrimaryAmmoTorpedoType ? 1.0f : static_cast<float>(shellMultiplier);
    int32_t count = Unlimited;
    if (runtimeConfig.UseTorpedoCounter) {
        // Through a float, truncated. A product past the int range (a remote
        // multiplier gone wild) would be undefined as a conversion: it reads
        // as unlimited, and one below the range as none.
        const float scaled = static_cast<float>(torpedoCount) * multiplier;
        if (scaled >= static_cast<float>(Unlimited)) {
            count = Unlimited;
        } else if (scaled <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
            count = 0;
        } else {
            count = static_cast<int32_t>(scaled);
        }
    }
    runtimeConfig.WithBaseTorpedoCount(count);
    // The vehicle's extra ammunition of its primary kind (its
    // ExtraAmmunitionAttribute entries) belongs on top through
    // AddAdditionalTorpedoes; the vehicle blueprints carry no mission
    // attributes yet, so nothing comes on top so far.
}

} // namespace Game
