/*
 * Turns mission starts and won levels into two analytics steps per chapter, placed at 2n and 2n +
 * 1 for chapter index n. The project bus brings the mission starts, and a mission start past level
 * 0 also renews the subscription to the bus that carries the level ends. The chapter position is
 * read from ChapterHandler when a step is due, while the last started chapter is kept in
 * PlayerPrefs. Inject or Use has to come before OnAllInitFinished, which subscribes only if the
 * chapter system is active at that moment.
 */
#include "game/meta/progression/ChapterFunnelHandler.h"

#include <cstdio>

#include "engine/device/PlayerPrefs.h"
#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/player/DataManager.h"
#include "game/meta/progression/ChapterHandler.h"
#include "game/online/analytics/PKAnalytics.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

ChapterFunnelHandler::ChapterFunnelHandler() = default;
ChapterFunnelHandler::~ChapterFunnelHandler() = default;

void ChapterFunnelHandler::Inject(kit::DiContainer& container) {
    _signalBus = container.TryResolve<kit::SignalBus>();
    _chapters = container.TryResolve<ChapterHandler>();
    _dataManager = container.TryResolve<Data::DataManager>();
}

void ChapterFunnelHandler::OnAllInitFinished() {
    if (!_chapters || !_chapters->IsActive() || !_signalBus) {
        return;
    }
    _subscriptions.Add(_signalBus->Subscribe<MissionStartedSignal>([this] { OnMissionStarted(); }));
}

void ChapterFunnelHandler::Dispose() {
    _subscriptions.Dispose();
    // Every mission replaces the level subscription, so it is held apart from the composite and
    // has to be cleared on its own.
    _levelEnded = {};
}

std::string ChapterFunnelHandler::FormatDate(const kit::DateTime& t) {
    // A date with a four-digit year takes 19 characters and the terminator; snprintf cuts whatever
    // would run past the 32.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
}

std::string ChapterFunnelHandler::Now() const {
    const Online::ITimeProvider* clock = _clock;
    if (!clock) {
        if (!_deviceClock) {
            // The device clock is built on first need and then kept, hence the cast in a const
            // method. A clock given to UseClock wins and leaves this one unbuilt.
            const_cast<ChapterFunnelHandler*>(this)->_deviceClock = std::make_unique<Online::DeviceTimeProvider>();
        }
        clock = _deviceClock.get();
    }
    return FormatDate(clock->Now());
}

void ChapterFunnelHandler::OnMissionStarted() {
    // At level 0 the tutorial is still to be played, so the mission belongs to no chapter.
    if (!_dataManager || _dataManager->CurrentLevel() == 0) {
        return;
    }
    // The mission container's bus, found at each mission: one that is built
    // again for a later mission still reports its levels, and the earlier
    // subscription goes with its bus.
    kit::SignalBus* levels = _levelBus;
    if (!levels) {
        if (kit::DiContainer* mission = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Mission)) {
            levels = mission->TryResolve<kit::SignalBus>();
        }
    }
    // This has to stay ahead of the early return below: a chapter whose start was already reported
    // still needs its level ends heard.
    _levelEnded = levels ? levels->Subscribe<Core::LevelEndedSignal>(this, &ChapterFunnelHandler::OnLevelEnded)
                         : kit::Disposable();
    const auto chapter = static_cast<int32_t>(_chapters->CurrentChapterIndex());
    // Indices start at 0, so the default of -1 lets a device with nothing stored report its first
    // chapter. With 0 stored and the player now in chapter index 1, Chapter_2_start goes out at
    // position 2.
    if (engine::PlayerPrefs::GetInt(StartedChapterKey, -1) == chapter) {
        return;
    }
    engine::PlayerPrefs::SetInt(StartedChapterKey, chapter);
    const Sender& send = _send ? _send : Sender(&Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel);
    send(FunnelName, "Chapter_" + std::to_string(chapter + 1) + "_start", 2 * chapter,
         {{"datetime_start", Now()}});
}

void ChapterFunnelHandler::OnLevelEnded(const Core::LevelEndedSignal& signal) {
    if (!signal.Success || !signal.InGameData || !_chapters) {
        return;
    }
    const LevelRuntimeConfig& level = signal.InGameData->RuntimeConfig();
    // ChunkIndex counts from zero: in a mission of two chunks index 0 gives 1 against 2 and
    // returns, index 1 gives 2 and goes on.
    if (level.ChunkIndex + 1 != level.MissionChunkCount) {
        return;
    }
    // In a chapter of five missions only mission index 4 passes the next check. A length of 0
    // gives -1 there, which no index equals.
    const std::optional<ChapterData> chapter = _chapters->CurrentChapter();
    // The position moves only when the mission has ended, after this level.
    if (!chapter || static_cast<int64_t>(_chapters->CurrentMissionIndex()) != chapter->ChapterLength() - 1) {
        return;
    }
    const auto index = static_cast<int32_t>(_chapters->CurrentChapterIndex());
    const Sender& send = _send ? _send : Sender(&Pellan::PellanKeltaIntegration::PKAnalytics::TrackFunnel);
    send(FunnelName, "Chapter_" + std::to_string(index + 1) + "_end", 2 * index + 1,
         {{"datetime_complete", Now()}, {"num_levels", int32_t{chapter->ChapterLength()}}});
}

} // namespace Game::Meta
