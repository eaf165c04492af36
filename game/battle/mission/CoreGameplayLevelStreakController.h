#pragma once

#include <cstdint>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
struct LevelEndedSignal;
}
namespace Game::Data {
class DataManager;
class LocalData;
class RaidEventData;
} // namespace Game::Data

namespace Game {

// How the player is doing, in four counters that outlive the game's runs:
// restarts and continues since the current level started, and the losing
// and winning streaks of every progression but the raid, which keeps its
// own losing streak in its data. The adaptive difficulty, the loss screen's
// continue offers and the skip-level button read them.
//
// The counters live straight in the key-value database (LocalData): every
// read and write goes there, nothing is kept here. Without the player's
// data (a bare test container) they read 0 and writes are dropped, after
// one logged error.
//
// Handlers of LevelStartedSignal that run after this one read a restart
// count of 0: a restart is followed by a new level start.
class CoreGameplayLevelStreakController final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    static constexpr const char* RestartCountKey = "levelRestartCount";
    static constexpr const char* EgpCountKey = "levelEgpCount";
    static constexpr const char* LosingStreakKey = "levelLosingStreak";
    static constexpr const char* WinStreakKey = "levelWinStreak";

    CoreGameplayLevelStreakController();
    ~CoreGameplayLevelStreakController() override;
    CoreGameplayLevelStreakController(const CoreGameplayLevelStreakController&) = delete;
    CoreGameplayLevelStreakController& operator=(const CoreGameplayLevelStreakController&) = delete;

    void Inject(kit::DiContainer& container);
    // Takes the player's local and raid data, then listens to the level's
    // start, resume and end and to restarts, in that order.
    void OnAllInitFinished() override;
    void Dispose() override;

    // Restarts since the last level start.
    int32_t RestartCount() const;
    void SetRestartCount(int32_t value);
    // Continues after a loss since the last level start.
    int32_t EgpCount() const;
    void SetEgpCount(int32_t value);
    // Lost levels in a row, outside the raid.
    int32_t RegularLosingStreak() const;
    void SetRegularLosingStreak(int32_t value);
    // Won missions in a row, outside the raid.
    int32_t RegularWinStreak() const;
    void SetRegularWinStreak(int32_t value);

    // The raid's own streak for the raid, the regular one otherwise.
    int32_t GetLosingStreak(Core::MissionProgressType progressType) const;
    // A raid loss goes to the raid's data; any other ends the win streak
    // and lengthens the losing one.
    void AddLosingStreak(Core::MissionProgressType progressType);
    void OnLevelFailed(Core::MissionProgressType progressType);
    // Outside the raid: ends the losing streak and lengthens the win streak.
    void OnMissionSuccess(Core::MissionProgressType progressType);

private:
    int32_t Read(const char* key) const;
    void Write(const char* key, int32_t value);
    void Raise(const char* key);
    void OnLevelEnded(const Core::LevelEndedSignal& signal);
    static void ReportMissing(bool& reported, const char* what);

    kit::SignalBus* _signalBus = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Data::LocalData* _localData = nullptr;
    Data::RaidEventData* _raidEventData = nullptr;
    kit::CompositeDisposable _subscriptions;
    mutable bool _missingLocalReported = false;
    mutable bool _missingRaidReported = false;
};

} // namespace Game
