#pragma once

#include <span>

#include "engine/scene/Transient.h"
#include "game/battle/weapons/enemy/EnemyAttackController.h"
#include "kit/core/CallbackList.h"

namespace Game::Weapons {

// An attack of homing projectiles: each that can home is given the player's
// vehicle body as its target right after the launch; then the launch event
// runs (a model wires its effects to it).
class HomingProjectileController : public EnemyAttackController {
public:
    kit::CallbackList<>& OnProjectileLaunched() { return *_onProjectileLaunched; }

protected:
    void OnProjectilesLaunched(std::span<IProjectile* const> projectiles) override;

private:
    engine::Transient<kit::CallbackList<>> _onProjectileLaunched;
};

} // namespace Game::Weapons
