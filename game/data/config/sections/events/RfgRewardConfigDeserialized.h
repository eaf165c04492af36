#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/events/RfgDivisionConfig.h"
#include "game/data/config/sections/events/RfgRewardConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of RaceForGloryConfiguration: the rewards by division and
// place, and the prestige divisions. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.RfgRewardConfigDeserialized";
// the content-server file replaces "rfg_reward_config" and
// "rfg_division_config".
class RfgRewardConfigDeserialized {
public:
    std::vector<RfgRewardConfig> RfgRewards;
    std::vector<RfgDivisionConfig> RfgDivisions;

    // The first entry of the division (the table is built on the first
    // question); null when none, and then the section's own values apply.
    const RfgDivisionConfig* GetDivisionConfig(int32_t divisionId) const {
        return _divisions.Find(RfgDivisions, divisionId);
    }
    // The rewards of every entry of that division and place, joined in list
    // order.
    RfgRewardConfig::RewardList GetRewards(int32_t divisionId, int32_t positionInLeaderboard) const;

    static void Describe(kit::TypeBuilder<RfgRewardConfigDeserialized>& type);

private:
    ConfigIdLookup<RfgDivisionConfig, &RfgDivisionConfig::DivisionId> _divisions;
};

} // namespace Pellan::PellanKeltaIntegration::Load
