#pragma once

#include "game/battle/weapons/enemy/EnemyAttackController.h"

namespace Game::Weapons {

// An attack that fires only while its unit faces the player: the target
// within 1350 units and less than 5 degrees off the controller's forward
// direction (a boss's artillery).
class AimAttackController : public EnemyAttackController {
public:
    static constexpr float MaxDistance = 1350.0f;
    static constexpr float MaxAngle = 5.0f;

protected:
    bool CanFire() override;
};

} // namespace Game::Weapons
