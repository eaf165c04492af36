#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/meta/shop/types/RewardData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One mission point of the map and what winning it gives.
class FourXModeMissionConfigurationData {
public:
    // The map mission point's id.
    std::string Identifier;
    // Rewards that do not read are left out.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    static void Describe(kit::TypeBuilder<FourXModeMissionConfigurationData>& type);
};

// The mission points of the 4X mode.
class FourXModeMissionConfiguration {
public:
    // Battles on the map are resolved without playing them (the debug page
    // can switch it).
    bool ShouldAutoResolveBattles = false;
    std::vector<FourXModeMissionConfigurationData> MissionConfigData;

    // The first record of the mission point; null when none has its id.
    const FourXModeMissionConfigurationData* Find(const std::string& missionId) const {
        return _lookup.Find(MissionConfigData, missionId);
    }

    static void Describe(kit::TypeBuilder<FourXModeMissionConfiguration>& type);

private:
    ConfigIdLookup<FourXModeMissionConfigurationData, &FourXModeMissionConfigurationData::Identifier> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
