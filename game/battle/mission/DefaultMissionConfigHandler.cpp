/*
 * Chooses the next mission of the regular progression while the chapter configuration is inactive.
 * The player's level decides the kind: level 0 gets a tutorial, an active bonus flag gets a bonus
 * level, and anything else the regular level for that number. A bonus comes from a forced entry or
 * else from a pool gathered at initialization, with an older set of airplane designs as the last
 * resort. Draws are seeded with the player's level, so asking again with the same data gives the
 * same level. The configuration must have been delivered before a mission is asked for.
 */
#include "game/battle/mission/DefaultMissionConfigHandler.h"

#include <string>
#include <utility>

#include "game/battle/flow/level/LevelConfigContainer.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/MissionLevelReader.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/gameplay/CoreGameplayCameraConfiguration.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/levels/LevelConfigExtension.h"
#include "game/data/config/sections/levels/LevelsConfiguration.h"
#include "game/battle/flow/types/BonusLevelUtility.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/SeededRandom.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::BonusLevelUtility;
using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayCameraConfiguration;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using Pellan::PellanKeltaIntegration::Load::LevelConfigExtension;
using Pellan::PellanKeltaIntegration::Load::LevelsConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

namespace {

// The legacy pick's indices name the airplane bonus designs 0 to 7; others
// draw one of 0 to 6.
constexpr int32_t LegacyLastIndex = 7;
constexpr int32_t LegacyDrawEnd = 7;

// A new generator is made for each draw, so the result depends on the seed and the count alone,
// not on earlier draws. The count itself is never drawn.
int32_t SeededDraw(int32_t seed, int32_t count) { return kit::SeededRandom(seed).Next(0, count); }

} // namespace

DefaultMissionConfigHandler::DefaultMissionConfigHandler() { _allBonusLevels.reserve(256); }
DefaultMissionConfigHandler::~DefaultMissionConfigHandler() = default;

void DefaultMissionConfigHandler::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
}

void DefaultMissionConfigHandler::OnInitFinishedFor(ConfigManager& configManager) {
    _configManager = &configManager;
    _isActive = !configManager.Get<ChapterConfiguration>().IsActive;
    // Only pointers to the manager and to this section are kept, so both must outlive the handler.
    _bonusLevelsConfigurationDeserialized = &configManager.Get<BonusLevelsConfiguration>().GetDeserialized();
    LevelConfigContainer& levels = LevelConfigContainer::GetInstance();
    // The pool's order follows the enabled kinds and then their ids. A pick is an index into it,
    // so a change of order gives players other bonus levels.
    for (BonusLevelType kind : _bonusLevelsConfigurationDeserialized->EnabledTypes) {
        const std::vector<LevelIdentifier> ids = levels.GetIdsFor(BonusLevelUtility::ToLevelType(kind));
        _allBonusLevels.insert(_allBonusLevels.end(), ids.begin(), ids.end());
    }
}

bool DefaultMissionConfigHandler::CanHandle(Core::MissionProgressType progressType) {
    return _isActive && progressType == Core::MissionProgressType::Regular;
}

// Returns null, after an error in the log, when the data is not there or no level can be read, so
// the caller must check.
std::shared_ptr<MissionConfig> DefaultMissionConfigHandler::GetNextMissionConfig() {
    if (!_configManager || !_dataManager) {
        kit::Log::Error("DefaultMissionConfigHandler was asked for a mission before the configuration and the player "
                        "data were there");
        return nullptr;
    }
    const int32_t playerLevel = _dataManager->CurrentLevel();
    std::shared_ptr<LevelRuntimeConfig> record;
    // Tested before the bonus flag, so a bonus can't take the tutorial's place.
    if (playerLevel == 0) {
        const bool thirdPerson = _configManager->Get<CoreGameplayCameraConfiguration>().ThirdPersonCameraEnabled;
        record = MissionLevelReader::TutorialRecord(thirdPerson ? ThirdPersonTutorialDesign : TutorialDesign);
    } else if (_dataManager->Get<Data::LocalData>().BonusLevelActive()) {
        record = BonusRecord(playerLevel);
    } else {
        record = RegularRecord(playerLevel);
    }
    if (!record) {
        kit::Log::Error("No level could be read for player level " + std::to_string(playerLevel));
        return nullptr;
    }
    // The mission holds this one level, under the player's level as it is now.
    return std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, playerLevel,
                                           std::vector<std::shared_ptr<LevelRuntimeConfig>>{std::move(record)});
}

std::shared_ptr<LevelRuntimeConfig> DefaultMissionConfigHandler::RegularRecord(int32_t playerLevel) {
    const LevelsConfiguration& levels = _configManager->Get<LevelsConfiguration>();
    // The player's level is mapped to a design first; the hard state and the torpedo count below
    // are looked up by that design's id, not by the player's level.
    const LevelIdentifier identifier = LevelConfigExtension::GetLevelIdentifierForPlayerLevel(levels, playerLevel);
    std::shared_ptr<LevelRuntimeConfig> record = MissionLevelReader::Read(identifier);
    if (record) {
        // Level 12, for example, is stored with 13 as its second number.
        record->WithPlayerLevel(playerLevel, playerLevel + 1)
            .WithDamageState(true)
            .WithUseTorpedoCounter(true)
            .WithHardLevelState(LevelConfigExtension::IsHardLevel(levels, identifier.DesignId))
            .WithBaseTorpedoCount(LevelConfigExtension::GetTorpedoCountForLevel(levels, identifier.DesignId));
    }
    return record;
}

// Tries the sources in order. A forced level that can't be read goes straight to the legacy pick
// and skips the pool.
std::shared_ptr<LevelRuntimeConfig> DefaultMissionConfigHandler::BonusRecord(int32_t playerLevel) {
    // Redraws change this working copy only; the stored index is the mission
    // manager's to raise.
    int32_t index = _dataManager->Get<Data::LocalData>().BonusIndex();
    std::shared_ptr<LevelRuntimeConfig> record;

    const ForcedBonusLevelData* forced = nullptr;
    for (const ForcedBonusLevelData& entry : _bonusLevelsConfigurationDeserialized->ForcedLevels) {
        // Compared as 64-bit values, so the two level numbers meet without a narrowing conversion.
        // The first matching entry wins.
        if (static_cast<int64_t>(entry.Level) == playerLevel) {
            forced = &entry;
            break;
        }
    }
    if (forced) {
        if (forced->UseRandomLevel) {
            record = RandomPick(BonusLevelUtility::ToLevelType(forced->BonusLevelType), playerLevel, index);
        } else {
            record = MissionLevelReader::Read(forced->ForcedId);
        }
    } else {
        // Each failed read removes one entry, so the loop ends with a record or an empty pool. The
        // seed stays the same, but the count shrinks: with 10 entries the first draw is from 0 to
        // 9, the next from 0 to 8.
        while (!record && !_allBonusLevels.empty()) {
            const int32_t k = SeededDraw(playerLevel, static_cast<int32_t>(_allBonusLevels.size()));
            record = MissionLevelReader::Read(_allBonusLevels[static_cast<size_t>(k)]);
            if (!record) {
                // Logged before the erase, which shifts the later entries so that k would name
                // another level or lie past the end.
                kit::Log::Error(_allBonusLevels[static_cast<size_t>(k)].FileName() +
                                " cannot be read; it is no bonus level for the rest of the run");
                _allBonusLevels.erase(_allBonusLevels.begin() + k);
            }
        }
    }
    if (!record) {
        // If the random pick redrew the index, the legacy pick starts from the redrawn one.
        record = LegacyPick(index, playerLevel);
    }
    if (record) {
        ApplyBonusRules(*record, playerLevel);
    }
    return record;
}

std::shared_ptr<LevelRuntimeConfig> DefaultMissionConfigHandler::RandomPick(LevelType levelType, int32_t playerLevel,
                                                                           int32_t& index) {
    const std::vector<LevelIdentifier> ids = LevelConfigContainer::GetInstance().GetIdsFor(levelType);
    // Returns before the draw, since an empty list has no valid index.
    if (ids.empty()) {
        return nullptr;
    }
    const auto count = static_cast<int32_t>(ids.size());
    // With 5 designs, an index of 3 is used as it is, while 5 is replaced by a draw from 0 to 4.
    // The caller sees the new value, as the index is passed by reference.
    if (index < 0 || index >= count) {
        index = SeededDraw(playerLevel, count);
    }
    return MissionLevelReader::Read(ids[static_cast<size_t>(index)]);
}

std::shared_ptr<LevelRuntimeConfig> DefaultMissionConfigHandler::LegacyPick(int32_t index, int32_t playerLevel) {
    // Index 7 is still taken as given; 8 or a negative one is redrawn. The parameter is a copy, so
    // the caller's index stays as it was.
    if (index < 0 || index > LegacyLastIndex) {
        index = SeededDraw(playerLevel, LegacyDrawEnd);
    }
    return MissionLevelReader::Read(LevelIdentifier(index, LevelType::BonusAirplane));
}

void DefaultMissionConfigHandler::ApplyBonusRules(LevelRuntimeConfig& record, int32_t playerLevel) {
    // The rules follow the type of the record that was read, not the source that chose it, so a
    // legacy pick is treated like any other airplane level. The three hunts leave the record's
    // player level untouched.
    switch (BonusLevelUtility::ToBonusLevelType(record.LevelType())) {
    case BonusLevelType::TimeLimitedPlaneHunt:
        // The hunt spawns its own aircraft.
        record.LevelConfig.Units.clear();
        record.WithDamageState(false).WithUseTorpedoCounter(false).WithEndLevelCondition(false);
        break;
    case BonusLevelType::ParatrooperHunt:
        record.WithDamageState(true).WithUseTorpedoCounter(true).WithEndLevelCondition(false);
        break;
    case BonusLevelType::CargoShipHunt:
        // The count is a constant here, where a regular level takes it from the levels
        // configuration.
        record.WithDamageState(false)
            .WithUseTorpedoCounter(true)
            .WithEndLevelCondition(false)
            .WithBaseTorpedoCount(CargoHuntTorpedoCount);
        break;
    default:
        // Only this kind counts as a mission of the level order.
        record.WithPlayerLevel(playerLevel, playerLevel + 1).WithDamageState(false).WithUseTorpedoCounter(false);
        break;
    }
}

} // namespace Game
