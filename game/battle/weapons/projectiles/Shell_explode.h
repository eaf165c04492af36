#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "kit/core/Disposable.h"

namespace Game::Core {
class ParticleManager;
}

namespace Game::Weapons {

class IHaveHealthPoints;

// The flak gun's shell, with a proximity fuse: it explodes as soon as a
// plane is within its radius, when it touches anything, or 5 s after its
// launch, and damages every health holder then within the radius, ships
// and enemy projectiles included, once each. It explodes at most once per
// launch and goes back to its pool at the end of that frame.
//
// A plane is a unit that flies (its CoreGameUnit's navigation space is
// aerial).
class Shell_explode final : public ProjectileBase {
public:
    static constexpr float ExplosionRadius = 25.0f;
    // Under the new plane movement the planes are faster and the fuse wider.
    static constexpr float NewPlaneMovementExplosionRadius = 50.0f;
    static constexpr double FuseSeconds = 5.0;
    static constexpr const char* ExplosionParticleId = "Explosion_AA";
    static constexpr float ShortRangeExplosionFactor = 10.0f;
    static constexpr float LongRangeExplosionFactor = 30.0f;
    static constexpr float DistanceOfLongRangeExplosion = 1000.0f;
    static constexpr int MaxTargets = 32;

    // Authored; the camera is the main one when none is set.
    engine::Ref<engine::FeedbackPlayer> explodeFeedback;
    engine::Ref<engine::FeedbackPlayer> shotFeedback;
    engine::Ref<engine::Camera> cam;

    void Inject(kit::DiContainer& container) override;

    float Radius() const { return _state->explosionRadius; }
    // Whether this launch has exploded yet.
    bool HasExploded() const { return _state->exploded; }

protected:
    void DataReceived() override;
    void PostDeSpawn() override;
    void OnLaunched() override;
    void OnCollided(const engine::Collision& collision) override;
    void OnTriggered(engine::Collider* collider) override;
    void OnDestroy() override;

private:
    // Gathers the health holders within the radius; true when one of them
    // is a plane.
    bool CheckTargets();
    void Explode(bool shouldCheckForTargets);
    void EndFuse();

    struct State {
        Core::ParticleManager* particleManager = nullptr;
        float explosionRadius = ExplosionRadius;
        kit::Disposable explodeTimer;
        kit::Disposable targetCheckUpdate;
        kit::Disposable deSpawnAtFrameEnd;
        std::vector<IHaveHealthPoints*> overlappedTargets;
        bool exploded = false;
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
