/*
 * Scales a particle effect's emission by its distance from an anchor. OnEnable notes the position
 * each time and the emission values once; LateUpdate counts frames and calls ApplyDistance at the
 * refresh rate. The factor multiplies the noted values and not the current ones, so repeated
 * passes don't compound.
 */
#include "game/battle/flow/environment/ParticleEmitCtrlByDistance.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Game {

float ParticleEmitCtrlByDistance::Factor(float distance, engine::Vector2 minMaxDistance) {
    const float nearDistance = minMaxDistance.x;
    const float farDistance = minMaxDistance.y;
    if (nearDistance == farDistance) {
        return 0.0f;
    }
    // Between near and far both differences are negative: for 0 and 200, a distance of 50 gives
    // -150 / -200 = 0.75.
    return std::clamp((distance - farDistance) / (nearDistance - farDistance), 0.0f, 1.0f);
}

void ParticleEmitCtrlByDistance::OnEnable() {
    State& state = *_state;
    state.initialPos = transform()->position();
    // By a later enable the emission may already be scaled down; noting it again would lower full
    // strength for good.
    if (state.isDataSet) {
        return;
    }
    state.particles = GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* effect = state.particles.Get()) {
        const engine::ParticleSystem::EmissionModule& emission = effect->emission();
        state.initialEmissionRateOvertime = emission.rateOverTime;
        state.initialEmissionRateDistance = emission.rateOverDistance;
        state.initialEmissionRateBurst =
            emission.bursts.empty() ? 0.0f : static_cast<float>(emission.bursts.front().count);
    }
    state.isDataSet = true;
}

void ParticleEmitCtrlByDistance::OnDisable() {
    _state->tick = 0;
}

void ParticleEmitCtrlByDistance::LateUpdate() {
    State& state = *_state;
    ++state.tick;
    // The first test also keeps the modulo from dividing by zero.
    if (_refreshRate > 0 && state.tick % _refreshRate == 0) {
        ApplyDistance();
        state.tick = 0;
    }
}

float ParticleEmitCtrlByDistance::DistanceFromAnchor() const {
    const engine::Vector3 here = transform()->position();
    if (_useInitialPositionAsAnchor) {
        return glm::length(here - _state->initialPos);
    }
    const engine::Transform* anchor = _initialAnchorTransform.Get();
    // Without an anchor the distance is 0, which means full emission at the default distances.
    return anchor != nullptr ? glm::length(here - anchor->position()) : 0.0f;
}

void ParticleEmitCtrlByDistance::ApplyDistance() {
    State& state = *_state;
    engine::ParticleSystem* effect = state.particles.Get();
    if (effect == nullptr) {
        return;
    }
    const float distance = DistanceFromAnchor();
    float factor = Factor(distance, _minMaxDistance);
    const bool gone = distance >= _disappearDistance;
    if (gone) {
        // Nothing shows them again: a trail that far out is over.
        for (const engine::Ref<engine::GameObject>& tier : _trailTiers) {
            if (engine::GameObject* object = tier.Get()) {
                object->SetActive(false);
            }
        }
        factor = 0.0f;
    }
    engine::ParticleSystem::EmissionModule& emission = effect->emission();
    switch (_emissionType) {
    case EmissionType::rateOverLifeTime: {
        const float rate = factor * state.initialEmissionRateOvertime;
        // A rate under the floor is not written, so the last one stays: 40 x 0.2 = 8 is skipped at
        // a floor of 10. Once gone, the 0 is written regardless.
        if (rate >= _minParticleLimit || gone) {
            emission.rateOverTime = rate;
        }
        break;
    }
    case EmissionType::bursts: {
        // The cast drops the fraction: 0.75 x 30 = 22.5 becomes 22.
        const auto count = static_cast<int>(factor * state.initialEmissionRateBurst);
        if ((static_cast<float>(count) >= _minParticleLimit || gone) && !emission.bursts.empty()) {
            emission.bursts.front().count = count;
        }
        break;
    }
    case EmissionType::rateOverDistance: {
        const float rate = factor * state.initialEmissionRateDistance;
        if (!gone && rate >= _minParticleLimit) {
            emission.rateOverDistance = rate;
        }
        break;
    }
    }
}

} // namespace Game
