#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/projectiles/ICurveBasedProjectile.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Weapons {

// The older enemy shell, a plain pooled component with its arc authored on
// it (the blueprint shell reads its arc from stats instead). It flies from
// the nozzle to half a unit under the water at the player, or about ten
// units beyond the player for a miss; the flight time counts the distance to
// the aim point at sea level.
class CurveBasedProjectileBase : public engine::MonoBehaviour,
                                 public ICurveBasedProjectile,
                                 public engine::ITriggerHandler {
public:
    static constexpr float MissDistance = 10.0f;
    static constexpr float MissScatterX = 4.0f;
    static constexpr float MissScatterZ = 2.0f;
    static constexpr float EndDepth = -0.5f;

    // The parts a template authors.
    struct Parts {
        engine::ParticleSystem* ContactWaterParticle = nullptr;
        engine::AudioClip* WaterContactSfx = nullptr;
        engine::AudioSource* AudioSource = nullptr;
        engine::AudioClip* ProjectileSfx = nullptr;
    };

    CurveBasedProjectileBase() = default;
    // Out of line: copying the parts' references needs their classes.
    CurveBasedProjectileBase(const CurveBasedProjectileBase& other);
    ~CurveBasedProjectileBase() override;

    void SetParts(const Parts& parts);

    // ICurveBasedProjectile.
    void Create(engine::Vector3 startingPosition, engine::Quaternion startingRotation) final;
    void Fire(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed, engine::Vector3 nozzlePosition,
              float distanceToDirectShot, std::function<void()> playerHit) final;
    Core::ObservableEvent<>& Exploded() final { return *_exploded; }
    void Deactivate() override;

    bool IsActive() const;
    void OnTriggerEnter(engine::Collider* other) override;

    const std::array<engine::Vector3, 3>& FlightPath() const { return *_flightPath; }
    float FlightDuration() const { return *_flightDuration; }
    bool FlewArc() const { return *_flewArc; }
    bool IsHitting() const { return *_hitting; }

    // Editor values.
    engine::Vector2 projectileCurveHeight{1.0f, 5.0f};
    float swingRange = 1.0f;
    engine::Vector2 _pitchRange{0.9f, 1.1f};
    engine::Vector2 _volumeRange{0.05f, 0.1f};
    std::string _oceanTag = "Ocean";

protected:
    virtual void AnimateProjectile(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed,
                                   engine::Vector3 nozzlePosition, float distanceToDirectShot,
                                   std::function<void()> playerHit);
    void OnDestroy() override;

private:
    void PlaySfx(engine::AudioClip* clip);

    engine::Ref<engine::ParticleSystem> _contactWaterParticle;
    engine::Ref<engine::AudioClip> _waterContactSfx;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioClip> projectileSfx;

    engine::Transient<Core::ObservableEvent<>> _exploded;
    engine::Transient<kit::TaskGroup> _splash;
    engine::Transient<std::array<engine::Vector3, 3>> _flightPath;
    engine::Transient<float> _flightDuration;
    engine::Transient<bool> _flewArc;
    // A hitting flight is under way.
    engine::Transient<bool> _hitting;
};

// One template and one pool per calibre; they add nothing of their own.
class SmallCannonProjectile : public CurveBasedProjectileBase {};
class MidCannonProjectile : public CurveBasedProjectileBase {};
class BigCannonProjectile : public CurveBasedProjectileBase {};

} // namespace Game::Weapons
