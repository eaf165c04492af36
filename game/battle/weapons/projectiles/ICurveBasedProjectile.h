#pragma once

#include <functional>

#include "engine/math/MathTypes.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Weapons {

// One shell of an enemy gun as the gun sees it: placed, fired along its arc
// towards the player or beside it, and telling when it met land or water.
class ICurveBasedProjectile {
public:
    virtual ~ICurveBasedProjectile() = default;

    // Places the shell; the listeners of an earlier flight are dropped.
    virtual void Create(engine::Vector3 startingPosition, engine::Quaternion startingRotation) = 0;
    // The launch sound and the flight; `playerHit` runs when a hitting
    // flight ends.
    virtual void Fire(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed, engine::Vector3 nozzlePosition,
                      float distanceToDirectShot, std::function<void()> playerHit) = 0;
    // Raised when the shell meets land or water.
    virtual Core::ObservableEvent<>& Exploded() = 0;
    // Drops the listeners of Exploded.
    virtual void Deactivate() = 0;

protected:
    ICurveBasedProjectile() = default;
    ICurveBasedProjectile(const ICurveBasedProjectile&) = default;
    ICurveBasedProjectile& operator=(const ICurveBasedProjectile&) = default;
};

} // namespace Game::Weapons
