#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "kit/tasks/CancellationTokenSource.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Sequence.h"

namespace engine {
class LookAtConstraint;
class ParticleSystem;
class Transform;
} // namespace engine

namespace Game::Units {

class ShipProjectileView;

// The turrets of an enemy ship: they turn towards a target and fire salvos
// of visible shells that fly in arcs (straight at short range) and end in
// the water. It hurts nothing itself: a salvo may carry a callback that runs
// when its one aimed shell touches the ocean, and the caller decides there
// whether the shot hurt.
//
// A salvo starts only when the turrets are aimed (every constraint on with
// weight 1) and a salvo is queued: when one is queued, when the aim blend
// ends and when the previous salvo ends. Each barrel of a salvo waits its
// own random time (real time), checks its line of fire and shoots; the
// salvo ends when every barrel's shell has splashed (or is gone, or the
// salvo was stopped).
class ShipArtileryController : public engine::MonoBehaviour {
public:
    // Every layer but the player's body (12): the line of fire looks through it.
    static constexpr int LayerMask = -4097;
    // How far a barrel other than the aimed one falls short of the target.
    static constexpr float ShortFall = 10.0f;

    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    // The parts a model authors: one constraint per turret, one muzzle effect
    // per barrel (never more barrels than turrets), the shell template.
    struct Parts {
        ShipProjectileView* Projectile = nullptr;
        std::vector<engine::LookAtConstraint*> LookAtConstraints;
        std::vector<engine::ParticleSystem*> ShootParticles;
    };

    ShipArtileryController() = default;
    ShipArtileryController(const ShipArtileryController& other);
    ~ShipArtileryController() override;

    void SetParts(const Parts& parts);

    // Every turret constraint is on with a weight of exactly 1 (none: false).
    bool IsLookAtActive() const;
    std::vector<engine::LookAtConstraint*> GunObjects() const;
    // Stores the target and adds it to every turret as one more source of
    // weight 1: sources pile up, so after a change of target the turrets
    // aim between all the targets they were ever given.
    void SetTarget(engine::Transform* target);
    engine::Transform* Target() const { return _target->Get(); }
    // `count` salvos at the target, each with `onShotComplete` for its aimed
    // shell's splash.
    void EnqueueFire(engine::Transform* target, int count, std::function<void()> onShotComplete);
    void CheckFireQueue();
    int QueuedSalvos() const { return static_cast<int>(_fireQueue->size()); }
    void ActivateLookAt();
    void DeactivateLookAt();
    // Ends the running salvo's waiting barrels, takes the callback off every
    // shell (those in flight splash harmlessly), turns the turrets back and
    // empties the queue.
    void StopFire();

    // One salvo, left running on its own.
    void FireArtillery(std::function<void()> onWaterHit);
    // One barrel's part of a salvo.
    kit::Task<> Fire(int index, bool toPlayer, std::function<void()> onWaterHit, kit::CancellationToken token);
    // Places, shows and launches barrel `index`'s shell.
    void ShootProjectile(int index, bool toPlayer, std::function<void()> onWaterHit);
    void InstantiateProjectiles();

    // The flight path last worked out: muzzle, raised middle, end.
    const std::array<engine::Vector3, 3>& ProjectileVector() const { return *_projectileVector; }
    // The shell copies, index = barrel index (made at the first salvo).
    std::vector<ShipProjectileView*> Projectiles() const;
    // Salvos under way (0 or 1, unless one was started over another).
    int RunningSalvos() const { return static_cast<int>(_salvos->Count()); }

    // Editor values.
    Range _shootingDelayRange{0.1f, 1.0f};
    float _turretRotateSpeed = 1.5f;
    float _projectileSpeed = 1.0f;
    Range _shootCurveHeight{1.0f, 5.0f};
    float _directShotThreshold = 15.0f;

protected:
    void OnDestroy() override;

private:
    kit::Task<> Salvo(std::function<void()> onWaterHit);
    void KillLookAt();

    engine::Ref<ShipProjectileView> _projectile;
    std::vector<engine::Ref<engine::LookAtConstraint>> _lookAtConstraints;
    std::vector<engine::Ref<engine::ParticleSystem>> _shootParticles;

    engine::Transient<kit::Sequence> _lookAtSeq;
    engine::Transient<std::array<engine::Vector3, 3>> _projectileVector;
    engine::Transient<std::deque<std::function<void()>>> _fireQueue;
    engine::Transient<std::vector<engine::Ref<ShipProjectileView>>> _projectiles;
    engine::Transient<std::optional<kit::CancellationTokenSource>> _fireCTS;
    engine::Transient<engine::Ref<engine::Transform>> _target;
    engine::Transient<kit::TaskGroup> _salvos;
    engine::Transient<bool> _reportedNoBarrels;
};

} // namespace Game::Units
