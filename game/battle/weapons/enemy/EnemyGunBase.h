#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/weapons/types/EnemyGunType.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/data/config/sections/gameplay/EnemyGunSettings.h"
#include "kit/di/DiFwd.h"
#include "kit/tween/Sequence.h"

namespace Pellan::PellanKeltaIntegration::Load {
class EnemyShootBackConfiguration;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Weapons {

class GunNozzleParticle;
class ICurveBasedProjectile;
class IEnemyGunProjectileProvider;

// One gun turret of an enemy ship. While it shoots it fires bursts of
// curve shells at its target by its remote settings (found by its gun id):
// BurstCount shots, one every 60 / RpmFireRate seconds, each after a line of
// sight test, hitting by its accuracy, from its nozzles in turn; then the
// reload pause, drawn once per StartShooting; and again, until stopped. A
// gun whose settings are missing or cannot fire says so once and stays
// silent.
class EnemyGunBase : public engine::MonoBehaviour {
public:
    using Configuration = Pellan::PellanKeltaIntegration::Load::EnemyShootBackConfiguration;
    using Settings = Pellan::PellanKeltaIntegration::Load::EnemyGunSettings;
    using HitCallback = std::function<void(float)>;

    // What the line of sight looks through: every layer but the player's
    // body and the camera's (12, 13).
    static constexpr int SightMask = -12289;
    // The ray starts this far above the gun.
    static constexpr float SightRaise = 2.0f;
    // Something lower than the gun plus this does not block the shot.
    static constexpr float SightClearance = 5.5f;
    static constexpr float TurnDuration = 1.0f;

    // Editor values.
    EnemyGunType gunType = EnemyGunType::MidCannon;
    std::vector<engine::Ref<GunNozzleParticle>> gunNozzles;

    EnemyGunBase() = default;
    EnemyGunBase(const EnemyGunBase& other);
    ~EnemyGunBase() override;

    void Inject(kit::DiContainer& container);
    // The section a test hands in; null: the configuration's once started.
    void UseConfiguration(const Configuration* configuration) { *_configuration = configuration; }
    // The shells come from here; a test hands in its own.
    void UseProjectileProvider(IEnemyGunProjectileProvider* provider) { _projectileProvider = provider; }

    void StartShooting(IHaveColliders* target, HitCallback onHit);
    void StopShooting();
    // An empty id is logged and the default gun's taken.
    void SetGunId(const std::string& gunId);
    const std::string& GetGunId() const { return _gunId; }

    // The settings of the gun id, looked up once; null when there are none
    // or they cannot fire (both logged once).
    const Settings* GunSettings();
    bool IsShooting() const;
    // The reload pause of the running StartShooting.
    float ReloadTime() const { return *_reloadTime; }
    // The next nozzle to fire.
    int NozzleIndex() const { return *_nozzleIndex; }
    // The mean of the bounds centres of the target's colliders.
    static engine::Vector3 AimPoint(const IHaveColliders& target);
    // Whether a shell from here can reach the target (the line of sight).
    bool CanSee(const IHaveColliders& target) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Shoot();
    void OneShot(GunNozzleParticle& nozzle, float accuracy);
    void TurnTowards(engine::Vector3 point);
    const Configuration* FindConfiguration() const;
    // Framed as the gun's log lines are.
    std::string Framed(const std::string& message) const;

    IEnemyGunProjectileProvider* _projectileProvider = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    std::string _gunId;
    engine::Transient<const Configuration*> _configuration;
    engine::Transient<kit::Sequence> _shootingSequence;
    engine::Transient<std::optional<std::optional<Settings>>> _gunSettings;
    engine::Transient<engine::Ref<IHaveColliders>> _target;
    engine::Transient<HitCallback> _onHit;
    engine::Transient<int> _nozzleIndex;
    engine::Transient<float> _reloadTime;
};

} // namespace Game::Weapons
