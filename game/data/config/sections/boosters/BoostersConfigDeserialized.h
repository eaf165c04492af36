#pragma once

#include <vector>

#include "game/data/config/sections/boosters/BoosterConfig.h"
#include "game/data/config/sections/boosters/BoostersRollConfig.h"
#include "game/data/config/sections/boosters/IBoosterConfigProvider.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of BoostersConfiguration: the boosters with their unlock
// level and price, and the re-roll table. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.BoostersConfigDeserialized";
// the content-server file replaces "boosters" and "roll_config".
class BoostersConfigDeserialized final : public IBoosterConfigProvider {
public:
    std::vector<BoosterConfig> Boosters;
    BoostersRollConfig RollConfig;

    std::vector<const BoosterConfig*> GetAvailableBoosterTypes() const override;
    const BoosterConfig* GetConfigFor(Game::BoosterType type) const override;

    static void Describe(kit::TypeBuilder<BoostersConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
