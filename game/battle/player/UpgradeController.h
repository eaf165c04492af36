#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/battle/player/types/IUpgradeController.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/player/types/UpgradeTypes.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class DataManager;
class UpgradeData;
class VehicleData;
} // namespace Game::Data

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Pellan::PellanKeltaIntegration::Load {
class UpgradesConfigurationV2;
}

// The player's upgrades: the level of each upgrade type (one per type, or
// one per vehicle and type with separated upgrades), the price of its next
// level, the value it gives, whether it is maxed and whether the player can
// afford more; it stores new levels. Levels start at 1; the configured
// tables are read at level - 1, clamped to their ends.
//
// Before each battle (GameplayWillStartSignal) it caches the mission values
// the battle reads; they are stale until the first battle.
//
// Usable once OnAllInitFinished has run: before that every level reads 1,
// every value and price 0, and nothing is stored.
class UpgradeController final : public Game::Player::IUpgradePointsProvider,
                                public Game::Player::IUpgradeController,
                                public Game::Core::IInitializableAfterAll,
                                public kit::IDisposable {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;
    using ConfigManager = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

    // The list lives with the vocabulary, since the player data below the battle walks it too.
    static constexpr const auto& UpgradeTypes = Pellan::PellanKeltaIntegration::UpgradeTypes;

    UpgradeController() = default;
    ~UpgradeController() override;
    UpgradeController(const UpgradeController&) = delete;
    UpgradeController& operator=(const UpgradeController&) = delete;

    void Inject(kit::DiContainer& container);
    // What Inject takes, for a controller built by hand.
    void Use(kit::SignalBus* signalBus, Game::Data::DataManager* dataManager, ConfigManager* config);

    // Takes the player's containers and the two sections, and listens for
    // the battles to come.
    void OnAllInitFinished() override;
    void Dispose() override;

    int32_t GetUpgradeLevel(EAdsPlacementType type, const std::string& vehicleId = {});
    // The stored level of the type for that vehicle (the selected one when
    // blank), whether or not upgrades are separated.
    int32_t GetVehicleUpgradeLevel(EAdsPlacementType type, const std::string& vehicleId);

    float GetUpgradeValue(EAdsPlacementType upgradeType, int32_t level = -1,
                          const std::string& vehicleId = {}) override;

    // The price of the next level: 0 when it is marked free.
    int32_t GetUpgradePrice(EAdsPlacementType type);
    // The configured price at `level`.
    int32_t GetUpgradePrice(EAdsPlacementType type, int32_t level);

    // Buys one level with upgrade points; nothing happens when the balance is short.
    void UpgradeAbility(EAdsPlacementType type, bool shouldFireAnalyticsEvent);
    // Stores `levelCount` more levels for the vehicle (the selected one when
    // blank); the new level is also written as the type's global level.
    void UpgradeAddLevel(EAdsPlacementType type, int32_t upgradePrice, int32_t levelCount,
                         const std::string& vehicleId = {}, bool shouldFireAnalyticsEvent = false) override;
    // In memory only: a restart forgets it.
    void SetNextFree(EAdsPlacementType type, bool value);
    void AddBigMoney() override;

    bool IsUpgradeMaxLevel(EAdsPlacementType type);
    bool IsUpgradeMaxLevel(EAdsPlacementType type, int32_t upgradeLevel);
    // The last configured value and the value count - 1.
    float GetMaxValue(EAdsPlacementType type);
    int32_t GetMaxLevel(EAdsPlacementType type);

    // Any type of UpgradeTypes can take one more level.
    bool CanUpgrade();
    bool CanUpgrade(EAdsPlacementType type, int32_t numberOfLevels);
    // Spends from `points` as it checks: the reduced budget stays with the
    // caller, also when the answer is false. Next-free marks are not counted.
    bool CanUpgrade(EAdsPlacementType type, int32_t numberOfLevels, int64_t& points);
    // One shared budget, the balance; entries of fewer than 1 level are skipped.
    bool CanUpgrade(const std::map<EAdsPlacementType, int32_t>& levels);

    bool HasUpgradeHigherThan(int32_t level);

    // The mission values, refreshed on every GameplayWillStartSignal.
    float SpeedTorpedo = 0.0f;
    float SpeedReload = 0.0f;
    float MaxedZoom = 0.0f;
    float GunReloadTime = 0.0f;
    int32_t PointsCountShip() const override { return _pointsCountShip; }
    int32_t PointsCountPlane() const override { return _pointsCountPlane; }
    int32_t PointsCountBonusPlane() const override { return _pointsCountBonusPlane; }
    // The core configuration's boss multiplier times PointsCountShip, halves to even.
    int32_t PointsCountBoss() const override;

    float GetSpeedTorpedo() const override { return SpeedTorpedo; }
    float GetSpeedReload() const override { return SpeedReload; }
    float GetGunReloadTime() const override { return GunReloadTime; }
    float GetMaxedZoom() const override { return MaxedZoom; }

    // The upgrade points balance.
    int64_t PointsCountAll() const;
    // The player's level.
    int32_t Level() const;
    // Read from the configuration on every use.
    bool SeparatedUpgrades() const override;

    // The zoom rule: 20 at level 1, half a step less per level, never below 5.
    static float ZoomAt(int32_t level);

private:
    void UpdateUpgradedGameValues();
    int32_t UpgradeMaxLevel() const;
    // The given vehicle, or the selected one when blank.
    std::string ResolveVehicle(const std::string& vehicleId) const;
    float ConfiguredValue(EAdsPlacementType type, int32_t level);
    // Null until start-up has run.
    Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2* UpgradesConfig() const;

    kit::SignalBus* _signalBus = nullptr;
    Game::Data::DataManager* _dataManager = nullptr;
    ConfigManager* _config = nullptr;
    Game::Data::UpgradeData* _upgradeData = nullptr;
    Game::Data::VehicleData* _vehicleData = nullptr;
    // The sections are asked of the configuration on each use rather than
    // kept: a content-server update may hand out new section objects.
    bool _started = false;
    kit::Disposable _gameplayWillStart;

    std::map<EAdsPlacementType, int32_t> _currentLevels;
    std::map<EAdsPlacementType, bool> _isNextFree;
    int32_t _pointsCountShip = 0;
    int32_t _pointsCountPlane = 0;
    int32_t _pointsCountBonusPlane = 0;
};
