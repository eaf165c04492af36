#pragma once

#include "game/battle/weapons/projectiles/OnContactProjectile.h"

namespace Game::Weapons {

// Stands in for the torpedo until it is built: the shipped torpedo heads
// fly straight, damage what they hit and go back to the pool; the first
// launch in an engine says once that it is a stand-in.
class TorpedoHeadStandIn final : public OnContactProjectile {
protected:
    void OnLaunched() override;
    void OnCollision(const engine::Collision& collision) override;
    void OnTriggered(engine::Collider* collider) override { static_cast<void>(collider); }
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
