#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/types/ParticlesFwd.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

class UpgradeController;

namespace Pellan::PellanKeltaIntegration::Load {
class UpgradesConfigurationV2;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {
class MissionManager;
} // namespace Game

namespace Game::Weapons {
class OwnershipHandler;
class PlayerVehicleInitializationHandler;
class ILethalOperationSignal;
} // namespace Game::Weapons

namespace Game::Core {

class IParticleReference;
class ParticleManager;

// Gives every projectile of a level its effects: trails that follow it from
// its spawn (with one extra trail per quarter of the torpedo-speed upgrade
// range), impact and destruction effects, precision-shot effects, and extra
// trails and impacts while the kill camera shows a shot. The player's
// projectiles may use their vehicle's own effects.
//
// A despawned projectile's trails stop emitting and are left to fade: the
// manager gives them back once their last particle is gone.
class ProjectileParticlesHandler final : public IInitializableAfterAll, public kit::IDisposable {
public:
    using TrailList = std::vector<std::shared_ptr<IParticleReference>>;
    using TrailTable = std::vector<std::pair<Weapons::IProjectile*, TrailList>>;

    ProjectileParticlesHandler();
    ~ProjectileParticlesHandler() override;
    ProjectileParticlesHandler(const ProjectileParticlesHandler&) = delete;
    ProjectileParticlesHandler& operator=(const ProjectileParticlesHandler&) = delete;

    // The vehicle, ownership and mission services are taken where bound;
    // without them no projectile counts as the player's and every level is
    // a regular one.
    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;
    void Dispose() override;

    // The trails each projectile has, in the order the projectiles were added.
    const TrailTable& Trails() const { return _trails; }
    const TrailTable& KillCamTrails() const { return _killCamTrails; }

    // How many tier trails a projectile gets at the current torpedo speed.
    int TierTrailCount(size_t tierIds) const;

private:
    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnLevelUnloadRequest(const LevelUnloadRequestSignal& signal);
    void OnObjectSpawned(const Weapons::IBlueprintObjectSpawnedSignal& signal);
    void OnObjectDeSpawned(const Weapons::IBlueprintObjectDeSpawnedSignal& signal);
    void OnProjectileCollision(const Weapons::IProjectileCollisionSignal& signal);
    void OnLethalOperation(const Weapons::ILethalOperationSignal& signal);
    void OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal);
    void OnToggleCinematic(bool enable);

    LevelEnvironmentType Environment() const;
    bool IsPlayers(Weapons::IProjectile& projectile) const;
    const ProjectileParticleData* TryGetParticleData(Weapons::IProjectile& projectile) const;
    void PlayTrail(Weapons::IProjectile& projectile, const std::string& id, TrailTable& table);
    void PlayImpacts(Weapons::IProjectile& projectile);
    void PlayOn(Weapons::IProjectile& projectile, const std::vector<std::string>& ids);
    static void StopTrails(Weapons::IProjectile& projectile, TrailTable& table);
    void ClearLevel();

    kit::SignalBus* _signalBus = nullptr;
    ParticleManager* _particleManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicle = nullptr;
    Weapons::OwnershipHandler* _ownership = nullptr;
    MissionManager* _missionManager = nullptr;
    ::UpgradeController* _upgradeController = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2* _upgrades = nullptr;

    TrailTable _trails;
    TrailTable _killCamTrails;
    bool _killCamOn = false;
    kit::CompositeDisposable _runSubscriptions;
    kit::CompositeDisposable _levelSubscriptions;
};

} // namespace Game::Core
