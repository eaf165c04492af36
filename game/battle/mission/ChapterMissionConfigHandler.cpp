/*
 * Builds the next regular mission from the player's level and the current chapter mission. The
 * config callback decides whether this handler answers at all, and Inject or Use supplies the
 * player data and the chapters. GetNextMissionConfig then reads one level record per chapter
 * chunk, puts the chunk's settings on it and numbers the records. A null result means that no
 * mission can be made, while a config without records is a valid answer.
 */
#include "game/battle/mission/ChapterMissionConfigHandler.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/mission/MissionLevelReader.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/types/IChapterHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

ChapterMissionConfigHandler::ChapterMissionConfigHandler() = default;
ChapterMissionConfigHandler::~ChapterMissionConfigHandler() = default;

void ChapterMissionConfigHandler::Inject(kit::DiContainer& container) {
    // Either may be absent and stays null then; GetNextMissionConfig checks both before use.
    _dataManager = container.TryResolve<Data::DataManager>();
    _chapterHandler = container.TryResolve<Meta::IChapterHandler>();
}

void ChapterMissionConfigHandler::OnInitFinishedFor(ConfigManager& configManager) {
    // The flag is copied, so a later change in the configuration counts only when this is called
    // again.
    _isActive = configManager.Get<ChapterConfiguration>().IsActive;
}

bool ChapterMissionConfigHandler::CanHandle(Core::MissionProgressType progressType) {
    return _isActive && progressType == Core::MissionProgressType::Regular;
}

std::shared_ptr<MissionConfig> ChapterMissionConfigHandler::GetNextMissionConfig() {
    if (!_dataManager) {
        kit::Log::Error("ChapterMissionConfigHandler was asked for a mission without the player data");
        return nullptr;
    }
    const int32_t playerLevel = _dataManager->CurrentLevel();
    std::vector<std::shared_ptr<LevelRuntimeConfig>> records;
    if (playerLevel == 0) {
        if (std::shared_ptr<LevelRuntimeConfig> tutorial = MissionLevelReader::TutorialRecord(TutorialDesignId)) {
            // If the tutorial cannot be had, the result is still a mission, only one without
            // records.
            records.push_back(std::move(tutorial));
        }
        return std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, 0, std::move(records));
    }
    // A missing chapter handler is treated like a handler that has no current mission.
    const std::optional<Meta::MissionData> mission =
        _chapterHandler ? _chapterHandler->CurrentMission() : std::optional<Meta::MissionData>();
    if (!mission) {
        kit::Log::Error("There is no current chapter mission for player level " + std::to_string(playerLevel));
        return nullptr;
    }
    for (const Meta::ChunkData& chunk : mission->MissionChunks) {
        std::shared_ptr<LevelRuntimeConfig> record = MissionLevelReader::Read(chunk.LevelIdentifier);
        if (!record) {
            // Only a damaged file reads as nothing (a missing one is replaced):
            // the mission is played without that chunk rather than not at all.
            kit::Log::Error("The chapter mission's chunk " + chunk.LevelIdentifier.FileName() +
                            " cannot be read and is left out");
            continue;
        }
        // The mission number is one above the player level: level 12 plays mission 13.
        record->WithPlayerLevel(playerLevel, playerLevel + 1)
            .WithDamageState(true)
            .WithUseTorpedoCounter(true)
            .WithHardLevelState(chunk.IsHardLevel)
            .WithBaseTorpedoCount(chunk.InitialMainAmmoCount);
        records.push_back(std::move(record));
    }
    // Numbering waits until the unreadable chunks are out, so indices have no holes. Of three
    // chunks with the second one damaged, the others become 0 and 1 of 2.
    const auto chunkCount = static_cast<int32_t>(records.size());
    for (int32_t c = 0; c < chunkCount; ++c) {
        records[static_cast<size_t>(c)]->WithChunkInfo(c, chunkCount);
    }
    // Chunks were listed but none could be read, which is a failure. A chapter mission that lists
    // no chunks passes on and gives an empty config.
    if (records.empty() && !mission->MissionChunks.empty()) {
        return nullptr;
    }
    return std::make_shared<MissionConfig>(Core::MissionProgressType::Regular, playerLevel, std::move(records));
}

} // namespace Game
