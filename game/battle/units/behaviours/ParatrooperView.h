#pragma once

#include "engine/math/AnimationCurve.h"
#include "engine/math/MathTypes.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/units/behaviours/ParatrooperHitbox.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Tweener.h"

namespace engine {
class Animator;
class FeedbackPlayer;
class GameObject;
class Transform;
} // namespace engine

namespace kit {
class DiContainer;
}

namespace Game::Units {

class IUnitDamageRequests;
class IUnitsContainer;

// One paratrooper, a battle unit of its own: it sinks under its canopy
// toward a spot marked on a landing unit (or the water below it when there is
// none), sways as it comes down, and can be shot in its body or its parachute;
// either kills it, makes it fall faster and is reported once. Landed on a
// spot it rides along with it and its shoot-back part shows.
class ParatrooperView : public CoreGameUnit, public IGameUnit, public engine::IAnimationEventReceiver {
public:
    static constexpr int HealthPoints = 10;
    static constexpr float DefaultApplyCurveUntil = 2.0f;
    static constexpr float ParachuteFallFactor = 5.0f;
    static constexpr float BodyFallFactor = 2.0f;
    // The sway: its start after a wobble begins, its length and its reach.
    static constexpr float WobbleDelay = 0.5f;
    static constexpr float WobbleDuration = 5.0f;
    static constexpr int WobbleMin = -80;
    static constexpr int WobbleMax = 80;
    // The damage of the death report, and the clip event that takes the
    // paratrooper out of the level.
    static constexpr uint32_t DeathReportDamage = 10;
    static constexpr const char* RemoveEvent = "RemoveParatrooperUnit";

    struct Parts {
        engine::Animator* Animator = nullptr;
        engine::FeedbackPlayer* HitFeedback = nullptr;
        engine::GameObject* LandWaterParticle = nullptr;
        engine::GameObject* ShootBack = nullptr;
    };

    ParatrooperView() = default;
    ParatrooperView(const ParatrooperView& other);
    ~ParatrooperView() override;

    void Inject(kit::DiContainer& container);
    void SetParts(const Parts& parts);
    // Units per second under the canopy, the speed factor over the first
    // seconds of the fall, and how many seconds the factor applies.
    void SetFall(float fallSpeed, engine::AnimationCurve fallCurve, float applyCurveUntil);

    // IGameUnit: the paratrooper is its own CoreGameUnit.
    Units::CoreGameUnit* CoreGameUnit() const override { return const_cast<ParatrooperView*>(this); }
    ::Game::UnitType UnitType() const override { return Units::CoreGameUnit::UnitType(); }
    UnitBehaviour GetUnitBehaviour() const override { return Units::CoreGameUnit::GetUnitBehaviour(); }
    UnitNavigationSpace GetUnitNavigationSpace() const override { return NavigationSpace(); }
    const std::vector<engine::Collider*>& Colliders() const override { return Units::CoreGameUnit::Colliders(); }

    int BaseHealthPoints() const override { return HealthPoints; }
    int CurrentHealthPoints() const override { return _currentHealthPoints; }
    void SetCurrentHealthPoints(int value) override { _currentHealthPoints = value; }
    Weapons::HealthOperationEvent& OnHealthChangedEvent() override { return *_onHealthChanged; }
    Weapons::HealthOperationEvent& OnHealthDepletedEvent() override { return *_onHealthDepleted; }
    void OnHealthChanged(const Weapons::IHealthOperationData&) override {}
    void OnHealthDepleted(const Weapons::IHealthOperationData&) override {}

    // Right after the spawn: the fall begins.
    void InitParatrooper();
    // A hit box was destroyed.
    void GotHit(ParatrooperHitType type);
    // Out of the registry and the level.
    void RemoveParatrooperUnit();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    bool IsFalling() const { return _isFalling; }
    bool IsLanded() const { return _isLanded; }
    bool IsDead() const { return _isDead; }
    float FallSpeed() const { return _fallSpeed; }
    engine::Transform* LandingTarget() const { return _landingTarget.Get(); }
    // Where it is coming down, in world space now.
    engine::Vector3 LandingPoint() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SelectLandingPosition(bool forceFall);
    void PunchRotatete();
    void HandleLanding();
    void RegisterDeathEvent();

    IUnitsContainer* _unitsContainer = nullptr;
    kit::SignalBus* _bus = nullptr;
    IUnitDamageRequests* _damageRequests = nullptr;
    engine::Ref<engine::Animator> _animator;
    float _fallSpeed = 5.0f;
    engine::AnimationCurve _fallCurve;
    float _applyCurveUntil = DefaultApplyCurveUntil;
    engine::Ref<engine::FeedbackPlayer> _hitFeedback;
    engine::Ref<engine::GameObject> _landWaterParticle;
    engine::Ref<engine::GameObject> _shootBack;
    bool _isFalling = false;
    bool _isLanded = false;
    bool _isInitialized = false;
    engine::Ref<engine::Transform> _transform;
    float _elapsedTime = 0.0f;
    engine::Ref<engine::Transform> _landingTarget;
    engine::Vector3 _landingLocalPosition{0.0f};
    engine::Transient<kit::Disposable> _unitFallUpdate;
    engine::Transient<kit::Tweener> _rotationSeq;
    bool _isDead = false;
    int _currentHealthPoints = HealthPoints;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthChanged;
    engine::Transient<Weapons::HealthOperationEvent> _onHealthDepleted;
};

} // namespace Game::Units
