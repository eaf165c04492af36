/*
 * Gives one effect object its id, its set of particle systems and its play and stop behaviour. The
 * systems are gathered once into a list, either when the object wakes or when a query comes first,
 * and enabling, disabling and the looping check walk that list. The transform methods hand the
 * data on to helpers, one for each combination of position, rotation and scale. Dispose only runs
 * the stored action; stopping the systems is left to OnDisable.
 */
#include "game/core/services/particles/ParticleControllerComponent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/util/scene/TransformData.h"
#include "game/core/util/scene/TransformExtensions.h"

namespace Game::Core {

namespace {
constexpr std::string_view CloneSuffix = "(Clone)";
} // namespace

std::string ParticleControllerComponent::Identifier() const {
    if (!_identifier.empty()) {
        return _identifier;
    }
    // Without an explicit id, each occurrence of the suffix is cut from the name:
    // "Burst(Clone)(Clone)" takes two passes and gives "Burst".
    std::string id = name();
    for (size_t at = id.find(CloneSuffix); at != std::string::npos; at = id.find(CloneSuffix)) {
        id.erase(at, CloneSuffix.size());
    }
    return id;
}

void ParticleControllerComponent::Collect() const {
    // A flag rather than an empty list marks the work as done, so an object without systems isn't
    // searched again.
    if (_particles->done) {
        return;
    }
    _particles->done = true;
    for (engine::ParticleSystem* system : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        _particles->systems.emplace_back(system);
    }
}

const std::vector<engine::Ref<engine::ParticleSystem>>& ParticleControllerComponent::Particles() const {
    Collect();
    return _particles->systems;
}

bool ParticleControllerComponent::IsLooping() const {
    const auto& systems = Particles();
    // The list holds references that can turn null when a child is destroyed, so each is tested
    // before use.
    return std::any_of(systems.begin(), systems.end(),
                       [](const engine::Ref<engine::ParticleSystem>& s) { return s && s->main().loop; });
}

void ParticleControllerComponent::UpdateTransform(const TransformData& data) {
    TransformExtensions::ApplyPRS(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformPr(const TransformData& data) {
    TransformExtensions::ApplyPR(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformPs(const TransformData& data) {
    TransformExtensions::ApplyPS(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformRs(const TransformData& data) {
    TransformExtensions::ApplyRS(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformP(const TransformData& data) {
    TransformExtensions::ApplyP(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformR(const TransformData& data) {
    TransformExtensions::ApplyR(*transform(), data);
}
void ParticleControllerComponent::UpdateTransformS(const TransformData& data) {
    TransformExtensions::ApplyS(*transform(), data);
}

void ParticleControllerComponent::Dispose() {
    // Copied first: the action gives the instance back, and the pool's
    // release clears the action while it runs.
    const std::function<void()> onDisposed = *_onDisposed;
    if (onDisposed) {
        onDisposed();
    }
}

void ParticleControllerComponent::Awake() { Collect(); }

void ParticleControllerComponent::OnEnable() {
    for (const engine::Ref<engine::ParticleSystem>& system : Particles()) {
        if (system) {
            system->Play(false);
        }
    }
}

void ParticleControllerComponent::OnDisable() {
    for (const engine::Ref<engine::ParticleSystem>& system : Particles()) {
        if (system) {
            // Rewound as well as cleared, so the next OnEnable starts from time zero with no old
            // particles.
            system->SetTime(0.0f);
            system->Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
    }
}

} // namespace Game::Core
