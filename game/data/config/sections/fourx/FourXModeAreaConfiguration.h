#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/util/time/SerializableTimeSpan.h"
#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/meta/shop/types/RewardData.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One map area: how long its capture takes and what capturing it gives.
class FourXModeAreaConfigurationData {
public:
    // The map area's id.
    std::string Identifier;
    Game::Core::SerializableTimeSpan CaptureTime;
    // Rewards that do not read are left out.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    static void Describe(kit::TypeBuilder<FourXModeAreaConfigurationData>& type);
};

// The map areas of the 4X mode.
class FourXModeAreaConfiguration {
public:
    std::vector<FourXModeAreaConfigurationData> AreaConfigData;

    // The first record of the area; null when none has its id.
    const FourXModeAreaConfigurationData* Find(const std::string& areaId) const {
        return _lookup.Find(AreaConfigData, areaId);
    }

    static void Describe(kit::TypeBuilder<FourXModeAreaConfiguration>& type);

private:
    ConfigIdLookup<FourXModeAreaConfigurationData, &FourXModeAreaConfigurationData::Identifier> _lookup;
};

} // namespace Pellan::PellanKeltaIntegration::Load
