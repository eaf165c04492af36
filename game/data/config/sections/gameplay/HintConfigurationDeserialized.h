#pragma once

#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/data/config/sections/gameplay/MissionHintConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of HintConfiguration: every mission hint. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.HintConfigurationDeserialized";
// the content-server file replaces the list under "mission_hints".
class HintConfigurationDeserialized {
public:
    std::vector<MissionHintConfig> MissionHints;

    // The first hint for this player level and chunk, whatever its trigger;
    // null when there is none.
    const MissionHintConfig* GetConfigFor(int32_t level, int32_t chunk) const;
    // Every hint that matches the run by its trigger, in list order.
    std::vector<const MissionHintConfig*> GetConfigFor(const Game::LevelRuntimeConfig& runtimeConfig) const;

    static void Describe(kit::TypeBuilder<HintConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
