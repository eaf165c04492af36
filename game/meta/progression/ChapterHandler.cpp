#include "game/meta/progression/ChapterHandler.h"

#include <algorithm>
#include <string>

#include "game/core/util/StandInLog.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

void ChapterHandler::Inject(kit::DiContainer& container) {
    _dataManager = container.TryResolve<Data::DataManager>();
}

std::optional<MissionData> ChapterHandler::CurrentMission() {
    NoticeStandIn();
    ConfigManager* config = ConfigManager::Instance();
    if (!_dataManager || !config || !config->InitFinished()) {
        kit::Log::Error("[Chapters] The current chapter mission was asked before the configuration and the "
                        "player data were there");
        return std::nullopt;
    }
    const ChapterSaveData& position = _dataManager->Get<Data::ProgressData>().ChapterSaveData;
    const auto& chapters = config->Get<ChapterConfiguration>().GetDeserialized().Chapters;
    if (position.ChapterIndex >= chapters.size()) {
        kit::Log::Error("[Chapters] Chapter " + std::to_string(position.ChapterIndex) +
                        " is past the configured chapters, and generated chapters do not exist yet");
        return std::nullopt;
    }
    const ChapterData& chapter = chapters[position.ChapterIndex];
    if (!chapter.IsValid()) {
        kit::Log::Error("[Chapters] Chapter " + std::to_string(position.ChapterIndex) + " (\"" + chapter.ChapterID +
                        "\") has no name or no missions");
        return std::nullopt;
    }
    // The remote configuration may have shortened the chapter since the
    // position was stored: its last mission then comes next.
    const size_t mission = std::min<size_t>(position.MissionIndex, chapter.Missions.size() - 1);
    return chapter.Missions[mission];
}

void ChapterHandler::NoticeStandIn() {
    Core::StandInLog::Once("ChapterHandler",
                           "[Chapters] ChapterHandler is a stand-in: it reads the current chapter mission but does not "
                           "advance the chapters yet");
}

} // namespace Game::Meta
