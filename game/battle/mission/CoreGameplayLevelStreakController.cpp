/*
 * Turns the level's signals into changes of the stored counters. A start clears the restart and
 * continue counts, a resume or a restart raises its own, and a level's end is sorted by result,
 * progression and remaining chunks before it touches a streak. Regular counters pass through one
 * read and one write helper, so the handling of absent local data sits in a single place. Raid
 * losses go to the raid's data instead. Subscriptions are made only once initialization has
 * finished, after the data pointers are looked up.
 */
#include "game/battle/mission/CoreGameplayLevelStreakController.h"

#include <limits>
#include <string>

#include "game/battle/flow/types/LevelInGameData.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/RaidEventData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

using Core::MissionProgressType;

CoreGameplayLevelStreakController::CoreGameplayLevelStreakController() = default;
CoreGameplayLevelStreakController::~CoreGameplayLevelStreakController() = default;

void CoreGameplayLevelStreakController::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    // The bus is required, while the player's data may be absent: the pointers then stay null, and
    // each access checks them.
    _dataManager = container.TryResolve<Data::DataManager>();
}

void CoreGameplayLevelStreakController::OnAllInitFinished() {
    if (_dataManager) {
        _localData = _dataManager->Find<Data::LocalData>();
        _raidEventData = _dataManager->Find<Data::RaidEventData>();
    }
    // Clearing first means a second call replaces the handlers. Otherwise one restart would be
    // counted twice.
    _subscriptions.Clear();
    _subscriptions.Add(_signalBus->Subscribe<LevelStartedSignal>([this] {
        SetEgpCount(0);
        SetRestartCount(0);
    }));
    _subscriptions.Add(_signalBus->Subscribe<LevelResumeSignal>([this] { Raise(EgpCountKey); }));
    _subscriptions.Add(_signalBus->Subscribe<Core::LevelEndedSignal>(
        [this](const Core::LevelEndedSignal& signal) { OnLevelEnded(signal); }));
    _subscriptions.Add(_signalBus->Subscribe<MissionRestartSignal>([this] { Raise(RestartCountKey); }));
}

// The handlers capture this object, so they must not outlive it.
void CoreGameplayLevelStreakController::Dispose() {
    _subscriptions.Clear();
}

int32_t CoreGameplayLevelStreakController::RestartCount() const {
    return Read(RestartCountKey);
}
void CoreGameplayLevelStreakController::SetRestartCount(int32_t value) {
    Write(RestartCountKey, value);
}
int32_t CoreGameplayLevelStreakController::EgpCount() const {
    return Read(EgpCountKey);
}
void CoreGameplayLevelStreakController::SetEgpCount(int32_t value) {
    Write(EgpCountKey, value);
}
int32_t CoreGameplayLevelStreakController::RegularLosingStreak() const {
    return Read(LosingStreakKey);
}
void CoreGameplayLevelStreakController::SetRegularLosingStreak(int32_t value) {
    Write(LosingStreakKey, value);
}
int32_t CoreGameplayLevelStreakController::RegularWinStreak() const {
    return Read(WinStreakKey);
}
void CoreGameplayLevelStreakController::SetRegularWinStreak(int32_t value) {
    Write(WinStreakKey, value);
}

// Only RaidEvent is singled out, so every other progression, the 4X map included, shares the
// regular streak.
int32_t CoreGameplayLevelStreakController::GetLosingStreak(MissionProgressType progressType) const {
    if (progressType != MissionProgressType::RaidEvent) {
        return RegularLosingStreak();
    }
    if (!_raidEventData) {
        ReportMissing(_missingRaidReported, "RaidEventData");
        return 0;
    }
    return _raidEventData->LosingStreak();
}

void CoreGameplayLevelStreakController::AddLosingStreak(MissionProgressType progressType) {
    if (progressType == MissionProgressType::RaidEvent) {
        if (_raidEventData) {
            _raidEventData->AddLosingStreak();
        } else {
            ReportMissing(_missingRaidReported, "RaidEventData");
        }
        return;
    }
    // The win streak drops on any regular loss, whatever the losing streak was: losing 2 and
    // winning 5 become 3 and 0.
    SetRegularWinStreak(0);
    Raise(LosingStreakKey);
}

void CoreGameplayLevelStreakController::OnLevelFailed(MissionProgressType progressType) {
    AddLosingStreak(progressType);
}

void CoreGameplayLevelStreakController::OnMissionSuccess(MissionProgressType progressType) {
    if (progressType == MissionProgressType::RaidEvent) {
        return;
    }
    SetRegularLosingStreak(0);
    Raise(WinStreakKey);
}

// A lost level counts at once, whichever chunk it was. A won one counts only if no chunk follows,
// so of three chunks won in a row just the third raises the win streak. The mission must still
// stand on the chunk that ended: moved on earlier, the second win of three would already look like
// the last.
void CoreGameplayLevelStreakController::OnLevelEnded(const Core::LevelEndedSignal& signal) {
    if (!signal.InGameData) {
        kit::Log::Warning("CoreGameplayLevelStreakController: a level ended without its in-game data; no streak moves");
        return;
    }
    const MissionConfig& mission = signal.InGameData->MissionConfig();
    if (!signal.Success) {
        OnLevelFailed(mission.MissionProgressType);
    } else if (!mission.HasNextChunk()) {
        OnMissionSuccess(mission.MissionProgressType);
    }
}

int32_t CoreGameplayLevelStreakController::Read(const char* key) const {
    if (!_localData) {
        ReportMissing(_missingLocalReported, "LocalData");
        return 0;
    }
    // A key that was never written reads as 0, so a new player needs no setup.
    return _localData->GetIntDirect(key, 0);
}

void CoreGameplayLevelStreakController::Write(const char* key, int32_t value) {
    if (!_localData) {
        ReportMissing(_missingLocalReported, "LocalData");
        return;
    }
    _localData->SetIntDirect(key, value);
}

// A streak stays at the int maximum rather than wrapping to a negative one.
void CoreGameplayLevelStreakController::Raise(const char* key) {
    // The limit is tested before adding, because overflow of a signed integer is undefined in C++.
    const int32_t value = Read(key);
    Write(key, value < std::numeric_limits<int32_t>::max() ? value + 1 : value);
}

// The caller passes the flag that belongs to the kind of data, so absent local data and absent
// raid data are logged once each. The flags are mutable because const readers set them too.
void CoreGameplayLevelStreakController::ReportMissing(bool& reported, const char* what) {
    if (!reported) {
        reported = true;
        kit::Log::Error(std::string("CoreGameplayLevelStreakController: the player's data has no ") + what +
                        "; its streaks read 0 and are not kept");
    }
}

} // namespace Game
