#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/battle/player/abilities/IAbility.h"

namespace Game::Units {
class CoreGameUnit;
}
namespace Pellan::PellanKeltaIntegration::Load {
class StrikeAbilityConfigData;
}

namespace Game::Player {

class StrikeAbilityData;
class StrikeAbilitySequence;

// A strike on the ship the player picked on the aim screen: the guns and
// the HUD go off, the data's template plays its cinematic, and they come
// back on. A started strike counts as used even when the level's end cut
// it short; one without a target, or with records of another kind, fails
// before anything was switched off.
class StrikeAbility : public IAbility {
public:
    kit::Task<bool> UseAbility(std::shared_ptr<IAbilityData> abilityData,
                               std::shared_ptr<const IAbilityConfigData> abilityConfigData,
                               kit::CancellationToken cancellationToken) override;

    // The aim screen's target, closing the screen; false without one.
    bool SelectShip(Units::CoreGameUnit*& target);
    void ToggleCinematicMode(bool isCinematicMode);

protected:
    // Whether the records are this ability's own kinds.
    virtual bool IsOwnData(const StrikeAbilityData& data) const = 0;
    virtual bool IsOwnConfig(const Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData& config) const = 0;

private:
    std::shared_ptr<StrikeAbilityData> _data;
    std::shared_ptr<const Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData> _config;
};

class ZeppelinAbility final : public StrikeAbility {
protected:
    bool IsOwnData(const StrikeAbilityData& data) const override;
    bool IsOwnConfig(const Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData& config) const override;
};

class RammingAbility final : public StrikeAbility {
protected:
    bool IsOwnData(const StrikeAbilityData& data) const override;
    bool IsOwnConfig(const Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData& config) const override;
};

class RocketBarrageAbility final : public StrikeAbility {
protected:
    bool IsOwnData(const StrikeAbilityData& data) const override;
    bool IsOwnConfig(const Pellan::PellanKeltaIntegration::Load::StrikeAbilityConfigData& config) const override;
};

} // namespace Game::Player
