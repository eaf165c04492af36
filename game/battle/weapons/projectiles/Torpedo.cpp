/*
 * Keeps a launched torpedo from running above its water line and takes it out of play at its first
 * collision or when its health runs out. A launch picks the water line from the mission's current
 * chunk and starts a per-frame check against it; leaving play or destruction ends that check. A
 * struck unit is announced on the signal bus, while the torpedo's own end goes to the listeners of
 * OnTorpedoDestroyed.
 */
#include "game/battle/weapons/projectiles/Torpedo.h"

#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/Observables.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

// Falls back to Regular, and so to a water line of 0, when the manager, mission, chunk or runtime
// config is absent.
LevelEnvironmentType CurrentEnvironment(const MissionManager* missionManager) {
    const std::shared_ptr<MissionConfig> mission =
        missionManager != nullptr ? missionManager->CurrentMissionConfig : nullptr;
    const std::shared_ptr<MissionChunkData> chunk = mission ? mission->GetCurrentChunk() : nullptr;
    if (!chunk || !chunk->RuntimeConfig) {
        return LevelEnvironmentType::Regular;
    }
    return chunk->RuntimeConfig->EnvironmentType();
}

} // namespace

void Torpedo::Inject(kit::DiContainer& container) {
    OnContactProjectile::Inject(container);
    *_missionManager = container.TryResolve<MissionManager>();
}

// Health is refilled with new data because a pooled torpedo may come back with the 0 points of its
// last flight.
void Torpedo::DataReceived() {
    OnContactProjectile::DataReceived();
    *_currentHealthPoints = BaseHealthPoints();
}

void Torpedo::OnLaunched() {
    *_waterLevel = CurrentEnvironment(*_missionManager) == LevelEnvironmentType::Underwater ? UnderwaterLevelWaterLine
                                                                                            : 0.0f;
    // Ends a subscription left from an earlier launch, so two checks never run side by side.
    _positionUpdateHandle->Dispose();
    *_positionUpdateHandle = kit::Observables::EveryUpdate().Subscribe([this](int64_t) { CheckWaterLine(); });
}

void Torpedo::CheckWaterLine() {
    engine::Transform* body = transform();
    if (body->position().y <= *_waterLevel) {
        return;
    }
    const engine::Vector3 euler = body->eulerAngles();
    // Takes out the pitch and keeps yaw and roll, so the course over the water stays the same.
    body->SetEulerAngles({0.0f, euler.y, euler.z});
    // It runs at or below its water line, not above it: a torpedo launched
    // from higher up (a boat's bow tube stands above the surface) or one
    // that climbed over it is put back on it, where the hulls are.
    engine::Vector3 position = body->position();
    // With a line of -17.5, a torpedo at -16 is put at -17.5, while one at -20 has already
    // returned above.
    position.y = *_waterLevel;
    body->SetPosition(position);
    if (engine::Rigidbody* rigid = Rigidbody()) {
        rigid->SetPosition(position);
        engine::Vector3 velocity = rigid->velocity();
        // Without this the rigidbody would carry its climb into the next physics step.
        velocity.y = 0.0f;
        rigid->SetVelocity(velocity);
    }
}

void Torpedo::OnCollision(const engine::Collision& collision) {
    DeSpawn();
    engine::Collider* hit = collision.collider;
    auto* unit = hit != nullptr ? hit->gameObject()->GetComponent<Units::IGameUnit>() : nullptr;
    kit::SignalBus* bus = SignalBus();
    if (unit != nullptr && bus != nullptr && bus->IsSignalDeclared<CoreSignals::UnitHitSignal>()) {
        bus->Fire(CoreSignals::UnitHitSignal(unit->CoreGameUnit(), this));
    }
}

void Torpedo::OnTriggered(engine::Collider* collider) { static_cast<void>(collider); }

void Torpedo::OnHealthChanged(const IHealthOperationData& data) { static_cast<void>(data); }

void Torpedo::OnHealthDepleted(const IHealthOperationData& data) {
    static_cast<void>(data);
    DeSpawn();
}

void Torpedo::PostDeSpawn() {
    // The check captures this torpedo, so it stops before the listeners run.
    _positionUpdateHandle->Dispose();
    _onTorpedoDestroyed->Invoke();
    // A pooled torpedo's next flight starts with no listener of this one.
    _onTorpedoDestroyed->Clear();
}

void Torpedo::OnDestroy() {
    OnContactProjectile::OnDestroy();
    _positionUpdateHandle->Dispose();
    _onTorpedoDestroyed->Clear();
}

} // namespace Game::Weapons
