/*
 * Turns the configured torpedo budget of each mission chunk into the one the chosen vehicle plays
 * with. The first overload finds the shell multiplier, the second walks the chunks, and
 * AdjustTorpedoCount scales one budget and then adds the vehicle's extra ammunition. The result is
 * written back into the same runtime records the input was read from.
 */
#include "game/battle/mission/MissionTorpedoCountHelper.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/ExtraAmmunitionAttribute.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "kit/core/Log.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void MissionTorpedoCountHelper::AdjustTorpedoCounts(MissionConfig& mission, const MissionVehicleData& vehicle) {
    ConfigManager* config = ConfigManager::Instance();
    // A default-constructed section supplies the multiplier until the remote one can be read, so
    // the mission still gets a budget, with a warning in the log.
    int32_t shellMultiplier = CoreGameConfiguration().ShellMultiplier;
    if (config && config->InitFinished()) {
        shellMultiplier = config->Get<CoreGameConfiguration>().ShellMultiplier;
    } else {
        kit::Log::Warning("The torpedo budgets are fitted before the configuration is there; the shell multiplier is " +
                          std::to_string(shellMultiplier));
    }
    AdjustTorpedoCounts(mission, vehicle, shellMultiplier);
}

// Each chunk must carry a RuntimeConfig, as it is dereferenced unchecked. The scaled count
// replaces the base count it came from, so a second pass would scale again: 10 with a multiplier
// of 3 becomes 30, then 90.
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
    // A torpedo vehicle keeps the configured count; another one gets the multiple, so 7 torpedoes
    // with a multiplier of 3 become 21 shots.
    const float multiplier = vehicle.IsPrimaryAmmoTorpedoType ? 1.0f : static_cast<float>(shellMultiplier);
    int32_t count = Unlimited;
    if (runtimeConfig.UseTorpedoCounter) {
        // Through a float, truncated. A product past the int range (a remote
        // multiplier gone wild) would be undefined as a conversion: it reads
        // as unlimited, and one below the range as none.
        const float scaled = static_cast<float>(torpedoCount) * multiplier;
        // The largest int has no exact float and rounds up to 2147483648, the first value that no
        // longer fits, so the test has to be >= and not >.
        if (scaled >= static_cast<float>(Unlimited)) {
            count = Unlimited;
        } else if (scaled <= static_cast<float>(std::numeric_limits<int32_t>::min())) {
            count = 0;
        } else {
            count = static_cast<int32_t>(scaled);
        }
    }
    runtimeConfig.WithBaseTorpedoCount(count);
    // The extras come after the scaling and are not multiplied: a base of 5, a multiplier of 3 and
    // 2 extra give 17.
    runtimeConfig.AddAdditionalTorpedoes(ReturnIAPTorpedoCount(vehicle));
}

// A vehicle without a blueprint or without an attribute list simply has no extras.
int32_t MissionTorpedoCountHelper::ReturnIAPTorpedoCount(const MissionVehicleData& vehicle) {
    const Player::PlayerVehicleBlueprint* blueprint = vehicle.PlayerVehicleBp;
    if (blueprint == nullptr || !blueprint->ObjectData().VehicleAttributes) {
        return 0;
    }
    // The extra-ammunition attributes lend every other kind for the level;
    // the vehicle's own torpedoes go into the budget instead, whatever the
    // grant's calculation.
    int64_t extra = 0;
    for (const std::shared_ptr<Player::VehicleAttribute>& attribute : *blueprint->ObjectData().VehicleAttributes) {
        // The cast yields null for attributes of another type and for empty entries alike, so both
        // are skipped.
        const auto* grants = dynamic_cast<const Player::ExtraAmmunitionAttribute*>(attribute.get());
        if (grants == nullptr) {
            continue;
        }
        for (const Player::ExtraAmmunitionData& grant : grants->ExtraAmmunitionDatas) {
            if (grant.AmmoId == blueprint->PrimaryAmmunitionId()) {
                extra += grant.Amount;
            }
        }
    }
    // The sum is kept in 64 bits so that it can be capped here: two grants of 2000000000 add up to
    // 4000000000 and return 2147483647 where an int sum would overflow.
    return static_cast<int32_t>(std::min<int64_t>(extra, std::numeric_limits<int32_t>::max()));
}

} // namespace Game
