#pragma once

#include <cstdint>
#include <set>
#include <tuple>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/core/startup/IInitializableAfterAll.h"
#include "game/data/config/sections/difficulty/AdaptiveDifficultyConfiguration.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {
class DataManager;
class DifficultyDataContainer;
} // namespace Game::Data
namespace Game::Online {
class ITimeProvider;
}
namespace Pellan::PellanKeltaIntegration::Load {
class CoreGameplayDifficultyConfigurationDeserialized;
}
namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
}

namespace Game {

class CoreGameplayLevelStreakController;
class MissionManager;

// The player's difficulty rating for the mission being played. With the
// adaptive difficulty off for the mission's progression it is the player's
// level. With it on it is stored per progression (DifficultyDataContainer)
// and always read inside the band the configuration gives for the player's
// level: it rises after every configured number of clean wins in a row,
// falls with the continues a mission needed and when it was given up, and
// drains by whole decay periods of the trusted clock while the player stays
// away (the part of a period already passed is dropped at each step).
//
// Misconfiguration is logged and played safe: a decay period of 0 days
// decays nothing; a band whose minimum lies above its maximum leaves the
// stored rating as it is and reads it unclamped.
class AdaptiveDifficultyRatingHandler final : public Core::IInitializableAfterAll, public kit::IDisposable {
public:
    using Configuration = Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfigurationDeserialized;
    using AdaptiveData = Pellan::PellanKeltaIntegration::Load::AdaptiveDifficultyData;
    using Snapshot = Pellan::PellanKeltaIntegration::Load::DifficultyRatingIntervalDataSnapshot;

    AdaptiveDifficultyRatingHandler();
    ~AdaptiveDifficultyRatingHandler() override;
    AdaptiveDifficultyRatingHandler(const AdaptiveDifficultyRatingHandler&) = delete;
    AdaptiveDifficultyRatingHandler& operator=(const AdaptiveDifficultyRatingHandler&) = delete;

    void Inject(kit::DiContainer& container);
    // Takes the stored ratings and the configuration, then listens to the
    // missions' ends.
    void OnAllInitFinished() override;
    void Dispose() override;
    // For a test: the tables to read instead of the configuration's.
    void UseConfiguration(Configuration* configuration) { _configuration = configuration; }

    // The current mission's progression (Regular before any mission).
    Core::MissionProgressType ProgressType() const;
    // The current mission's player level (0 before any mission).
    uint32_t PlayerLevel() const;
    // The adaptive rules of ProgressType; switched off without a configuration.
    const AdaptiveData& AdaptiveDifficultyData() const;
    // The rules are on for ProgressType and the ratings are kept.
    bool ShouldUseAdaptiveDifficulty() const;
    // The band of PlayerLevel.
    Snapshot CurrentSnapshot() const;
    // What every battle scaling reads.
    uint32_t DifficultyRating();
    // The decay first, then the stored rating clamped into the band (the
    // clamped value is not stored).
    uint32_t GetDifficultyRating();

private:
    void CheckDecay();
    void CalculateNewDifficultyRating(bool missionSuccess);
    // Whether the band can hold a rating; a broken one is logged once per
    // progression, level and band.
    bool IsUsable(const Snapshot& band) const;

    kit::SignalBus* _signalBus = nullptr;
    MissionManager* _missionManager = nullptr;
    CoreGameplayLevelStreakController* _streaks = nullptr;
    const Online::ITimeProvider* _timeProvider = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Data::DifficultyDataContainer* _difficultyData = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _configManager = nullptr;
    Configuration* _configuration = nullptr;
    kit::Disposable _missionEndedHandle;
    mutable std::set<std::tuple<Core::MissionProgressType, uint32_t, uint32_t, uint32_t>> _brokenBandsReported;
    bool _zeroDecayPeriodReported = false;
};

} // namespace Game
