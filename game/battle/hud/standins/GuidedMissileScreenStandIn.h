#pragma once

#include "game/battle/hud/standins/StandInScreen.h"
#include "game/battle/hud/types/IGuidedMissileScreen.h"

namespace Game::Core::UI {

// Stands in for the guided-missile screen: keeps the projectile and the
// speed it was last told to show.
class GuidedMissileScreenStandIn final : public StandInScreen<IGuidedMissileScreen> {
public:
    void UpdateMainProjectile(Weapons::IProjectile* projectile) override { _mainProjectile = projectile; }
    void UpdateVelocityRatio(float ratio) override { _velocityRatio = ratio; }

    Weapons::IProjectile* MainProjectile() const { return _mainProjectile; }
    float VelocityRatio() const { return _velocityRatio; }

private:
    Weapons::IProjectile* _mainProjectile = nullptr;
    float _velocityRatio = 0.0f;
};

} // namespace Game::Core::UI
