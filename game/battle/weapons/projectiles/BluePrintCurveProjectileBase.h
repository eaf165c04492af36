#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/audio/AudioFwd.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/blueprints/BlueprintObjectBase.h"
#include "game/battle/weapons/projectiles/CurveProjectileData.h"
#include "game/battle/weapons/projectiles/CurveProjectileStatData.h"
#include "game/battle/weapons/projectiles/ICurveBasedProjectile.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tween/Sequence.h"

namespace Game::Weapons {

// A spawned shell of an enemy gun: it does not fly under physics but along
// a scripted arc (a straight line at short range) from the muzzle to the
// player, or, for a miss, to the sea beyond the player, at the gun's bullet
// speed. A hitting flight calls back at its end; meeting land, or water
// after its splash, raises Exploded. Its trigger collider is all it costs
// the physics.
class BluePrintCurveProjectileBase : public BlueprintObjectBase<CurveProjectileData>,
                                     public ICurveBasedProjectile,
                                     public engine::ITriggerHandler {
public:
    // How far beyond the player a miss comes down.
    static constexpr float MissDistance = 10.0f;
    // A miss is scattered by up to these on x and z.
    static constexpr float MissScatterX = 4.0f;
    static constexpr float MissScatterZ = 2.0f;

    // The parts a template authors.
    struct Parts {
        engine::ParticleSystem* ContactWaterParticle = nullptr;
        engine::AudioClip* WaterContactSfx = nullptr;
        engine::AudioSource* AudioSource = nullptr;
        engine::AudioClip* ProjectileSfx = nullptr;
    };

    BluePrintCurveProjectileBase() = default;
    // Out of line: copying the parts' references needs their classes.
    BluePrintCurveProjectileBase(const BluePrintCurveProjectileBase& other);
    ~BluePrintCurveProjectileBase() override;

    void SetParts(const Parts& parts);

    // ICurveBasedProjectile.
    void Create(engine::Vector3 position, engine::Quaternion rotation) final;
    void Fire(bool toPlayer, engine::Vector3 playerPos, float bulletSpeed, engine::Vector3 nozzlePosition,
              float distanceToDirectShot, std::function<void()> playerHit) final;
    Core::ObservableEvent<>& Exploded() final { return *_exploded; }
    void Deactivate() override;

    void UpdateStat(const CurveProjectileStatData& statData) { _statData = statData; }
    const CurveProjectileStatData& StatData() const { return _statData; }
    // The sound step: pitch and volume drawn from their ranges, then the clip once.
    void PlaySfx(engine::AudioClip* sfx);

    void OnTriggerEnter(engine::Collider* other) override;

    // The last flight's three points: the muzzle, the raised middle, the end.
    const std::array<engine::Vector3, 3>& FlightPath() const { return *_flightPath; }
    // The last flight's seconds, and whether it went on an arc.
    float FlightDuration() const { return *_flightDuration; }
    bool FlewArc() const { return *_flewArc; }
    bool IsHitting() const { return *_hitting; }

    engine::Vector2 _pitchRange{0.9f, 1.1f};
    engine::Vector2 _volumeRange{0.05f, 0.1f};

protected:
    virtual void AnimateProjectile(bool willHitTarget, engine::Vector3 targetPosition, float bulletSpeed,
                                   engine::Vector3 spawningPosition, float distanceToDirectShot,
                                   std::function<void()> onTargetHit);
    void OnDestroy() override;

private:
    engine::Transform* ShellTransform();

    engine::Ref<engine::ParticleSystem> _contactWaterParticle;
    engine::Ref<engine::AudioClip> _waterContactSfx;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioClip> projectileSfx;
    std::string _oceanTag = "Ocean";
    CurveProjectileStatData _statData;

    engine::Transient<Core::ObservableEvent<>> _exploded;
    engine::Transient<kit::TaskGroup> _splash;
    engine::Transient<std::array<engine::Vector3, 3>> _flightPath;
    engine::Transient<float> _flightDuration;
    engine::Transient<bool> _flewArc;
    // A hitting flight is under way.
    engine::Transient<bool> _hitting;
};

// The concrete shell of the shipped curve projectile blueprints.
class BlueprintCurveProjectile : public BluePrintCurveProjectileBase {
protected:
    void DataReceived() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
