#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"

namespace engine {
class Animation;
class Rigidbody;
} // namespace engine

namespace Game::Units {

// A group of crew figures that an explosion of the ship throws overboard. It
// sits under the ship model's explosion and acts once, when that first shows
// it: with crew figures switched on in the configuration, and by chance, about
// half of its figures appear at random spots of its box and are blown away.
class CrewSpawnerView : public engine::MonoBehaviour {
public:
    static constexpr float ForceDelay = 0.5f;

    CrewSpawnerView() = default;
    CrewSpawnerView(const CrewSpawnerView& other);
    ~CrewSpawnerView() override;

    // Editor values.
    void SetCrew(const std::vector<engine::Rigidbody*>& crewObjects);
    struct Settings {
        bool StartOnEnabled = true;
        float SpawnChance = 0.8f;
        engine::Vector3 SpawnBounds{1.0f, 1.0f, 1.0f};
        float ExplosionForce = 5.0f;
        float ExplosionSize = 1.0f;
        engine::Vector3 ExplosionPosition{0.0f};
    };
    void SetSettings(const Settings& settings);

    kit::Task<> TriggerCrewExplosionSimulation();
    void RandomizeCrewPositions();
    void ResetCrew();
    void SetCrewActiveState(bool active);
    void ApplyForceToCrew();

    std::vector<engine::Rigidbody*> CrewObjects() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _startOnEnabled = true;
    float _spawnChance = 0.8f;
    std::vector<engine::Ref<engine::Rigidbody>> _crewObjects;
    engine::Vector3 _spawnBounds{1.0f, 1.0f, 1.0f};
    float _explosionForce = 5.0f;
    float _explosionSize = 1.0f;
    engine::Vector3 _explosionPosition{0.0f};
    std::vector<engine::Ref<engine::Animation>> _animationComponents;
    engine::Transient<kit::Task<>> _simulation;
    engine::Transient<kit::CancellationTokenSource> _cts;
};

} // namespace Game::Units
