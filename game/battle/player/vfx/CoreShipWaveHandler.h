#pragma once

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
} // namespace engine
namespace Game::Weapons {
class PlayerVehicleInitializationHandler;
}

namespace Game::Player {

class PlayerVehicle;

// The bow-wave splashes and smoke of the player's surface vehicle: shown
// while the vehicle is visible, each splash emitting more the faster the
// vehicle turns, and in underwater levels the effects hidden and the hull's
// effect intensity lowered.
class CoreShipWaveHandler : public engine::MonoBehaviour {
public:
    static constexpr const char* EffectIntensityProperty = "_EfectIntensity";
    static constexpr float UnderwaterIntensity = 0.025f;

    // Model data.
    engine::Ref<engine::GameObject> _effectsContainer;
    engine::Ref<engine::MeshRenderer> _shipRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> _waterSplashes;
    engine::Ref<engine::ParticleSystem> _smokeParticle;
    // Particles a second of each splash at a full turn.
    float _maxSpawnRatePerSplash = 20.0f;
    // The turn rates, in degrees a second, of no and of full emission.
    engine::Vector2 _torqueMinMax{1.0f, 5.0f};
    // The transform whose turning is measured; the handler's own unless set.
    engine::Ref<engine::Transform> _vehicleTransform;

    // The vehicle initialisation handler of the mission, for the vehicle's
    // environment; taken from the mission's container on the first frame
    // when nothing injected it before.
    void Inject(kit::DiContainer& container);

    void HandleEnvironmentType(Game::LevelEnvironmentType type);
    void HandleVfxActivation(bool visible);
    void SetVfxActivation(bool active);
    // Degrees a second since the last sample, which this one replaces.
    float GetRotationSpeed();
    void UpdateEmissionRates(float rotationSpeed);
    // Each splash's emission at this turn rate.
    float EmissionRateFor(float rotationSpeed) const;
    static void SetEmissionRate(engine::ParticleSystem* effect, float rate);
    void DisableVfxEmission();
    bool IsActive() const { return _state->isActive; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    kit::Task<> StartRoutine();

    struct State {
        Weapons::PlayerVehicleInitializationHandler* handler = nullptr;
        bool injected = false;
        bool started = false;
        bool isActive = false;
        engine::Ref<PlayerVehicle> playerVehicle;
        engine::Quaternion previousRotation{1.0f, 0.0f, 0.0f, 0.0f};
        double previousTime = 0.0;
        kit::Disposable visibility;
        kit::TaskGroup tasks;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Player
