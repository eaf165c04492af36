#pragma once

#include <span>

#include "engine/math/MathTypes.h"
#include "game/battle/weapons/enemy/EnemyAttackController.h"

namespace Game::Weapons {

// A plane's bombs: released while the player lies within 500 units on the
// horizontal plane and at most 22.5 degrees off the plane's heading, each
// bomb sent to a point drawn round the player (four in ten within 3.75
// units, the rest in a ring from 7.5 to 15) so that it falls there under
// gravity, tumbling.
class PlaneBombController : public EnemyAttackController {
public:
    // 500 units, squared.
    static constexpr float MaxDistanceSquared = 250000.0f;
    static constexpr float MaxAngle = 22.5f;
    static constexpr float CloseShare = 0.4f;
    static constexpr float CloseRadius = 3.75f;
    static constexpr float RingInnerRadius = 7.5f;
    static constexpr float RingOuterRadius = 15.0f;
    static constexpr float MaxTumble = 270.0f;

    // The horizontal velocity that takes a bomb at `from` to `landing` while
    // it falls from rest under `gravity`: the fall time is
    // sqrt(2 |height| / |g|). A bomb already at the landing point's height
    // (no fall time) drops straight down.
    static engine::Vector3 DropVelocity(engine::Vector3 from, engine::Vector3 landing, engine::Vector3 gravity);

protected:
    bool CanFire() override;
    void OnProjectilesLaunched(std::span<IProjectile* const> projectiles) override;
};

} // namespace Game::Weapons
