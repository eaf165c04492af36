/*
 * Fills the records of the win and lose screens from the run's configuration, the player's data
 * and the mission's own counts. GetWinProperties reports what the mission achieved beside the
 * price of each kind of deed, while GetLoseProperties adds up a total that was not earned and
 * derives gold and rank points from it. Both begin with Config(), which throws when there is no
 * configuration; the other collaborators may be null and have fallbacks. The factory keeps plain
 * pointers it does not own, so those objects must outlive its use.
 */
#include "game/battle/hud/results/ResultPropertiesFactory.h"

#include <stdexcept>
#include <utility>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionRewardValues.h"
#include "game/battle/hud/types/LoseScreenProperties.h"
#include "game/battle/hud/types/WinScreenProperties.h"
#include "game/battle/player/types/IUpgradePointsProvider.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/util/math/CoreUtils.h"
#include "game/core/util/math/MathUtils.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/RaidEventConfiguration.h"
#include "game/data/config/sections/gameplay/MissionResultConfiguration.h"
#include "game/data/config/sections/gameplay/MissionRewardSections.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/IRankManager.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/config/sections/events/RaidConfigDeserialized.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/Math.h"

namespace Game::Core::UI {

using Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionResultConfiguration;
using Pellan::PellanKeltaIntegration::Load::MissionRewardSections;
using Pellan::PellanKeltaIntegration::Load::RaidEventConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// A float product of points taken to an integer: in single precision and
// truncated toward zero, as every reward of the result screens is.
int32_t Truncated(float multiplier, int32_t points) {
    // The product is formed in float and widened afterwards: 1.8f × 582 is about 1047.6 and is cut
    // to 1047. Widening an operand first could change the result when the product lies very close
    // to a whole number.
    return kit::Math::ToInt32(static_cast<double>(multiplier * static_cast<float>(points)));
}

} // namespace

// Leaves the units and the configuration null. Until Use or Inject sets them, a lose record counts
// no enemies left and Config() falls back on ConfigManager::Instance().
ResultPropertiesFactory::ResultPropertiesFactory(Data::DataManager* dataManager,
                                                 const Player::IUpgradePointsProvider* upgradeController,
                                                 Data::IRankManager* rankManager)
    : _dataManager(dataManager), _upgradeController(upgradeController), _rankManager(rankManager) {}

// Assigns all five pointers, replacing whatever the constructor or Use gave before. The methods
// below check each of them for null before using it.
void ResultPropertiesFactory::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
    _upgradeController = container.TryResolve<Player::IUpgradePointsProvider>();
    _rankManager = container.TryResolve<Data::IRankManager>();
    _unitsContainer = container.TryResolve<Units::IUnitsContainer>();
    _config = container.TryResolve<ConfigManager>();
}

// A configuration given to the factory wins over the global instance. The instance is looked up on
// each call and not stored, so a manager that replaces it later is picked up.
ConfigManager& ResultPropertiesFactory::Config() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        throw std::logic_error("Trying to get MissionResultConfiguration before config init. This might lead to bugs");
    }
    return *config;
}

int64_t ResultPropertiesFactory::Balance(Data::CurrencyType currency) const {
    // A run without the player's balances (a test's mission) shows none.
    const Data::CurrencyData* balances = _dataManager ? _dataManager->Find<Data::CurrencyData>() : nullptr;
    // Null here covers both a factory without a DataManager and a DataManager that holds no
    // CurrencyData.
    return balances ? balances->GetAmount(currency) : 0;
}

float ResultPropertiesFactory::PortsMultiplier() const {
    // As the mission flow reckons the rank points it adds.
    const Data::PortData* ports = _dataManager ? _dataManager->Find<Data::PortData>() : nullptr;
    // The factor is the bonus itself as a share of the points, not something applied on top of
    // them: 0.05 on 64 points gives a bonus of 3.
    return ports ? ports->GetPortsMultiplier() : 1.0f;
}

std::shared_ptr<WinScreenProperties>
ResultPropertiesFactory::GetWinProperties(std::shared_ptr<MissionResultData> missionResult) {
    ConfigManager& config = Config();
    const MissionResultConfiguration& results = config.Get<MissionResultConfiguration>();
    const MetaGameConfiguration& meta = config.Get<MetaGameConfiguration>();
    const MissionRewardValues values = MissionRewardSections::Of(results, meta);
    auto properties = std::make_shared<WinScreenProperties>();
    properties->MissionResultData = missionResult;
    // A null result still gives a record, with its other fields at their defaults, so the caller
    // does not get a null pointer back.
    if (!missionResult) {
        return properties;
    }
    const MissionResultData& result = *missionResult;
    // Borrowed from the result, which `missionResult` keeps alive. It may be null, and the mission
    // then counts as neither a bonus mission nor a raid.
    const ::Game::MissionConfig* mission = result.MissionConfig.get();

    properties->Level = result.PlayerLevel();
    properties->PointsAllCount = Balance(Data::CurrencyType::UpgradePoints);
    properties->PointsLevelCount = result.GetUpgradePoints(values);
    // Has to be set before MissionRankPoints further down, which subtracts it.
    properties->PortsRankPoints = result.GetRankPointsBonus(PortsMultiplier(), values);

    properties->TorpedoLeft = result.TorpedoesLeft();
    properties->ShipDestroyed = result.ShipsDestroyed;
    properties->BossDestroyed = result.BossDestroyed;
    properties->PlanesDestroyed = result.PlanesDestroyed;
    properties->PerfectHitCount = result.PerfectHitCount;

    const Player::IUpgradePointsProvider* upgrades = _upgradeController;
    properties->ShipHitPoint = upgrades ? upgrades->PointsCountShip() : 0;
    properties->BossHitPoint = upgrades ? upgrades->PointsCountBoss() : 0;
    const bool bonus = mission && mission->IsBonus();
    // Without a provider a plane is worth 0; otherwise the mission decides between the bonus plane
    // price and the regular one, and a missing mission takes the regular one.
    properties->PlaneHitPoint = !upgrades ? 0 : bonus ? upgrades->PointsCountBonusPlane() : upgrades->PointsCountPlane();
    properties->PerfectHitPoints = results.RewardForPrecisionHit;
    properties->TorpedoLeftPoint = meta.TorpedoBonus;

    properties->GoldLevelCount = result.GetGoldHammerReward(values);
    properties->TotalGoldCurrency = Balance(Data::CurrencyType::GoldHammers);

    // The mission flow has added the mission's rank points to Xp, and LastXp
    // is what the rank view showed last: the difference is this mission's
    // (with any gain not shown yet), held to 32 bits as the screen reads it.
    const Data::ProgressData* progress = _dataManager ? _dataManager->Find<Data::ProgressData>() : nullptr;
    const int64_t gained = progress ? progress->Xp - progress->LastXp : 0;
    // The port bonus has its own field, so it is taken out of the gain here: a gain of 702 with a
    // port bonus of 20 leaves 682.
    properties->MissionRankPoints = static_cast<int32_t>(gained - properties->PortsRankPoints);

    properties->PeopleKilled = result.PeopleKilled;
    properties->ParatrooperPlaneDestroyed = result.ParatrooperPlaneDestroyed;
    properties->CargoDestroyed = result.CargoDestroyed;
    properties->PeoplePointReward = results.RewardForParatrooper;
    properties->ParatrooperPlanePointReward = results.RewardForParatrooperPlane;
    properties->CargoPointReward = results.RewardForCargo;

    // Comes last because UpdateScores replaces point values set above. Filling those fields after
    // this block would put the regular prices back on a raid's screen.
    if (mission && mission->MissionProgressType == MissionProgressType::RaidEvent) {
        config.Get<RaidEventConfiguration>().GetDeserialized().UpdateScores(*properties);
    }
    return properties;
}

std::shared_ptr<LoseScreenProperties> ResultPropertiesFactory::GetLoseProperties(const LevelInGameData& inGameData,
                                                                                 LoseType loseType) {
    return GetLoseProperties(_unitsContainer, inGameData, loseType);
}

std::shared_ptr<LoseScreenProperties>
ResultPropertiesFactory::GetLoseProperties(const Units::IUnitsContainer* unitsContainer,
                                           const LevelInGameData& inGameData, LoseType loseType) {
    ConfigManager& config = Config();
    const MissionResultConfiguration& results = config.Get<MissionResultConfiguration>();
    const MetaGameConfiguration& meta = config.Get<MetaGameConfiguration>();
    const MissionRewardValues values = MissionRewardSections::Of(results, meta);

    // Without a units container no enemy counts as left, and the total rests on the deeds already
    // done and the torpedoes.
    const int32_t shipsLeft = unitsContainer ? unitsContainer->TotalEnemyShips() : 0;
    const int32_t planesLeft = unitsContainer ? unitsContainer->TotalEnemyPlanes() : 0;
    const Player::IUpgradePointsProvider* upgrades = _upgradeController;
    // Held in 64 bits so that the products below are computed in 64 bits too; 32-bit products
    // could overflow before the sum is saturated.
    const int64_t shipPoints = upgrades ? upgrades->PointsCountShip() : 0;
    const int64_t planePoints = upgrades ? upgrades->PointsCountPlane() : 0;

    ::Game::MissionConfig& mission = inGameData.MissionChunkData().MissionConfig();
    // `shipsLeft` counts twice, as a precision hit and as a sinking. Deeds come from the lost
    // level alone, while the loop below takes torpedoes from all levels of the mission. With one
    // ship left at 10 + 7 and three paying torpedoes at 20, the total is 17 + 60 = 77.
    int64_t points = static_cast<int64_t>(results.RewardForPrecisionHit) * (shipsLeft + inGameData.PerfectHitCount) +
                     planePoints * (planesLeft + inGameData.PlanesDestroyed) +
                     shipPoints * (shipsLeft + inGameData.ShipDestroyed());
    for (const std::shared_ptr<LevelInGameData>& level : mission.InGameDatas()) {
        points += level->GetUpgradePointsForTorpedoesLeft(values);
    }
    // Clamped before gold and rank points are worked out, so both follow from the same number the
    // record shows.
    const int32_t possibleUpgradePoints = MathUtils::SaturateToInt32(points);
    // The cut to an integer comes before the rounding up to tens: 1.8 × 77 = 138.6 becomes 138 and
    // then 140, whereas 60.6 becomes 60 and stays there instead of reaching 70.
    const int32_t possibleGold =
        CoreUtils::RoundUp(Truncated(results.RewardGoldMultiplier, possibleUpgradePoints));
    const int32_t portBonus = Truncated(PortsMultiplier(), possibleUpgradePoints);
    // With a rank manager its own formula decides. The fallback adds in 64 bits, because the
    // points may already sit at the 32-bit limit and the sum is saturated afterwards.
    const int32_t possibleRankPoints =
        _rankManager ? _rankManager->GetRankPointsEarn(possibleUpgradePoints, portBonus)
                     : MathUtils::SaturateToInt32(static_cast<int64_t>(possibleUpgradePoints) + portBonus +
                                                  meta.XpLevelComplete);

    // The in-game data belongs to its mission; a mission held by its owner
    // hands itself out, one built on the stack (tests) hands out nothing.
    return std::make_shared<LoseScreenProperties>(loseType, mission.weak_from_this().lock(), shipsLeft, planesLeft,
                                                  possibleUpgradePoints, possibleGold, possibleRankPoints);
}

} // namespace Game::Core::UI
