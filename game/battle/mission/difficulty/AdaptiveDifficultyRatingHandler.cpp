/*
 * Keeps a stored difficulty rating per mission progression and moves it with the player's results
 * and absences. A mission end drives the changes: the handler first reads the rating, which
 * applies any decay that is due and clamps the value, then adds for a counted win or subtracts for
 * continues and a give-up, and stores the result inside the band. Other readers take the same path
 * through the decay, so merely asking for the rating can write to the player's data. Inject has to
 * run before OnAllInitFinished, which uses the signal bus and looks up the stored ratings.
 */
#include "game/battle/mission/difficulty/AdaptiveDifficultyRatingHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/battle/mission/CoreGameplayLevelStreakController.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/difficulty/CoreGameplayDifficultyConfiguration.h"
#include "game/data/config/sections/progression/MissionProgressTypeName.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/DifficultyDataContainer.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {
namespace {

using Core::MissionProgressType;
using Pellan::PellanKeltaIntegration::Load::CoreGameplayDifficultyConfiguration;
using Pellan::PellanKeltaIntegration::Load::ProgressTypeText;
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// std::clamp is undefined when the minimum lies above the maximum, so callers check the band
// first. The 64-bit input lets a raised rating pass the 32-bit limit without wrapping before the
// band cuts it.
uint32_t Clamp(uint64_t value, const AdaptiveDifficultyRatingHandler::Snapshot& band) {
    return static_cast<uint32_t>(std::clamp<uint64_t>(value, band.MinRating, band.MaxRating));
}

// value − amount, or 0 when that would go below 0.
uint64_t Lowered(uint64_t value, uint64_t amount) {
    // The comparison comes first because an unsigned subtraction would wrap to a huge number: 2
    // lowered by 12 gives 0.
    return amount > value ? 0 : value - amount;
}

std::string BandText(const AdaptiveDifficultyRatingHandler::Snapshot& band) {
    return "(" + std::to_string(band.MinRating) + ", " + std::to_string(band.MaxRating) + ")";
}

} // namespace

AdaptiveDifficultyRatingHandler::AdaptiveDifficultyRatingHandler() = default;
AdaptiveDifficultyRatingHandler::~AdaptiveDifficultyRatingHandler() = default;

void AdaptiveDifficultyRatingHandler::Inject(kit::DiContainer& container) {
    // The bus is used later without a null check. The services below may be null and are tested at
    // each use.
    _signalBus = &container.Resolve<kit::SignalBus>();
    _missionManager = container.TryResolve<MissionManager>();
    _streaks = container.TryResolve<CoreGameplayLevelStreakController>();
    _timeProvider = container.TryResolve<Online::ITimeProvider>();
    _dataManager = container.TryResolve<Data::DataManager>();
    _configManager = container.TryResolve<ConfigManager>();
}

void AdaptiveDifficultyRatingHandler::OnAllInitFinished() {
    if (_dataManager) {
        _difficultyData = _dataManager->Find<Data::DifficultyDataContainer>();
    }
    if (!_difficultyData) {
        kit::Log::Error("AdaptiveDifficultyRatingHandler: the player's data has no DifficultyDataContainer; the "
                        "rating is the player's level");
    }
    // Tables already set through UseConfiguration are kept, as only a null pointer is filled here.
    if (!_configuration && _configManager) {
        if (_configManager->InitFinished()) {
            _configuration = &_configManager->Get<CoreGameplayDifficultyConfiguration>().GetDeserialized();
        } else {
            kit::Log::Warning("AdaptiveDifficultyRatingHandler: the configuration has not started; the adaptive "
                              "difficulty is off");
        }
    }
    _missionEndedHandle = _signalBus->Subscribe<MissionEndedSignal>([this](const MissionEndedSignal& signal) {
        // Asked at each mission end, because the answer depends on the progression of the current
        // mission. It also ensures that _difficultyData is set, which CalculateNewDifficultyRating
        // uses unchecked.
        if (ShouldUseAdaptiveDifficulty() && signal.MissionResult) {
            CalculateNewDifficultyRating(signal.MissionResult->MissionSuccess);
        }
    });
}

void AdaptiveDifficultyRatingHandler::Dispose() {
    _missionEndedHandle.Dispose();
}

MissionProgressType AdaptiveDifficultyRatingHandler::ProgressType() const {
    return _missionManager && _missionManager->CurrentMissionConfig
               ? _missionManager->CurrentMissionConfig->MissionProgressType
               : MissionProgressType::Regular;
}

uint32_t AdaptiveDifficultyRatingHandler::PlayerLevel() const {
    const int32_t level =
        _missionManager && _missionManager->CurrentMissionConfig ? _missionManager->CurrentMissionConfig->PlayerLevel : 0;
    // A negative level would become a huge unsigned number, so it counts as 0.
    return level > 0 ? static_cast<uint32_t>(level) : 0u;
}

const AdaptiveDifficultyRatingHandler::AdaptiveData& AdaptiveDifficultyRatingHandler::AdaptiveDifficultyData() const {
    // Static, so that the returned reference outlives the call.
    static const AdaptiveData switchedOff{};
    return _configuration ? _configuration->adaptiveDifficultyConfiguration.GetData(ProgressType()) : switchedOff;
}

bool AdaptiveDifficultyRatingHandler::ShouldUseAdaptiveDifficulty() const {
    return _difficultyData != nullptr && AdaptiveDifficultyData().IsEnabled;
}

AdaptiveDifficultyRatingHandler::Snapshot AdaptiveDifficultyRatingHandler::CurrentSnapshot() const {
    return AdaptiveDifficultyData().GetScaledData(PlayerLevel());
}

// Not const, because the read may store a decay step.
uint32_t AdaptiveDifficultyRatingHandler::DifficultyRating() {
    return ShouldUseAdaptiveDifficulty() ? GetDifficultyRating() : PlayerLevel();
}

uint32_t AdaptiveDifficultyRatingHandler::GetDifficultyRating() {
    if (!_difficultyData) {
        return PlayerLevel();
    }
    // The decay may rewrite the stored rating, so it has to run before the value is fetched.
    CheckDecay();
    const uint32_t stored = _difficultyData->GetDifficultyRating(ProgressType());
    const Snapshot band = CurrentSnapshot();
    return IsUsable(band) ? Clamp(stored, band) : stored;
}

// Needs _difficultyData, which GetDifficultyRating has checked. With a period of 3 days and 1
// point per period, 7.5 days away give floor(2.5) = 2 periods, and a rating of 10 drops to 8.
void AdaptiveDifficultyRatingHandler::CheckDecay() {
    const MissionProgressType type = ProgressType();
    const AdaptiveData& data = AdaptiveDifficultyData();
    if (data.DaysToDifficultyDrop == 0) {
        // The periods would be a division by zero: no decay at all.
        if (!_zeroDecayPeriodReported) {
            _zeroDecayPeriodReported = true;
            kit::Log::Error("AdaptiveDifficultyRatingHandler: the adaptive difficulty of " + ProgressTypeText(type) +
                            " has a decay period of 0 days; the rating does not decay");
        }
        return;
    }
    const kit::DateTime last = _difficultyData->GetLastDecayDate(type);
    const kit::DateTime now = _timeProvider ? _timeProvider->UtcNow() : kit::DateTime::UtcNow();
    const double days = (now - last).TotalDays();
    // A clock that went back since the last step decays nothing.
    if (!(days > 0.0)) {
        return;
    }
    const double wholePeriods = std::floor(days / static_cast<double>(data.DaysToDifficultyDrop));
    // Converting a double that does not fit the integer type is undefined, so the count is capped
    // first. The cap also keeps the product with a 32-bit decay amount inside 64 bits.
    const uint64_t periods = wholePeriods >= static_cast<double>(std::numeric_limits<uint32_t>::max())
                                 ? std::numeric_limits<uint32_t>::max()
                                 : static_cast<uint64_t>(wholePeriods);
    // Leaving before LogDecay lets the days of an unfinished period go on counting towards the
    // next step.
    if (periods == 0) {
        return;
    }
    const Snapshot band = CurrentSnapshot();
    if (!IsUsable(band)) {
        return;
    }
    // Clamping before the subtraction makes the drain start inside the band: 120 stored in a band
    // of 1 to 100 loses 2 points to 98, while subtracting first would give 118 and then 100.
    uint64_t rating = Clamp(_difficultyData->GetDifficultyRating(type), band);
    rating = Lowered(rating, periods * data.DecreaseAmountOnDecay);
    _difficultyData->SetDifficultyRating(type, Clamp(rating, band));
    // Restarts the clock after a step; otherwise the next read would charge the same days again.
    _difficultyData->LogDecay(type);
}

void AdaptiveDifficultyRatingHandler::CalculateNewDifficultyRating(bool missionSuccess) {
    const Snapshot band = CurrentSnapshot();
    // Checked before anything is read or written, so the Clamp at the end gets an ordered band.
    // Unlike the message of IsUsable, this one is logged at each such mission end.
    if (band.MinRating > band.MaxRating) {
        kit::Log::Error("AdaptiveDifficultyRatingHandler: the rating band of " + ProgressTypeText(ProgressType()) +
                        " at player level " + std::to_string(PlayerLevel()) + " is " + BandText(band) +
                        ", its minimum above its maximum; the stored rating " +
                        std::to_string(_difficultyData->GetDifficultyRating(ProgressType())) + " is kept");
        return;
    }
    const AdaptiveData& data = AdaptiveDifficultyData();
    // This read stores a decay that is due, so even a win that is not counted below can leave a
    // lower stored rating.
    uint64_t rating = GetDifficultyRating();
    const int32_t restarts = _streaks ? _streaks->RestartCount() : 0;
    const int32_t continues = _streaks ? _streaks->EgpCount() : 0;
    // A win after a restart but without continues takes the other branch, where the decrease is 0
    // and the clamped rating is still stored.
    if (restarts < 1 && continues < 1 && missionSuccess) {
        // A win count of 0 would divide by zero in the modulo. It is skipped, and the rating is
        // stored clamped without a raise.
        if (data.WinCountToDifficultyIncrease != 0) {
            // The streak of regular missions, this win counted, whatever
            // the progression of the mission that ended.
            const int32_t wins = _streaks ? _streaks->RegularWinStreak() : 0;
            // With a win count of 3, streaks of 3 and 6 raise the rating, while 1, 2, 4 and 5
            // return without storing. Without a streak controller wins is 0, so there is no raise.
            if (wins <= 0 || static_cast<uint32_t>(wins) % data.WinCountToDifficultyIncrease != 0) {
                return;
            }
            rating += data.IncreaseAmountOnWin;
        }
    } else {
        // The max keeps a negative count from turning into a huge unsigned decrease. At 1 point
        // per continue and 3 per give-up, a lost mission with one continue takes 10 to 6.
        uint64_t decrease = static_cast<uint64_t>(std::max(continues, 0)) * data.DecreaseAmountPerEgp;
        if (!missionSuccess) {
            decrease += data.DecreaseAmountOnGiveUp;
        }
        rating = Lowered(rating, decrease);
    }
    _difficultyData->SetDifficultyRating(ProgressType(), Clamp(rating, band));
}

bool AdaptiveDifficultyRatingHandler::IsUsable(const Snapshot& band) const {
    if (band.MinRating <= band.MaxRating) {
        return true;
    }
    // The emplace reports whether the key was new, so the test and the bookkeeping are one step.
    // The set is mutable because this method is const.
    if (_brokenBandsReported.emplace(ProgressType(), PlayerLevel(), band.MinRating, band.MaxRating).second) {
        kit::Log::Error("AdaptiveDifficultyRatingHandler: the rating band of " + ProgressTypeText(ProgressType()) +
                        " at player level " + std::to_string(PlayerLevel()) + " is " + BandText(band) +
                        ", its minimum above its maximum; the stored rating is read as it is and does not decay");
    }
    return false;
}

} // namespace Game
