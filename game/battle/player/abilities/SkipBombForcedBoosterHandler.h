#pragma once

#include <vector>

#include "game/battle/player/boosters/IBoosterRequester.h"
#include "game/core/startup/IInitializableAfter.h"

namespace Pellan::PellanKeltaIntegration::Load {
class PlayerAbilityConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

// While the skip-bombing planes are switched on, the air-support booster is
// always among the pre-level boosters (it calls the planes), except where
// planes cannot come: bonus levels and underwater levels.
class SkipBombForcedBoosterHandler final : public Core::IInitializableAfterConfig, public IBoosterRequester {
public:
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The same with the section's switch and typed form handed in (tests).
    void Start(bool isEnabled,
               const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized& configuration);

    std::vector<BoosterType> GetRequestedBoosters(const LevelRuntimeConfig& config,
                                                  const std::vector<const BoosterConfig*>& possible) override;
    AccentRequest GetAccentRequest(const LevelRuntimeConfig& config,
                                   const std::vector<std::shared_ptr<BoosterOptionData>>& selected) override;

    bool ShouldForceBooster() const { return _shouldForceBooster; }

private:
    bool _shouldForceBooster = false;
};

} // namespace Game::Player
