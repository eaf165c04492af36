/*
 * Keeps the player's chapter position in step with the missions they win. OnInitFinishedFor takes
 * the loaded data, derives a position where one is due and subscribes to mission ends;
 * OnMissionEnded then steps to the next mission or, past the last one, to the next chapter, with a
 * signal on either side of that change. Configuration and progress are looked up afresh on each
 * call and not cached, and without player data both indices read 0.
 */
#include "game/meta/progression/ChapterHandler.h"

#include <algorithm>
#include <string>

#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/ChapterConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/meta/progression/ChapterUtilities.h"
#include "game/meta/progression/types/ChapterSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::ChapterConfiguration;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

ChapterHandler::ChapterHandler() = default;
ChapterHandler::~ChapterHandler() = default;

void ChapterHandler::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _config = container.TryResolve<ConfigManager>();
}

// Null until the config manager has finished its init, so callers have to check. A manager that
// was handed in takes precedence over the global instance.
ChapterConfiguration* ChapterHandler::Configuration() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config || !config->InitFinished()) {
        return nullptr;
    }
    return &config->Get<ChapterConfiguration>();
}

Data::ProgressData* ChapterHandler::Progress() const {
    return _dataManager ? &_dataManager->Get<Data::ProgressData>() : nullptr;
}

bool ChapterHandler::IsActive() const {
    // A configuration that is not ready yet counts as chapters being off.
    const ChapterConfiguration* chapters = Configuration();
    return chapters && chapters->IsActive;
}

void ChapterHandler::OnInitFinishedFor(Data::DataManager& dataManager) {
    // Set before anything else because Progress, and through it both indices, read from this
    // manager; it replaces the one Inject found.
    _dataManager = &dataManager;
    ChapterConfiguration* chapters = Configuration();
    if (!chapters || !chapters->IsActive) {
        return;
    }
    Data::ProgressData& progress = dataManager.Get<Data::ProgressData>();
    // A player who played before the chapters were switched on keeps the
    // place their level stands for.
    if (progress.Level() > 1 && progress.ChapterSaveData == ChapterSaveData{}) {
        // Level 1 stands for the first mission, so after a first chapter of five missions level 6
        // gives {1, 0}. This comes before the subscription so that the first win counts on from
        // the derived place.
        progress.SetChapterSaveData(ChapterUtilities::ReturnChapterSaveDataForLevel(*chapters, progress.Level()));
    }
    if (_signalBus) {
        _subscriptions.Add(_signalBus->Subscribe<MissionEndedSignal>(this, &ChapterHandler::OnMissionEnded));
    }
}

void ChapterHandler::Dispose() { _subscriptions.Dispose(); }

uint32_t ChapterHandler::CurrentChapterIndex() const {
    const Data::ProgressData* progress = Progress();
    return progress ? progress->ChapterSaveData.ChapterIndex : 0;
}

uint32_t ChapterHandler::CurrentMissionIndex() const {
    const Data::ProgressData* progress = Progress();
    return progress ? progress->ChapterSaveData.MissionIndex : 0;
}

std::optional<ChapterData> ChapterHandler::TryGetChapter(int64_t index) const {
    return ChapterUtilities::TryGetChapter(Configuration(), index);
}

std::optional<ChapterData> ChapterHandler::CurrentChapter() const { return TryGetChapter(CurrentChapterIndex()); }

std::optional<MissionData> ChapterHandler::CurrentMission() {
    const std::optional<ChapterData> chapter = CurrentChapter();
    if (!chapter || !chapter->IsValid()) {
        return std::nullopt;
    }
    // An index of 7 in a chapter of two missions gives 1. The list must hold at least one mission
    // here, since size() - 1 would wrap round on an empty one.
    const size_t mission = std::min<size_t>(CurrentMissionIndex(), chapter->Missions.size() - 1);
    return chapter->Missions[mission];
}

void ChapterHandler::OnMissionEnded(const MissionEndedSignal& signal) {
    Data::ProgressData* progress = Progress();
    const MissionResultData* result = signal.MissionResult.get();
    // Only a won mission of the regular progression gets past this. A loss, a raid, a fleet battle
    // or a result without its mission config leaves the position alone.
    if (!progress || !result || !result->MissionSuccess || !result->MissionConfig ||
        result->MissionConfig->MissionProgressType != Core::MissionProgressType::Regular) {
        return;
    }
    // The level was raised before this signal: level 1 means the tutorial
    // was just won, which plays before the first chapter.
    if (progress->Level() == 1) {
        return;
    }
    const std::optional<ChapterData> chapter = CurrentChapter();
    if (!chapter) {
        // Moving on blind could skip a whole chapter once the list is back.
        kit::Log::Error("[Chapters] Chapter " + std::to_string(CurrentChapterIndex()) +
                        " cannot be fetched: the won mission leaves the chapter position where it is");
        return;
    }
    // Widened to 64 bits so that adding one to the largest index cannot wrap to 0. In a chapter of
    // five missions index 3 gives 4 and stays in the chapter, while index 4 gives 5 and falls
    // through to the chapter change.
    const uint64_t next = static_cast<uint64_t>(progress->ChapterSaveData.MissionIndex) + 1;
    if (next < static_cast<uint64_t>(chapter->ChapterLength())) {
        progress->SetChapterMissionIndex(static_cast<uint32_t>(next));
        return;
    }
    // Fired before the position moves, so listeners that ask for the current chapter still get the
    // one that ended.
    if (chapter->IsValid() && _signalBus) {
        _signalBus->TryFire(ChapterEndedSignal{*chapter});
    }
    progress->ProceedToNextChapter();
    if (_signalBus) {
        // The chapter is read again after the move, so this is the new one. If it cannot be
        // fetched, the signal still goes out with a default ChapterData, which listeners have to
        // expect.
        _signalBus->TryFire(NewChapterLoadedSignal{CurrentChapter().value_or(ChapterData{})});
    }
}

} // namespace Game::Meta
