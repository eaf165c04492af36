#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/IVirtualCamera.h"
#include "game/battle/player/types/IPlayerVehicle.h"
#include "game/battle/player/types/PlayerVehicleBlueprintData.h"
#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Player {

class GunSlot;

// The player's body in a mission, spawned from the vehicle's blueprint: the
// player's damage receiver, the colliders enemies aim at, the anchor of the
// third-person camera, the holder of the gun slots, and the switch that shows
// or hides the body. It starts hidden each time it is enabled.
//
// While shown, the hittable colliders are the authored ones on the player's
// body layer (PhysicsLayers::Player); while hidden, one box around the water
// line stands in for the body, so enemies always aim at what is shown.
class PlayerVehicle : public Weapons::BlueprintObjectBase<PlayerVehicleBlueprintData>, public IPlayerVehicle {
public:
    // The side of the box that stands in for the hidden body.
    static constexpr float FpsBoxSize = 3.25f;

    // Template data. The renderers and colliders are every one below the
    // object (EditorInitialization collects them, inactive ones included).
    std::vector<engine::Ref<engine::Renderer>> bodyRenderers;
    std::vector<engine::Ref<engine::Collider>> colliders;
    engine::Ref<engine::Transform> bodyTransform;
    engine::Ref<Game::IVirtualCamera> tpsCamera;

    // The vehicle's health stat with the upgrades and boosters on it,
    // truncated.
    int BaseHealthPoints() const override;
    int CurrentHealthPoints() const override { return *_currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { *_currentHealthPoints = value; }
    // The same, without events (the mission's stored health at placing).
    void SetCurrentHealth(int h) override { *_currentHealthPoints = h; }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChangedEvent; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepletedEvent; }
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}

    // What can be hit now.
    const std::vector<engine::Collider*>& Colliders() const override { return *_colliders; }

    bool IsVisible() const override { return _isVisible->Value(); }
    // Tells on every SetVisibility, even of the value it has.
    const kit::IReadOnlyReactiveProperty<bool>& IsVisibleProperty() const override { return *_isVisible; }
    // Shows or hides the body's renderers and, unless told to leave them, the
    // colliders that go with it.
    void SetVisibility(bool isVisible, bool ignoreColliders) override;

    const std::vector<engine::Collider*>& VisibleBodyColliders() const { return *_visibleBodyColliders; }
    engine::BoxCollider* FpsModeCollider() const;
    engine::Transform* BodyTransform() const override { return bodyTransform.Get(); }
    Game::IVirtualCamera* TpsCamera() const override { return tpsCamera.Get(); }
    // The gun slots below the vehicle that were active when it was made, in
    // hierarchy order.
    const std::vector<GunSlot*>& GunSlots() const override { return *_gunSlots; }
    // A gun slot of this vehicle joins the list when it is made (the slots
    // come to the vehicle from their own Awake).
    void AddGunSlot(GunSlot* slot) override;

    void EditorInitialization() override;

protected:
    void Awake() override;
    void OnEnable() override;
    // Full health at every spawn.
    void DataReceived() override;
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}

private:
    void UpdateColliders(bool isVisible);

    engine::Transient<int> _currentHealthPoints;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChangedEvent;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepletedEvent;
    engine::Transient<std::vector<engine::Collider*>> _colliders;
    engine::Transient<std::vector<engine::Collider*>> _visibleBodyColliders;
    engine::Transient<engine::Ref<engine::BoxCollider>> _fpsBoxCollider;
    engine::Transient<kit::ReactiveProperty<bool>> _isVisible;
    engine::Transient<std::vector<GunSlot*>> _gunSlots;
    engine::Transient<int64_t> _creationFrame;
};

} // namespace Game::Player
