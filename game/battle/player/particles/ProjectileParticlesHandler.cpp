/*
 * Gives projectiles their trails and one-off effects in answer to bus signals. Subscriptions to
 * level start and unload last until Dispose, while those to spawns, hits and the kill cam last
 * from a level's start to its unload. Regular and kill-cam trails are kept in two tables keyed by
 * the projectile's address, so an entry has to go before its projectile does; the despawn signal
 * sees to that. Which effects are played comes from TryGetParticleData, and TierTrailCount adds
 * trails by torpedo speed.
 */
#include "game/battle/player/particles/ProjectileParticlesHandler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/player/UpgradeController.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/PlayerVehicleInitializationHandler.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/BlueprintObjectSignals.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/ProjectileSignals.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPostHealthOperationSignal.h"
#include "game/core/services/particles/IParticleReference.h"
#include "game/core/services/particles/ParticleManager.h"
#include "game/core/types/ProjectileParticleData.h"
#include "game/core/types/ProjectileParticleDataContainer.h"
#include "game/core/types/ProjectileParticleOverrideData.h"
#include "game/core/util/scene/TransformData.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Core {

namespace {

using Pellan::PellanKeltaIntegration::EAdsPlacementType;
using Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// Room reserved in advance, not limits: the tables and lists grow beyond it when needed.
constexpr size_t TableCapacity = 16;
constexpr size_t ListCapacity = 8;
// Read as the last configured level: the top of the torpedo-speed range.
constexpr int32_t BeyondLastLevel = 1000;
constexpr int MaxTiers = 4;

// Switches only the emission of new particles and leaves the effect itself in place. References to
// particle systems that have gone are skipped.
void SetEmission(const ProjectileParticlesHandler::TrailList& trails, bool enabled) {
    for (const std::shared_ptr<IParticleReference>& trail : trails) {
        for (const engine::Ref<engine::ParticleSystem>& system : trail->Particles()) {
            if (system) {
                system->emission().enabled = enabled;
            }
        }
    }
}

} // namespace

ProjectileParticlesHandler::ProjectileParticlesHandler() {
    _trails.reserve(TableCapacity);
    _killCamTrails.reserve(TableCapacity);
}

ProjectileParticlesHandler::~ProjectileParticlesHandler() = default;

// Only the signal bus is required. Without the ownership handler no projectile counts as the
// player's, without the mission manager the environment is Regular, and without the configuration
// or the upgrade controller there are no tier trails.
void ProjectileParticlesHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _particleManager = container.TryResolve<ParticleManager>();
    if (!_particleManager) {
        kit::Log::Error("ProjectileParticlesHandler: no ParticleManager bound; projectiles get no effects");
    }
    _config = container.TryResolve<ConfigManager>();
    _upgradeController = container.TryResolve<::UpgradeController>();
    _playerVehicle = container.TryResolve<Weapons::PlayerVehicleInitializationHandler>();
    _ownership = container.TryResolve<Weapons::OwnershipHandler>();
    _missionManager = container.TryResolve<MissionManager>();
}

// Looks up the upgrades once and keeps the pointer, so the configuration has to outlive its use
// here. Level subscriptions wait for LevelStartedSignal.
void ProjectileParticlesHandler::OnAllInitFinished() {
    _upgrades = _config ? &_config->Get<UpgradesConfigurationV2>() : nullptr;
    _runSubscriptions.Add(
        _signalBus->Subscribe<LevelStartedSignal>([this](const LevelStartedSignal& s) { OnLevelStarted(s); }));
    _runSubscriptions.Add(_signalBus->Subscribe<LevelUnloadRequestSignal>(
        [this](const LevelUnloadRequestSignal& s) { OnLevelUnloadRequest(s); }));
}

void ProjectileParticlesHandler::Dispose() {
    ClearLevel();
    _runSubscriptions.Dispose();
}

void ProjectileParticlesHandler::OnLevelStarted(const LevelStartedSignal&) {
    // A chunk transition starts a level without an unload of the level
    // subscriptions in between only when its unload request was missed:
    // never listen twice.
    _levelSubscriptions.Clear();
    kit::SignalBus& bus = *_signalBus;
    _levelSubscriptions.Add(bus.Subscribe<Weapons::IBlueprintObjectSpawnedSignal>(
        [this](const Weapons::IBlueprintObjectSpawnedSignal& s) { OnObjectSpawned(s); }));
    _levelSubscriptions.Add(bus.Subscribe<Weapons::IBlueprintObjectDeSpawnedSignal>(
        [this](const Weapons::IBlueprintObjectDeSpawnedSignal& s) { OnObjectDeSpawned(s); }));
    _levelSubscriptions.Add(bus.Subscribe<Weapons::IProjectileCollisionSignal>(
        [this](const Weapons::IProjectileCollisionSignal& s) { OnProjectileCollision(s); }));
    _levelSubscriptions.Add(bus.Subscribe<CoreSignals::ToggleCinematicUISignal>(
        [this](const CoreSignals::ToggleCinematicUISignal& s) { OnToggleCinematic(s.Enable); }));
    _levelSubscriptions.Add(bus.Subscribe<Weapons::PrecisionStrikeSignal>(
        [this](const Weapons::PrecisionStrikeSignal& s) { OnPrecisionStrike(s); }));
    _levelSubscriptions.Add(bus.Subscribe<Weapons::ILethalOperationSignal>(
        [this](const Weapons::ILethalOperationSignal& s) { OnLethalOperation(s); }));
}

void ProjectileParticlesHandler::OnLevelUnloadRequest(const LevelUnloadRequestSignal&) { ClearLevel(); }

// Unsubscribes first, so that no signal can add a trail while the tables are emptied. The trails
// are disposed at once, where StopTrails only ends their emission; the projectile keys are not
// dereferenced. A second call finds nothing left to do.
void ProjectileParticlesHandler::ClearLevel() {
    _levelSubscriptions.Clear();
    for (TrailTable* table : {&_trails, &_killCamTrails}) {
        for (auto& [projectile, trails] : *table) {
            for (const std::shared_ptr<IParticleReference>& trail : trails) {
                trail->Dispose();
            }
        }
        table->clear();
    }
}

// Falls back to Regular when there is no mission, no chunk or no runtime configuration, so that
// the lookup of effects can still go on.
LevelEnvironmentType ProjectileParticlesHandler::Environment() const {
    const std::shared_ptr<MissionConfig> mission = _missionManager ? _missionManager->CurrentMissionConfig : nullptr;
    // The current chunk, or the last one once the index has run past the end.
    const std::shared_ptr<MissionChunkData> chunk = mission ? mission->GetCurrentChunk() : nullptr;
    if (!chunk || !chunk->RuntimeConfig) {
        return LevelEnvironmentType::Regular;
    }
    return chunk->RuntimeConfig->EnvironmentType();
}

bool ProjectileParticlesHandler::IsPlayers(Weapons::IProjectile& projectile) const {
    return _ownership && _ownership->IsOwnedBy(Weapons::OwnerRef::KeyOf(&projectile),
                                               Player::PlayerConstants::PlayerOwnershipKey);
}

// The player's vehicle may override the effects of a projectile, looked up by the projectile's
// identifier. An override that is missing, or has nothing for the environment, falls through to
// the projectile's own data; null means that it has no effects here.
const ProjectileParticleData* ProjectileParticlesHandler::TryGetParticleData(Weapons::IProjectile& projectile) const {
    const LevelEnvironmentType environment = Environment();
    const ProjectileParticleData* data = nullptr;
    if (IsPlayers(projectile) && _playerVehicle && _playerVehicle->PlayerVehicleBp) {
        ProjectileParticleOverrideData* override = nullptr;
        if (_playerVehicle->PlayerVehicleBp->ObjectData().TryGetParticleSettings(projectile.Identifier(), override) &&
            override->ProjectileParticleDataContainer.TryGetDefaultParticleSettings(environment, data)) {
            return data;
        }
    }
    const Weapons::IProjectileData* objectData = projectile.ObjectData();
    const ProjectileParticleDataContainer* defaults = objectData ? objectData->ProjectileParticleDataContainer() : nullptr;
    if (defaults && defaults->TryGetDefaultParticleSettings(environment, data)) {
        return data;
    }
    return nullptr;
}

// Maps the torpedo speed to a number of trails between the values of level 1 and the last level.
// For a range of 10 to 20, a speed of 15 gives 0.5 and 2 trails, 17 gives 2.8 and still 2, and 20
// gives 4. A speed outside the range counts as its nearer end, and the result never exceeds the
// number of ids configured.
int ProjectileParticlesHandler::TierTrailCount(size_t tierIds) const {
    if (!_upgrades || !_upgradeController) {
        return 0;
    }
    const std::optional<float> minimum = _upgrades->GetUpgradeValue(EAdsPlacementType::TorpedoSpeed, 1);
    const std::optional<float> maximum = _upgrades->GetUpgradeValue(EAdsPlacementType::TorpedoSpeed, BeyondLastLevel);
    // An equal minimum and maximum would divide by zero below.
    if (!minimum || !maximum || *minimum == *maximum) {
        return 0;
    }
    const float v = (_upgradeController->SpeedTorpedo - *minimum) / (*maximum - *minimum);
    const float tier = v < 0.0f ? 0.0f : static_cast<float>(MaxTiers) * std::min(v, 1.0f);
    return std::min(static_cast<int>(std::floor(tier)), static_cast<int>(tierIds));
}

// An id that is empty or cannot be played is passed over, and an entry is made only once a trail
// has started. No entry therefore has an empty list, and a projectile without trails is not in the
// table.
void ProjectileParticlesHandler::PlayTrail(Weapons::IProjectile& projectile, const std::string& id, TrailTable& table) {
    if (id.empty() || !_particleManager || !_particleManager->CanPlay(id)) {
        return;
    }
    std::shared_ptr<IParticleReference> trail = _particleManager->PlayParticle(id);
    if (!trail) {
        return;
    }
    // The trail follows the projectile's transform, unlike the effects of PlayOn, which stay where
    // they were placed.
    trail->Follow(projectile.Transform(), ParticleAttachmentType::PR);
    SetEmission({trail}, true);
    auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == &projectile; });
    if (entry == table.end()) {
        table.emplace_back(&projectile, TrailList());
        // Taken anew, because adding an element invalidates the end iterator found before and may
        // move the whole table.
        entry = std::prev(table.end());
        entry->second.reserve(ListCapacity);
    }
    entry->second.push_back(std::move(trail));
}

void ProjectileParticlesHandler::StopTrails(Weapons::IProjectile& projectile, TrailTable& table) {
    const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == &projectile; });
    if (entry == table.end()) {
        return;
    }
    // Moved out before the erase, which would otherwise drop the references before their emission
    // is switched off. Particles already in the air are not cleared, and the handler lets go of
    // the trails on return.
    const TrailList trails = std::move(entry->second);
    table.erase(entry);
    SetEmission(trails, false);
}

// Objects that are not projectiles fail the cast and are ignored. The tier trails come on top of
// the regular ones, from the front of the list: a count of 2 plays entries 0 and 1.
void ProjectileParticlesHandler::OnObjectSpawned(const Weapons::IBlueprintObjectSpawnedSignal& signal) {
    auto* projectile = dynamic_cast<Weapons::IProjectile*>(signal.BlueprintObject());
    const ProjectileParticleData* data = projectile ? TryGetParticleData(*projectile) : nullptr;
    if (!data || !_particleManager) {
        return;
    }
    for (const std::string& id : data->TrailParticleTypes) {
        PlayTrail(*projectile, id, _trails);
    }
    const int tiers = TierTrailCount(data->TrailParticleTierTypes.size());
    for (int i = 0; i < tiers; ++i) {
        PlayTrail(*projectile, data->TrailParticleTierTypes[static_cast<size_t>(i)], _trails);
    }
}

// Either table may lack the projectile, and StopTrails then does nothing. Removing it here keeps
// OnToggleCinematic from reaching a projectile that has gone.
void ProjectileParticlesHandler::OnObjectDeSpawned(const Weapons::IBlueprintObjectDeSpawnedSignal& signal) {
    if (auto* projectile = dynamic_cast<Weapons::IProjectile*>(signal.BlueprintObject())) {
        StopTrails(*projectile, _trails);
        StopTrails(*projectile, _killCamTrails);
    }
}

void ProjectileParticlesHandler::PlayOn(Weapons::IProjectile& projectile, const std::vector<std::string>& ids) {
    engine::Transform* transform = projectile.Transform();
    if (!transform || !_particleManager) {
        return;
    }
    // Position and rotation are read once, at unit scale, so the effect keeps the place of the hit
    // while the projectile moves on or disappears.
    const Util::Helpers::TransformData placement(transform->position(), transform->rotation(), engine::Vector3(1.0f));
    for (const std::string& id : ids) {
        if (!_particleManager->CanPlay(id)) {
            return;
        }
        if (std::shared_ptr<IParticleReference> effect = _particleManager->PlayParticle(id)) {
            effect->WithInitialTransformData(placement);
        }
    }
}

// Shared by collisions and lethal operations. The cinematic effects are added to the regular ones,
// and only for the player's own projectiles while the kill cam is on.
void ProjectileParticlesHandler::PlayImpacts(Weapons::IProjectile& projectile) {
    const ProjectileParticleData* data = TryGetParticleData(projectile);
    if (!data) {
        return;
    }
    PlayOn(projectile, data->CollisionParticleTypes);
    if (_killCamOn && IsPlayers(projectile)) {
        PlayOn(projectile, data->CinematicCollisionParticleTypes);
    }
}

void ProjectileParticlesHandler::OnProjectileCollision(const Weapons::IProjectileCollisionSignal& signal) {
    if (Weapons::IProjectile* projectile = signal.Projectile()) {
        PlayImpacts(*projectile);
    }
}

// The receiver is the one that was destroyed, so this covers projectiles shot down and not the
// targets they kill. An operation without info, or with any other receiver, is ignored.
void ProjectileParticlesHandler::OnLethalOperation(const Weapons::ILethalOperationSignal& signal) {
    const auto& info = signal.OperationInfo();
    if (auto* projectile = info ? dynamic_cast<Weapons::IProjectile*>(info->Receiver()) : nullptr) {
        PlayImpacts(*projectile);
    }
}

void ProjectileParticlesHandler::OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal) {
    if (!signal.Projectile) {
        return;
    }
    if (const ProjectileParticleData* data = TryGetParticleData(*signal.Projectile)) {
        PlayOn(*signal.Projectile, data->PrecisionShotParticleTypes);
    }
}

void ProjectileParticlesHandler::OnToggleCinematic(bool enable) {
    // Stored before the check for trails, because PlayImpacts reads it even when no projectile has
    // a trail at this moment.
    _killCamOn = enable;
    if (_trails.empty()) {
        return;
    }
    // Entries are appended with a projectile's first trail and keep their order, so the last one
    // is the newest projectile still in the table. The kill cam's trails go to that one.
    Weapons::IProjectile& projectile = *_trails.back().first;
    if (!enable) {
        StopTrails(projectile, _killCamTrails);
        return;
    }
    if (const ProjectileParticleData* data = TryGetParticleData(projectile)) {
        // Kept in their own table, so that the end of the kill cam can stop them and leave the
        // regular trails running.
        for (const std::string& id : data->CinematicTrailParticleTypes) {
            PlayTrail(projectile, id, _killCamTrails);
        }
    }
}

} // namespace Game::Core
