/*
 * Drives a ship's water effects from how fast the vehicle turns and whether it is shown. Start
 * launches a routine that waits for the vehicle above this object, records a first rotation and
 * time, and subscribes to the vehicle's visibility. From then on LateUpdate turns the change in
 * rotation since the last sample into a splash emission rate. The started and active flags in the
 * shared state gate that sampling, and the environment type separately decides the hull's effect
 * intensity and whether the effects container is on.
 */
#include "game/battle/player/vfx/CoreShipWaveHandler.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/vehicle/PlayerVehicle.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/core/containers/PKSceneContext.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/tasks/Waits.h"

namespace Game::Player {

namespace {

bool IsUnderwater(Game::LevelEnvironmentType type) {
    // The type is tested as a set of bits, so a combined value counts as underwater when it
    // contains that bit.
    return (static_cast<int32_t>(type) & static_cast<int32_t>(Game::LevelEnvironmentType::Underwater)) != 0;
}

// The angle of the turn between two rotations, in degrees. Taken from the
// turn's own quaternion (as its angle and axis would give it): the engine's
// angle between rotations reads a turn of less than about 0.16 degrees as
// none, which a slow turn sampled every frame always is.
float TurnDegrees(engine::Quaternion from, engine::Quaternion to) {
    const engine::Quaternion turn = glm::inverse(from) * to;
    // For a unit quaternion this length is the sine of half the angle and w its cosine. A 90
    // degree turn gives 0.7071 for both, atan2 gives 45 degrees, and doubling restores 90. Taking
    // w without its sign picks the shorter way round, so the result stays within 0 to 180.
    const float axis = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    return 2.0f * std::atan2(axis, std::fabs(turn.w)) * engine::Mathf::Rad2Deg;
}

} // namespace

void CoreShipWaveHandler::Inject(kit::DiContainer& container) {
    _state->handler = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _state->injected = true;
}

void CoreShipWaveHandler::Start() {
    // An earlier injection is kept. With no mission context the handler stays null, and the
    // routine then leaves the environment look untouched.
    if (!_state->injected && Core::PKSceneContext::HasContext(Core::SceneContextType::Mission)) {
        Core::PKSceneContext::Inject(*this, Core::SceneContextType::Mission);
    }
    _state->tasks.Run(StartRoutine(), "CoreShipWaveHandler.Start");
}

kit::Task<> CoreShipWaveHandler::StartRoutine() {
    State& state = *_state;
    while (!state.playerVehicle) {
        state.playerVehicle = gameObject()->GetComponentInParent<PlayerVehicle>(true);
        if (!_vehicleTransform) {
            _vehicleTransform = transform();
        }
        // This wait also follows a successful lookup, so the setup below runs after it and not in
        // the same pass.
        co_await kit::NextFrame();
    }
    state.previousRotation = _vehicleTransform->rotation();
    state.previousTime = engine::Time::time();
    const kit::IReadOnlyReactiveProperty<bool>& visible = state.playerVehicle->IsVisibleProperty();
    state.isActive = visible.Value();
    SetVfxActivation(state.isActive);
    state.visibility = visible.Subscribe([this](bool shown) { HandleVfxActivation(shown); });
    if (state.handler != nullptr) {
        HandleEnvironmentType(state.handler->VehicleEnvironmentType());
    }
    // Set last, so that LateUpdate cannot sample before the starting rotation and time are
    // recorded.
    state.started = true;
}

void CoreShipWaveHandler::HandleEnvironmentType(Game::LevelEnvironmentType type) {
    engine::MeshRenderer* hull = _shipRenderer.Get();
    // Without a hull renderer the effects container is left as it is too.
    if (hull == nullptr) {
        return;
    }
    const bool underwater = IsUnderwater(type);
    // The renderer's own copy of its material: no other hull dims with it.
    hull->material()->SetFloat(EffectIntensityProperty, underwater ? UnderwaterIntensity : 1.0f);
    if (engine::GameObject* effects = _effectsContainer.Get()) {
        effects->SetActive(!underwater);
    }
}

void CoreShipWaveHandler::HandleVfxActivation(bool visible) {
    _state->isActive = visible;
    SetVfxActivation(visible);
}

void CoreShipWaveHandler::SetVfxActivation(bool active) {
    for (const engine::Ref<engine::ParticleSystem>& splash : _waterSplashes) {
        if (engine::ParticleSystem* effect = splash.Get()) {
            effect->gameObject()->SetActive(active);
        }
    }
    if (engine::ParticleSystem* smoke = _smokeParticle.Get()) {
        smoke->gameObject()->SetActive(active);
    }
}

// Each call that finds a transform moves the baseline, so the result covers the time since the
// previous call: 0.4 degrees in 0.02 seconds reads as 20 degrees per second. A second call at the
// same game time returns 0.
float CoreShipWaveHandler::GetRotationSpeed() {
    State& state = *_state;
    engine::Transform* measured = _vehicleTransform.Get();
    if (measured == nullptr) {
        return 0.0f;
    }
    const engine::Quaternion rotation = measured->rotation();
    const double now = engine::Time::time();
    const double elapsed = now - state.previousTime;
    const float degrees = TurnDegrees(state.previousRotation, rotation);
    state.previousRotation = rotation;
    state.previousTime = now;
    // The first frame after the start samples in the same game time as the
    // start did: no time, no turn to measure (rather than no number at all).
    return elapsed > 0.0 ? static_cast<float>(degrees / elapsed) : 0.0f;
}

float CoreShipWaveHandler::EmissionRateFor(float rotationSpeed) const {
    // Turning at 1 degree per second or less emits nothing, whatever the configured range. Above
    // that, a speed halfway through the range gives half the maximum rate.
    if (rotationSpeed <= 1.0f) {
        return 0.0f;
    }
    return _maxSpawnRatePerSplash * engine::Mathf::InverseLerp(_torqueMinMax.x, _torqueMinMax.y, rotationSpeed);
}

void CoreShipWaveHandler::UpdateEmissionRates(float rotationSpeed) {
    const float rate = EmissionRateFor(rotationSpeed);
    for (const engine::Ref<engine::ParticleSystem>& splash : _waterSplashes) {
        SetEmissionRate(splash.Get(), rate);
    }
}

void CoreShipWaveHandler::SetEmissionRate(engine::ParticleSystem* effect, float rate) {
    if (effect != nullptr) {
        effect->emission().rateOverTime = rate;
    }
}

void CoreShipWaveHandler::DisableVfxEmission() {
    for (const engine::Ref<engine::ParticleSystem>& splash : _waterSplashes) {
        SetEmissionRate(splash.Get(), 0.0f);
    }
    SetEmissionRate(_smokeParticle.Get(), 0.0f);
}

void CoreShipWaveHandler::LateUpdate() {
    // Hidden frames take no sample, so the first one after showing averages the turn over the
    // whole hidden time.
    if (!_state->started || !_state->isActive) {
        return;
    }
    const float rate = GetRotationSpeed();
    kit::Log::Info("torque " + kit::NumberFormat::Format(rate));
    UpdateEmissionRates(rate);
}

void CoreShipWaveHandler::OnDestroy() {
    // The subscription's callback holds this object, and the start routine may still be waiting
    // for a vehicle; both must end before the object is gone.
    _state->visibility.Dispose();
    _state->tasks.KillAll();
}

} // namespace Game::Player
