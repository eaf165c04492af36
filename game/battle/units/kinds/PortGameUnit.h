#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/units/kinds/DestructibleObstacleGameUnit.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace kit {
class DiContainer;
class SignalBus;
} // namespace kit

namespace Game::Units {

// A port the enemy holds: a blocker for ships, with health; destroyed, it
// shows its ruins and loses its collider. Its health is set on its first
// frame: the large value when the levels configuration asks for it, 3000
// when the model gives none.
class PortGameUnit : public DestructibleObstacleGameUnit {
public:
    static constexpr int DefaultTotalHP = 3000;

    void Inject(kit::DiContainer& container);
    void SetParts(engine::GameObject* healthyView, engine::GameObject* destroyedView, engine::Collider* collider);
    void SetHealth(int totalHP, int bigTotalHP);

    int BaseHealthPoints() const override { return _totalHP; }

protected:
    void Awake() override;
    void Start() override;
    engine::Collider* BlockerCollider() const override;
    void OnDemolished() override;

private:
    static bool UseBigHp();

    engine::Ref<engine::GameObject> _portHealthyView;
    engine::Ref<engine::GameObject> _portDestroyedView;
    engine::Ref<engine::Collider> _collider;
    int _totalHP = 0;
    int _bigTotalHP = DefaultTotalHP;
    kit::SignalBus* _signalBus = nullptr;
};

} // namespace Game::Units
