#pragma once

#include "engine/physics/ICollisionHandler.h"
#include "engine/scene/Ref.h"
#include "game/battle/units/kinds/DestructibleObstacleGameUnit.h"

namespace engine {
class BoxCollider;
class GameObject;
} // namespace engine

namespace Game::Units {

// A naval mine: one point of health, and any solid contact sets it off.
// Either way it is spent: the mine is gone from view, its collider off, its
// explosion shown. It deals no damage itself (a torpedo that hits it is
// spent on it); the ships route around it all level.
class NavalMineGameUnit : public DestructibleObstacleGameUnit, public engine::ICollisionHandler {
public:
    static constexpr int FullHealth = 1;

    void SetParts(engine::BoxCollider* boxCollider, engine::GameObject* mine, engine::GameObject* contactParticle);

    int BaseHealthPoints() const override { return FullHealth; }
    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void Awake() override;
    engine::Collider* BlockerCollider() const override;
    void OnDemolished() override;

private:
    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<engine::GameObject> _object;
    engine::Ref<engine::GameObject> _contactParticle;
};

} // namespace Game::Units
