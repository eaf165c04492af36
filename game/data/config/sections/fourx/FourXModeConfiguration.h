#pragma once

#include <cstdint>
#include <string>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/fourx/FourXModeConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The hex-map mode: whether it exists and what cutting a capture short
// costs; its tables are the typed part.
class FourXModeConfiguration final
    : public RemoteConfig::DeserializedConfiguration<FourXModeConfigurationDeserialized> {
public:
    // The mode exists (menu widget and notifications of the mode).
    bool IsEnabled = true;
    // Gold hammers per second of an area capture that is cut short.
    float LiberationCostPerSecond = 1.6666f;

    // Each started half-minute costs LiberationCostPerSecond × 30, rounded
    // halves to even (50 with the default); nothing left costs nothing.
    int32_t GetLiberationCost(double secondsLeft) const;
    // The torpedoes of a mission level of the mode; 12 for a design without
    // an entry.
    int32_t GetTorpedoCount(const Game::LevelIdentifier& levelIdentifier) {
        return GetDeserialized().TorpedoCountConfig.GetTorpedoCount(levelIdentifier);
    }
    // The first record of the area or mission point; false (logged) when
    // none has the id.
    bool TryGetAreaConfigurationData(const std::string& areaId, const FourXModeAreaConfigurationData*& data);
    bool TryGetMissionConfigurationData(const std::string& missionId, const FourXModeMissionConfigurationData*& data);

    static void Describe(kit::TypeBuilder<FourXModeConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
