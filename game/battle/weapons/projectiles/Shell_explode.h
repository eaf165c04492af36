#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "kit/core/Disposable.h"
#include "kit/core/MainLoop.h"

namespace engine {
class Collider;
}

namespace Game::Core {
class ParticleManager;
}

namespace Game::Weapons {

class IHaveHealthPoints;

// The anti-aircraft shell with a proximity fuse. At the end of every frame
// of its flight it looks for health holders within its radius on the plane,
// ship and enemy-projectile layers; once one of them is a plane it explodes. It
// also explodes when it touches anything, or 5 s after the launch. An
// explosion (one per launch) damages every holder then found by the shell's
// damage stat, truncated, plays its effects and sends the shell back to the
// pool at the end of that frame.
class Shell_explode : public ProjectileBase {
public:
    static constexpr float FuseSeconds = 5.0f;
    static constexpr float NewPlaneMovementExplosionRadius = 50.0f;
    // The layers of planes (7), ships (8) and enemy projectiles (11). Ships
    // are in the list an explosion damages, but only a plane sets the fuse
    // off.
    static constexpr int TargetMask = 2432;
    static constexpr size_t BufferSize = 32;

    // Authored. The feedback players may be absent; they are detached from
    // the shell when it is made, so that they outlive it.
    engine::Ref<engine::FeedbackPlayer> explodeFeedback;
    engine::Ref<engine::FeedbackPlayer> shotFeedback;
    // The main camera when empty.
    engine::Ref<engine::Camera> cam;
    std::string explosionParticleId = "Explosion_AA";
    float shortRangeExplosionFactor = 10.0f;
    float longRangeExplosionFactor = 30.0f;
    float distanceOfLongRangeExplosion = 1000.0f;

    Shell_explode() = default;
    Shell_explode(const Shell_explode&) = default;

    void Inject(kit::DiContainer& container) override;

    float ExplosionRadius() const { return _explosionRadius; }
    // The holders the last check found, each once.
    const std::vector<IHaveHealthPoints*>& OverlappedTargets() const { return *_overlappedTargets; }
    bool HasExploded() const { return *_hasExploded; }

protected:
    void Awake() override;
    void DataReceived() override;
    void PostDeSpawn() override;
    void OnLaunched() override;
    void OnCollided(const engine::Collision& collision) override;
    void OnTriggered(engine::Collider* collider) override;
    void OnDestroy() override;

private:
    // Fills the target list afresh; whether a plane is among them.
    bool CheckTargets();
    void CheckTargetsAndExplodeNearPlanes();
    void Explode(bool shouldCheckForTargets);
    void DeSpawnAtEndOfFrame();
    float ExplosionScale() const;
    void EndChecks();

    float _explosionRadius = 25.0f;
    engine::Transient<Core::ParticleManager*> _particleManager{std::in_place, nullptr};
    engine::Transient<kit::Disposable> _targetCheckUpdate;
    engine::Transient<kit::Disposable> _explodeTimer;
    engine::Transient<kit::PhaseHook> _endOfFrameDeSpawn;
    engine::Transient<bool> _hasExploded{std::in_place, false};
    engine::Transient<std::array<engine::Collider*, BufferSize>> _collisionBuffer;
    engine::Transient<std::vector<IHaveHealthPoints*>> _overlappedTargets;
};

} // namespace Game::Weapons
