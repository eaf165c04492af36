#pragma once

#include <memory>
#include <unordered_map>

#include "game/battle/player/types/AbilityType.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/sections/abilities/ScoreData.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
struct LevelStartedSignal;
}
namespace Game::Core {
class CooldownHandler;
}
namespace Game::Weapons {
class Ammo;
class IPlayerHealthDamagedSignal;
class IUnitHealthDamagedSignal;
class OwnershipHandler;
class PlayerFiredSignal;
struct PrecisionStrikeSignal;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class PlayerAbilityConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game::Player {

class IAbilityUsedSignal;
class LevelCooldownHandler;
class PlayerAbilityHandler;

// The abilities' cooldowns. Each ability has one timer of the mission's
// level timers, keyed by its type's name ("Ram"). A Timer cooldown counts its
// configured seconds of game time down; a ScoreBased one is a gauge of size 1
// that only the level's events fill (rounds fired, damage dealt and received,
// precision shots, time passing). At every level start each ability allowed
// in the level starts its cooldown, and again after every use; the ability
// is ready when nothing remains, and AbilityReadyToUseSignal announces each
// finish once.
//
// A timer stays mapped to its ability until the level timers release it
// (the mission's end): later levels of the mission announce readiness too.
class PlayerAbilityCooldownHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    using Timer = std::shared_ptr<Core::CooldownHandler>;
    using ScoreType = Pellan::PellanKeltaIntegration::Load::ScoreType;

    PlayerAbilityCooldownHandler();
    ~PlayerAbilityCooldownHandler() override;
    PlayerAbilityCooldownHandler(const PlayerAbilityCooldownHandler&) = delete;
    PlayerAbilityCooldownHandler& operator=(const PlayerAbilityCooldownHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start with the section's switch and typed form, which must outlive
    // the handler: nothing happens when abilities are off.
    void Start(bool isEnabled, const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized&
                                   configuration);

    // Nothing remains of the ability's cooldown; a timer that never ran is
    // ready.
    bool IsAbilityReady(AbilityType type);
    // The ability's timer, taken from the level timers when it has none.
    Timer GetAbilityCooldown(AbilityType type);

    void Dispose() override;

private:
    struct MappedTimer {
        AbilityType type = AbilityType::Unidentified;
        kit::Disposable finished;
    };

    void OnLevelStarted(const LevelStartedSignal& signal);
    void RegisterLevelEvents();
    void OnLevelEnded();
    void ResetAbilityCooldown(AbilityType type);
    void OnAbilityUsed(const IAbilityUsedSignal& signal);
    void OnPrecisionStrike(const Weapons::PrecisionStrikeSignal& signal);
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    void OnUnitHealthDamaged(const Weapons::IUnitHealthDamagedSignal& signal);
    void OnPlayerHealthDamaged(const Weapons::IPlayerHealthDamagedSignal& signal);
    // `ammunition` picks the override of the score's ratio; `perSecond` is
    // the frame's share of a PerSecond ratio.
    void UpdateScores(ScoreType scoreType, const Weapons::Ammo* ammunition, float perSecond = 1.0f);
    const Weapons::Ammo* AmmunitionOf(const Weapons::OwnerRef& projectile) const;
    bool IsPlayers(const Weapons::OwnerRef& object) const;
    void OnCooldownFinished(const Core::CooldownHandler& timer);
    void OnTimerReleased(const Timer& timer);

    kit::SignalBus* _signalBus = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
    LevelCooldownHandler* _levelCooldownHandler = nullptr;
    PlayerAbilityHandler* _playerAbilityHandler = nullptr;
    const Pellan::PellanKeltaIntegration::Load::PlayerAbilityConfigurationDeserialized* _playerAbilityConfiguration =
        nullptr;
    kit::CompositeDisposable _mainEventHandles;
    kit::CompositeDisposable _levelEventHandles;
    kit::Disposable _releasedHandle;
    std::unordered_map<const Core::CooldownHandler*, MappedTimer> _handlerToTypeDict;
    // The next player damage counts as a perfect shot when it comes from
    // this projectile (any projectile when the strike named none).
    bool _isPrecisionShot = false;
    Weapons::OwnerRef _precisionProjectile;
};

} // namespace Game::Player
