#pragma once

#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/OnContactProjectile.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"

namespace Game {
class MissionManager;
}

namespace Game::Weapons {

// The player's torpedo: it runs at or below the water line (levelled, its
// climb taken away and put back on the line, whenever it is above it), one
// hit of anything
// sinks it, and it reports the unit it struck. Homing, guided and heavy
// torpedoes build on it.
class Torpedo : public OnContactProjectile, public IHaveHealthPoints {
public:
    // The water line of an underwater level; every other level's is 0.
    static constexpr float UnderwaterLevelWaterLine = -17.5f;

    Torpedo() = default;
    Torpedo(const Torpedo&) = default;

    void Inject(kit::DiContainer& container) override;

    // Runs once when the torpedo leaves play (back to the pool), then
    // empties itself; the torpedo's destruction empties it without running.
    kit::CallbackList<>& OnTorpedoDestroyed() { return *_onTorpedoDestroyed; }

    // The height above which the torpedo is levelled, set at each launch.
    float WaterLevel() const { return *_waterLevel; }

    int BaseHealthPoints() const override { return 1; }
    int CurrentHealthPoints() const override { return *_currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { *_currentHealthPoints = value; }
    HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    void OnHealthDepleted(const IHealthOperationData& data) override;
    void OnHealthChanged(const IHealthOperationData& data) override;

protected:
    void OnCollision(const engine::Collision& collision) override;
    void OnDestroy() override;
    void DataReceived() override;
    void PostDeSpawn() override;
    void OnLaunched() override;
    void OnTriggered(engine::Collider* collider) override;

private:
    void CheckWaterLine();

    engine::Transient<MissionManager*> _missionManager;
    engine::Transient<kit::CallbackList<>> _onTorpedoDestroyed;
    engine::Transient<int> _currentHealthPoints;
    engine::Transient<kit::Disposable> _positionUpdateHandle;
    engine::Transient<HealthOperationEvent> _onHealthChanged;
    engine::Transient<HealthOperationEvent> _onHealthDepleted;
    engine::Transient<float> _waterLevel;
};

} // namespace Game::Weapons
