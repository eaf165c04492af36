#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/player/types/BoosterType.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}
namespace Game::Weapons {
class Arsenal;
class OwnershipHandler;
class StatHandler;
} // namespace Game::Weapons

namespace Game::Player {

class IUpgradeController;

// Turns four boosters into effects on the player's weapons and health for
// the rest of the level: instant reload (every ammunition's cooldown laid to
// 0), the torpedo speed of the speed upgrade's top level, a second salvo
// beside every basic-torpedo shot, and armour that halves every health
// operation on the player's objects. Everything it lays is taken back at the
// level's unload request, so nothing carries over to the next level.
class PlayerBoostHandler final : public kit::IDisposable {
public:
    static constexpr const char* InstantReloadBoostId = "InstantReloadBoost";
    static constexpr const char* TorpedoMaxSpeedBoostId = "TorpedoMaxSpeedBoost";
    // The second salvo sits this far to the left, the first moves as far right.
    static constexpr float DoubleTorpedoOffset = 0.5f;

    // One stat effect laid in this level.
    struct BoostEffectData {
        const Weapons::IContainStats* Target = nullptr;
        std::string TargetStatType;
        std::string BoostId;
    };

    explicit PlayerBoostHandler(kit::DiContainer& container);
    // The upgrade controller, the damage hooks and the configuration may be
    // null: no speed boost (logged once), no armour, the default top level.
    PlayerBoostHandler(kit::SignalBus& signalBus, Weapons::Arsenal& arsenal, Weapons::StatHandler& statHandler,
                       IUpgradeController* upgradeController, Weapons::OwnershipHandler& ownershipHandler,
                       Weapons::IPreHealthOperationStreamProvider* preHealthOperations,
                       Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* config = nullptr);
    ~PlayerBoostHandler() override;
    PlayerBoostHandler(const PlayerBoostHandler&) = delete;
    PlayerBoostHandler& operator=(const PlayerBoostHandler&) = delete;

    void Dispose() override;

    // What is laid now, for the tests and the debug panel.
    const std::vector<BoostEffectData>& AppliedBoosts() const { return _appliedBoosts; }
    bool HasArmor() const { return _armorBoostHandle.Active(); }
    bool HasDoubleTorpedoes() const { return _torpedoFiredStreamHandle.Active(); }

private:
    void OnApplyBooster(BoosterType type);
    void ApplyInstantReload();
    void ApplyMaxTorpedoSpeed();
    void ApplyDoubleTorpedoes();
    void ApplyArmor();
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    void OnPreHealthOperation(const Weapons::IHealthOperationInfo& info);
    void OnLevelUnload();
    int32_t UpgradeMaxLevel() const;

    kit::SignalBus* _signalBus;
    Weapons::Arsenal* _arsenal;
    Weapons::StatHandler* _statHandler;
    IUpgradeController* _upgradeController;
    Weapons::OwnershipHandler* _ownershipHandler;
    Weapons::IPreHealthOperationStreamProvider* _preHealthOperations;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config;

    kit::CompositeDisposable _subscriptions;
    std::vector<BoostEffectData> _appliedBoosts;
    kit::Disposable _armorBoostHandle;
    kit::Disposable _torpedoFiredStreamHandle;
    bool _noUpgradesReported = false;
};

} // namespace Game::Player
