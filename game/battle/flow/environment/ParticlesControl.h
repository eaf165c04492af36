#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace engine {
class ParticleSystem;
}

namespace Game {

// A distant gun's burst: once all of its burst's particles are alive, the
// sound of the first child plays and, 8 s later, a splash is thrown into view
// of the main camera (for 3 s). A burst triggers once: the effect is armed
// again when its live count leaves the burst's count.
class ParticlesControl : public engine::MonoBehaviour {
public:
    static constexpr float SplashDelaySeconds = 8.0f;
    static constexpr float SplashLifeSeconds = 3.0f;

    // Scene data: the splash template.
    engine::Ref<engine::GameObject> shotSplash;
    engine::Ref<engine::ParticleSystem> particle;
    bool particlePlay = false;

    // A copy of the splash near the main camera, playing; null without a
    // template or a main camera.
    engine::GameObject* ThrowSplash();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    kit::Task<> SplashLater();

    engine::Transient<kit::TaskGroup> _tasks;
};

} // namespace Game
