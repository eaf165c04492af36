#pragma once

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/ui/types/IScreen.h"

namespace Game::Core::UI {

// The guided-missile screen, shown while the player steers a guided
// projectile (opened with GuidedMissileScreenProperties). The input provider
// handler closes it whenever the last requester of an input lets go, so
// steering never outlives its input.
class IGuidedMissileScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // A new projectile to show as the one followed.
    virtual void UpdateMainProjectile(Weapons::IProjectile* projectile) = 0;
    // The steered speed between its slowest (0) and its fastest (1).
    virtual void UpdateVelocityRatio(float ratio) = 0;

protected:
    IGuidedMissileScreen() = default;
};

} // namespace Game::Core::UI
