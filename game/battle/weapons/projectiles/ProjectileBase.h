#pragma once

#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "game/battle/weapons/types/IDealDamage.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/IProjectileData.h"
#include "game/core/util/scene/CollisionDetector3D.h"
#include "kit/core/Disposable.h"

namespace Game {
class GamePauseStateHandler;
} // namespace Game

namespace Game::Weapons {

// A spawned projectile: a pooled body that waits kinematic and detecting
// nothing (in the pool, under its Ammo) until it is launched; then it flies
// with its muzzle velocity plus its carrier's, detects contacts continuously,
// freezes while the level is paused and goes back to the pool when its
// lifetime ends. Its hurt box's contacts become projectile signals and the
// subclass's hooks.
class ProjectileBase : public BlueprintObjectBase<IProjectileData>, public IProjectile, public IDealDamage {
public:
    // Authored, in this order. The feedback players may be absent.
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<Core::CollisionDetector3D> hurtBox;
    engine::Ref<engine::FeedbackPlayer> _launchFeedback;
    engine::Ref<engine::FeedbackPlayer> _hitFeedback;

    const IProjectileData* ObjectData() const override { return BlueprintObjectBase::ObjectData(); }
    engine::Rigidbody* Rigidbody() const final { return rigidbody.Get(); }
    // Sent off by its Ammo while still the Ammo's child.
    void Launch() final;

    void Inject(kit::DiContainer& container) override;

protected:
    ProjectileBase() = default;
    ProjectileBase(const ProjectileBase&) = default;

    void DataReceived() override;
    // Ends the flight; a subclass that overrides it calls it first.
    void PreDeSpawn() override;
    void OnDestroy() override;
    void OnEnable() override;

    virtual void OnLaunched() = 0;
    virtual void OnCollided(const engine::Collision& collision) = 0;
    virtual void OnTriggered(engine::Collider* collider) = 0;

    // On: the hurt box's collision and trigger entries reach this
    // projectile, and the body detects continuously. Off: neither, and the
    // body takes part in no further contact, of this physics step either.
    void ToggleCollisionDetection(bool shouldCollide);
    void InitializeFeedbacks();

private:
    void OnPauseStateChanged(const LevelPauseStateChangedSignal& signal);
    void Freeze();
    void Resume();
    void OnHurtBoxCollision(const engine::Collision& collision);
    void OnHurtBoxTrigger(engine::Collider* collider);
    void EndFlight();

    struct State {
        GamePauseStateHandler* gamePauseStateHandler = nullptr;
        kit::Disposable lifeTime;
        kit::Disposable pauseHandle;
        kit::Disposable collisionReport;
        kit::Disposable triggerReport;
        engine::Vector3 lastVelocity{0.0f};
    };
    engine::Transient<State> _state;
};

} // namespace Game::Weapons
