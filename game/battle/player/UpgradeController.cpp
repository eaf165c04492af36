/*
 * Turns the player's stored upgrade levels into values and prices, and carries new levels back
 * into the player data. A query settles the level first, capped and, for global levels, cached;
 * then it reads the configured table or applies a rule in code. A purchase checks the balance,
 * spends, and ends in UpgradeAddLevel, which writes the store and the cache and fires the change
 * signal. Inject or Use has to run before OnAllInitFinished, which fetches the containers and
 * opens access to the configuration. The battle reads a snapshot of some values, taken when
 * GameplayWillStartSignal fires.
 */
#include "game/battle/player/UpgradeController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "engine/math/Mathf.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameConfiguration.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/online/analytics/PKAnalytics.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

using Game::Data::CurrencyType;
using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::Placement;
using Pellan::PellanKeltaIntegration::Load::CoreGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::Load::UpgradesConfigurationV2;

namespace {

using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

// The enum's text goes into the analytics events and the log, so renaming an enumerator changes
// what is reported: TorpedoDamage is sent as "TorpedoDamage".
std::string NameOf(EAdsPlacementType type) {
    return kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
}

// True for the empty string as well, since all_of holds on an empty range. The cast is needed
// because isspace is undefined for negative values, which a plain char can hold for non-ASCII
// bytes.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

// The types whose value is read from their table as it stands.
bool IsConfiguredValue(EAdsPlacementType type) {
    // Depends on the numeric order of the enum: a type added inside either range counts as
    // configured without a change here, one added outside needs its own test. PointsRevenue and
    // Zoom must stay outside, because GetUpgradeValue asks this first and would never reach their
    // own rules.
    const auto n = static_cast<int32_t>(type);
    return (n >= static_cast<int32_t>(EAdsPlacementType::TorpedoSpeed) &&
            n <= static_cast<int32_t>(EAdsPlacementType::GunAccuracy)) ||
           (n >= static_cast<int32_t>(EAdsPlacementType::GatlingGunDamage) &&
            n <= static_cast<int32_t>(EAdsPlacementType::ArtilleryShellSpeed)) ||
           type == EAdsPlacementType::VehicleHp;
}

} // namespace

UpgradeController::~UpgradeController() = default;

// TryResolve leaves a missing service null, and the methods below test for null instead of failing
// here.
void UpgradeController::Inject(kit::DiContainer& container) {
    // The player data exists only where the cloud save is bound; without it
    // every level reads 1.
    Use(container.TryResolve<kit::SignalBus>(), container.TryResolve<Game::Data::DataManager>(),
        container.TryResolve<ConfigManager>());
}

// Only stores the pointers; nothing is read from them before OnAllInitFinished. The controller
// does not own them, so they have to outlive its use.
void UpgradeController::Use(kit::SignalBus* signalBus, Game::Data::DataManager* dataManager, ConfigManager* config) {
    _signalBus = signalBus;
    _dataManager = dataManager;
    _config = config;
}

// The three steps stand alone: missing player data does not stop the subscription, and a missing
// bus does not stop the configuration from being used.
void UpgradeController::OnAllInitFinished() {
    if (_dataManager) {
        try {
            _upgradeData = &_dataManager->Get<Game::Data::UpgradeData>();
            _vehicleData = &_dataManager->Get<Game::Data::VehicleData>();
        } catch (const std::exception& e) {
            kit::Log::Error(std::string("UpgradeController: the player's upgrade or vehicle data is missing (") +
                            e.what() + "); every upgrade stays at level 1");
            // Cleared as a pair: when only the vehicle data is missing, the upgrade data has been
            // assigned already and would otherwise stay in use without a selected vehicle.
            _upgradeData = nullptr;
            _vehicleData = nullptr;
        }
    }
    if (_signalBus) {
        // The callback captures this controller by pointer, so Dispose has to run before the
        // controller goes away while the bus lives on.
        _gameplayWillStart = _signalBus->Subscribe<Game::GameplayWillStartSignal>([this] { UpdateUpgradedGameValues(); });
    }
    // Decided once, here: if the configuration has not finished its own start by now, table values
    // and prices go on reading 0.
    _started = _config != nullptr && _config->InitFinished();
}

void UpgradeController::Dispose() {
    _gameplayWillStart = {};
}

// The one gate to the upgrade tables. _started implies that _config is set, so no second check is
// needed. Callers fetch the section anew for each use and must not keep the pointer.
UpgradesConfigurationV2* UpgradeController::UpgradesConfig() const {
    return _started ? &_config->Get<UpgradesConfigurationV2>() : nullptr;
}

int32_t UpgradeController::UpgradeMaxLevel() const {
    const UpgradesConfigurationV2* config = UpgradesConfig();
    // Without a configuration the section's built-in default applies, read from a temporary, so
    // the level cap has a value before start-up too.
    return config ? config->UpgradeMaxLevel : UpgradesConfigurationV2{}.UpgradeMaxLevel;
}

bool UpgradeController::SeparatedUpgrades() const {
    const UpgradesConfigurationV2* config = UpgradesConfig();
    return config && config->SeparatedUpgrades;
}

// A given id is passed on as it is, with no check that such a vehicle exists. With no vehicle data
// or no selection the result is empty.
std::string UpgradeController::ResolveVehicle(const std::string& vehicleId) const {
    if (!IsBlank(vehicleId)) {
        return vehicleId;
    }
    return _vehicleData ? _vehicleData->SelectedVehicleId.value_or("") : std::string();
}

// With separated upgrades the store is read on every call; otherwise the first read is cached. A
// global level written straight into the store after that read is not seen here, so raises have to
// go through UpgradeAddLevel, which updates both.
int32_t UpgradeController::GetUpgradeLevel(EAdsPlacementType type, const std::string& vehicleId) {
    int32_t level = 1;
    if (SeparatedUpgrades()) {
        level = _upgradeData ? _upgradeData->Get(type, ResolveVehicle(vehicleId)) : 1;
    } else {
        auto cached = _currentLevels.find(type);
        if (cached == _currentLevels.end()) {
            if (!_upgradeData) {
                return 1; // nothing to cache yet: the data comes at start-up
            }
            cached = _currentLevels.emplace(type, _upgradeData->Get(type)).first;
        }
        level = cached->second;
    }
    // Levels start at 1, so 50 upgrades end at level 51. A stored 70 reads as 51; the store and
    // the cache keep the 70, so a raised maximum takes effect at once.
    const int32_t cap = UpgradeMaxLevel() + 1;
    return std::min(level, cap);
}

// Bypasses the cache, which holds global levels only.
int32_t UpgradeController::GetVehicleUpgradeLevel(EAdsPlacementType type, const std::string& vehicleId) {
    const int32_t level = _upgradeData ? _upgradeData->Get(type, ResolveVehicle(vehicleId)) : 1;
    return std::min(level, UpgradeMaxLevel() + 1);
}

float UpgradeController::ConfiguredValue(EAdsPlacementType type, int32_t level) {
    UpgradesConfigurationV2* config = UpgradesConfig();
    // A configuration without any value table has said so in the log.
    return config ? config->GetUpgradeValue(type, level).value_or(0.0f) : 0.0f;
}

// Level 21 gives 20 - 0.5 x 20 = 10, and level 31 is the first to reach 5.
float UpgradeController::ZoomAt(int32_t level) {
    return std::max(20.0f - 0.5f * static_cast<float>(level - 1), 5.0f);
}

// Any negative level means the current one, and only then does vehicleId matter: with a level
// given, the result is the same for every vehicle.
float UpgradeController::GetUpgradeValue(EAdsPlacementType upgradeType, int32_t level, const std::string& vehicleId) {
    if (level < 0) {
        level = GetUpgradeLevel(upgradeType, vehicleId);
    }
    if (IsConfiguredValue(upgradeType)) {
        return ConfiguredValue(upgradeType, level);
    }
    // Fractions in the table are dropped, so 5.7 pays 5 points. IsUpgradeMaxLevel compares these
    // rounded values too.
    if (upgradeType == EAdsPlacementType::PointsRevenue) {
        return std::floor(ConfiguredValue(upgradeType, level));
    }
    if (upgradeType == EAdsPlacementType::Zoom) {
        return ZoomAt(level);
    }
    // Types with no rule of their own are worth their level, so level 4 gives 4.
    return static_cast<float>(level);
}

int32_t UpgradeController::GetUpgradePrice(EAdsPlacementType type) {
    // find is used so that asking for a price adds no entry. The mark counts only in this
    // overload; the one that takes a level returns the configured price regardless.
    const auto free = _isNextFree.find(type);
    if (free != _isNextFree.end() && free->second) {
        return 0;
    }
    return GetUpgradePrice(type, GetUpgradeLevel(type));
}

// The price at a level pays for the step up from it: level 1 reads the first entry, which buys
// level 2. No configuration or no price reads as 0.
int32_t UpgradeController::GetUpgradePrice(EAdsPlacementType type, int32_t level) {
    UpgradesConfigurationV2* config = UpgradesConfig();
    return config ? config->GetUpgradePrice(type, level).value_or(0) : 0;
}

// Price, balance and level are all read before anything changes, because the event reports the
// balance before the purchase and the level it leads to.
void UpgradeController::UpgradeAbility(EAdsPlacementType type, bool shouldFireAnalyticsEvent) {
    const int32_t price = GetUpgradePrice(type);
    const int64_t balance = PointsCountAll();
    // A balance equal to the price is enough. A free level passes with a balance of 0.
    if (balance < price) {
        return;
    }
    const int32_t level = GetUpgradeLevel(type);
    if (price > 0 && shouldFireAnalyticsEvent) {
        PKAnalytics::TrackUpgradeEvent(NameOf(type), level + 1, Level(), balance, price, true);
    }
    if (price > 0 && _dataManager) {
        _dataManager->Get<Game::Data::CurrencyData>().Spend(
            CurrencyType::UpgradePoints, price, AnalyticsPlacement(Placement::upgrade, std::nullopt, NameOf(type)));
    }
    // The event flag is left at its default of false, so a purchase is reported once at most. The
    // call also clears the free mark and raises the selected vehicle when upgrades are separated.
    UpgradeAddLevel(type, price, 1);
}

// Purchases and granted levels both end here. The event is sent only for a price below 1, since
// UpgradeAbility reports the paid ones itself.
void UpgradeController::UpgradeAddLevel(EAdsPlacementType type, int32_t upgradePrice, int32_t levelCount,
                                        const std::string& vehicleId, bool shouldFireAnalyticsEvent) {
    // Resolved once, so that the level is read from and written to the same vehicle.
    const std::string vehicle = ResolveVehicle(vehicleId);
    const int32_t level = GetUpgradeLevel(type, vehicle) + levelCount;
    // One mark is used up by one call, however many levels it adds, and also when the level cannot
    // be stored below.
    _isNextFree.erase(type);
    if (upgradePrice < 1 && shouldFireAnalyticsEvent) {
        PKAnalytics::TrackUpgradeEvent(NameOf(type), level, Level(), PointsCountAll(), upgradePrice, false);
    }
    // Leaves before the cache and the signal, so neither shows a level that was not stored.
    if (!_upgradeData) {
        kit::Log::Error("UpgradeController: no upgrade data to store " + NameOf(type) + " level " +
                        std::to_string(level) + " in");
        return;
    }
    if (SeparatedUpgrades()) {
        _upgradeData->Set(type, level, vehicle);
    }
    // The global level follows every vehicle's raise: the armory's global
    // views and older saves read it.
    _upgradeData->Set(type, level);
    // Keeps the cache in step with the global level just stored. With separated upgrades that is
    // the level of the vehicle raised last, not the highest one.
    _currentLevels[type] = level;
    // Fired after the writes, so a listener that asks for the level gets the new one.
    if (_signalBus) {
        _signalBus->Fire(Game::Core::UpgradeLvlChangedSignal(type, level));
    }
}

// A mark of false stays in the map and reads the same as no mark.
void UpgradeController::SetNextFree(EAdsPlacementType type, bool value) {
    _isNextFree[type] = value;
}

// Needs the configuration for the amount and the player data for the balance; without either it
// does nothing.
void UpgradeController::AddBigMoney() {
    if (!_started || !_dataManager) {
        return;
    }
    _dataManager->Get<Game::Data::CurrencyData>().Add(CurrencyType::UpgradePoints,
                                                      _config->Get<MetaGameConfiguration>().BigMoneyRewardAmount,
                                                      AnalyticsPlacement(Placement::upgrade));
}

bool UpgradeController::IsUpgradeMaxLevel(EAdsPlacementType type) {
    return IsUpgradeMaxLevel(type, GetUpgradeLevel(type));
}

// A type is maxed past the cap or when the next level brings nothing. With a maximum of 50, the
// first test stops level 51 but not level 50.
bool UpgradeController::IsUpgradeMaxLevel(EAdsPlacementType type, int32_t upgradeLevel) {
    if (upgradeLevel > UpgradeMaxLevel()) {
        return true;
    }
    // With values 100, 140, 180, 180 the type is maxed at level 3. Levels past the table read its
    // last entry, so they compare equal too. Any two equal neighbours end the upgrades there, as
    // do point values that round down to the same number.
    return engine::Mathf::Approximately(GetUpgradeValue(type, upgradeLevel + 1), GetUpgradeValue(type, upgradeLevel));
}

// The table's last entry as configured: points are not rounded down here, unlike in
// GetUpgradeValue.
float UpgradeController::GetMaxValue(EAdsPlacementType type) {
    UpgradesConfigurationV2* config = UpgradesConfig();
    return config ? config->GetMaxUpgradeValue(type).value_or(0.0f) : 0.0f;
}

// An index, not a level: a table of three values gives 2, though its last entry belongs to level
// 3.
int32_t UpgradeController::GetMaxLevel(EAdsPlacementType type) {
    UpgradesConfigurationV2* config = UpgradesConfig();
    return config ? config->GetMaxUpgradeLevel(type).value_or(0) : 0;
}

// Each type is weighed alone against the full balance, so true does not mean that several are
// affordable together.
bool UpgradeController::CanUpgrade() {
    return std::any_of(UpgradeTypes.begin(), UpgradeTypes.end(),
                       [this](EAdsPlacementType type) { return CanUpgrade(type, 1); });
}

bool UpgradeController::CanUpgrade(EAdsPlacementType type, int32_t numberOfLevels) {
    // A local copy, because the overload below subtracts from what it is given.
    int64_t points = PointsCountAll();
    return CanUpgrade(type, numberOfLevels, points);
}

bool UpgradeController::CanUpgrade(EAdsPlacementType type, int32_t numberOfLevels, int64_t& points) {
    const int32_t level = GetUpgradeLevel(type);
    // Tests the level the last step starts from: three levels from level 1 ask whether level 3 is
    // maxed. A refusal here leaves `points` untouched.
    if (IsUpgradeMaxLevel(type, level + numberOfLevels - 1)) {
        return false;
    }
    for (int32_t i = 0; i < numberOfLevels; ++i) {
        // From level 1 at prices 10 and 20, a budget of 35 goes to 25 and then 5. A budget of 25
        // goes to 15 and then -5, and the answer is false.
        points -= GetUpgradePrice(type, level + i);
        if (points < 0) {
            return false;
        }
    }
    return true;
}

// The calls share `points`, so each type finds what the earlier ones left: prices of 10 and 100
// need 110 together, and 109 fails.
bool UpgradeController::CanUpgrade(const std::map<EAdsPlacementType, int32_t>& levels) {
    int64_t points = PointsCountAll();
    for (const auto& [type, count] : levels) {
        if (count < 1) {
            continue;
        }
        if (!CanUpgrade(type, count, points)) {
            return false;
        }
    }
    return true;
}

// Strictly higher, and measured on capped levels: with a maximum of 50 nothing is ever higher than
// 51.
bool UpgradeController::HasUpgradeHigherThan(int32_t level) {
    return std::any_of(UpgradeTypes.begin(), UpgradeTypes.end(),
                       [this, level](EAdsPlacementType type) { return GetUpgradeLevel(type) > level; });
}

void UpgradeController::UpdateUpgradedGameValues() {
    kit::Log::Info("UpdateUpgradedGameValues");
    // Leaving out level and vehicle asks for the current level, which is the selected vehicle's
    // when upgrades are separated. The other values are read the same way.
    SpeedTorpedo = GetUpgradeValue(EAdsPlacementType::TorpedoSpeed);
    SpeedReload = GetUpgradeValue(EAdsPlacementType::TorpedoReload);
    // The runtime's (int) conversion: the value is whole already.
    _pointsCountShip = kit::Math::ToInt32(GetUpgradeValue(EAdsPlacementType::PointsRevenue));
    // Without a configuration the plane rewards keep the numbers they had.
    if (_started) {
        const MissionResultConfiguration& rewards = _config->Get<MissionResultConfiguration>();
        _pointsCountPlane = rewards.RewardForPlane;
        _pointsCountBonusPlane = rewards.RewardForBonusPlane;
    }
    GunReloadTime = GetUpgradeValue(EAdsPlacementType::GunReload);
    MaxedZoom = ZoomAt(GetUpgradeLevel(EAdsPlacementType::Zoom));
}

// Worked out on each call from the ship points of the last snapshot, so it is 0 until the first
// battle. A multiplier of 2.5 on 5 points is 12.5, which rounds to 12.
int32_t UpgradeController::PointsCountBoss() const {
    if (!_started) {
        return 0;
    }
    const float multiplier = _config->Get<CoreGameConfiguration>().BossPointsMultiplier;
    return kit::Math::RoundToInt(static_cast<double>(multiplier * static_cast<float>(PointsCountShip())));
}

int64_t UpgradeController::PointsCountAll() const {
    if (!_dataManager) {
        return 0;
    }
    try {
        return _dataManager->GetCurrencyAmount(CurrencyType::UpgradePoints);
    } catch (const std::exception&) {
        return 0; // no currency container: nothing to spend
    }
}

// Sent along with the upgrade events; 0 when there is no player data.
int32_t UpgradeController::Level() const {
    return _dataManager ? _dataManager->CurrentLevel() : 0;
}
