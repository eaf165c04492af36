#pragma once

#include <memory>

#include "game/battle/player/abilities/IAbility.h"

namespace Pellan::PellanKeltaIntegration::Load {
class CharmAbilityConfigData;
}

namespace Game::Player {

class CharmAbilityData;

// Sends a charm wave forward from the player's camera: the use answers at
// once, the wave flies and charms by itself. It fails, sending nothing,
// without records of its kind, without a wave template or without an active
// player camera.
class CharmAbility final : public IAbility {
public:
    kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                               std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                               kit::CancellationToken cancellationToken) override;

private:
    bool Use();

    std::shared_ptr<CharmAbilityData> _charmAbilityData;
    std::shared_ptr<const Pellan::PellanKeltaIntegration::Load::CharmAbilityConfigData> _charmAbilityConfigData;
};

} // namespace Game::Player
