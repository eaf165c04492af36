/*
 * Compares a particle effect's live count with its first burst's count each frame; on a match it
 * plays a child's sound and starts a task that throws a splash after a delay. `particlePlay`
 * carries the match from frame to frame, so only the first matching frame acts.
 */
#include "game/battle/flow/environment/ParticlesControl.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Rotations.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "kit/dotnet/EngineRandom.h"
#include "kit/tasks/Waits.h"

namespace Game {

void ParticlesControl::Awake() {
    particle = GetComponent<engine::ParticleSystem>();
}

void ParticlesControl::Update() {
    engine::ParticleSystem* effect = particle.Get();
    // An exact comparison: a count above the burst's is as incomplete as one below it.
    const bool complete = effect != nullptr && !effect->emission().bursts.empty() &&
                          effect->particleCount() == effect->emission().bursts.front().count;
    if (!complete) {
        particlePlay = false;
        return;
    }
    // While the burst stays complete it is the same burst: one sound and one
    // splash for it, not one every other frame.
    if (particlePlay) {
        return;
    }
    particlePlay = true;
    if (transform()->childCount() > 0) {
        if (auto* sound = transform()->GetChild(0)->gameObject()->GetComponent<engine::AudioSource>()) {
            sound->Play();
        }
    }
    _tasks->Run(SplashLater(), "ParticlesControl.SplashLater");
}

kit::Task<> ParticlesControl::SplashLater() {
    co_await kit::Delay(SplashDelaySeconds);
    ThrowSplash();
}

engine::GameObject* ParticlesControl::ThrowSplash() {
    engine::Camera* camera = engine::Camera::main();
    const engine::GameObject* original = shotSplash.Get();
    if (camera == nullptr || original == nullptr) {
        return nullptr;
    }
    const engine::Transform* view = camera->transform();
    kit::EngineRandom& random = kit::EngineRandom::Shared();
    const float across = random.Range(-5.0f, 5.0f);
    const auto ahead = static_cast<float>(random.Range(2, 15));
    // Sideways and ahead follow the camera's own axes; the last term lowers the splash 2 units
    // along the world's y axis.
    const engine::Vector3 at =
        view->position() + view->right() * across + view->forward() * ahead + engine::Vector3(0.0f, -2.0f, 0.0f);
    engine::GameObject* splash = engine::Object::Instantiate(original, at, engine::Rotations::identity);
    if (splash == nullptr) {
        return nullptr;
    }
    if (auto* effect = splash->GetComponent<engine::ParticleSystem>()) {
        effect->Play();
    }
    // The returned pointer is therefore good for three seconds at most.
    engine::Object::Destroy(splash, SplashLifeSeconds);
    return splash;
}

void ParticlesControl::OnDestroy() {
    // A splash can still be waiting out its 8 s here; killing the task keeps it from resuming on a
    // destroyed component.
    _tasks->KillAll();
}

} // namespace Game
