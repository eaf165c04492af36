/*
 * Turns mission ends and menu openings into a yes or no on the next mission being a bonus one.
 * OnInitFinishedFor checks the configuration's switch once and subscribes to both signals, and
 * each signal then ends in DecideBonusState. That method tries the forced levels first, then the
 * trophy road's quiet stretch, then the progress from BonusProgressUtil, and a yes goes through
 * SetBonusStateOn. Inject has to run before OnInitFinishedFor, because without a bus nothing is
 * subscribed.
 */
#include "game/meta/progression/BonusProgressHandler.h"

#include <algorithm>
#include <string>

#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionResultData.h"
#include "game/battle/flow/types/MissionSignals.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/LogUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/levels/BonusLevelsConfiguration.h"
#include "game/data/config/sections/progression/TrophyProgressConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/ProgressData.h"
#include "game/menus/main/XpToRankIconMap.h"
#include "game/meta/progression/BonusProgressUtil.h"
#include "game/meta/progression/BonusProgressView.h"
#include "game/meta/progression/types/UnlockSignals.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta {

using Pellan::PellanKeltaIntegration::Load::BonusLevelsConfiguration;
using Pellan::PellanKeltaIntegration::Load::BonusLevelType;
using Pellan::PellanKeltaIntegration::Load::ForcedBonusLevelData;
using Pellan::PellanKeltaIntegration::Load::TrophyProgressConfiguration;

namespace {

// Up to this level the trophy road hands out the rewards a bonus mission
// would.
constexpr int32_t TrophyRoadLastQuietLevel = 19;

void Log(const std::string& message) {
    Core::LogUtil::Log(Core::LogContext::BonusMission, message);
}

} // namespace

BonusProgressHandler::BonusProgressHandler() = default;
BonusProgressHandler::~BonusProgressHandler() {
    Dispose();
}

// Either service may be missing, so every use of `_bus` and `_rankMap` is guarded by a null check.
void BonusProgressHandler::Inject(kit::DiContainer& container) {
    _bus = container.TryResolve<kit::SignalBus>();
    _rankMap = container.TryResolve<Menus::XpToRankIconMap>();
}

// The switch is read only here: while it is off no subscription is made, and turning it on later
// has no effect until this runs again.
void BonusProgressHandler::OnInitFinishedFor(Data::DataManager&) {
    const UnlockSources sources = Sources();
    if (!sources.config || !sources.config->InitFinished() ||
        !sources.config->Get<BonusLevelsConfiguration>().IsActive || !_bus) {
        return;
    }
    _subscriptions.Add(_bus->Subscribe<MissionEndedSignal>(this, &BonusProgressHandler::OnMissionEnded));
    _subscriptions.Add(_bus->Subscribe<Core::MenuOpenedSignal>([this] { DecideBonusState(); }));
}

// Both subscriptions call back into this object, so the destructor runs this too, before the
// members go away.
void BonusProgressHandler::Dispose() {
    _subscriptions.Dispose();
}

// The record is taken by value so that it lives in the coroutine while the view animates. With no
// view registered the task completes at once.
kit::Task<> BonusProgressHandler::OnRankUpdated(RankUpdateData data) {
    if (BonusProgressView* view = _progressView) {
        kit::Task<> shown = view->OnRankUpdated(data);
        co_await shown;
    }
}

void BonusProgressHandler::OnMissionEnded(const MissionEndedSignal& signal) {
    const UnlockSources sources = Sources();
    auto* progress = sources.data ? sources.data->Find<Data::ProgressData>() : nullptr;
    if (progress && signal.MissionResult && signal.MissionResult->MissionConfig &&
        signal.MissionResult->MissionConfig->IsBonus()) {
        // Must come before DecideBonusState: a forced entry for level 7 is skipped only once 7 is
        // in this list. Any bonus mission adds the level, forced or not, and a repeated level does
        // no harm because the list is only searched.
        progress->PlayedForcedBonusMissionIndices.push_back(progress->Level());
    }
    DecideBonusState();
}

void BonusProgressHandler::DecideBonusState() {
    const UnlockSources sources = Sources();
    auto* progress = sources.data ? sources.data->Find<Data::ProgressData>() : nullptr;
    if (!progress || !sources.config || !sources.config->InitFinished()) {
        return;
    }
    const int32_t level = progress->Level();
    BonusLevelsConfiguration& bonusLevels = sources.config->Get<BonusLevelsConfiguration>();
    for (const ForcedBonusLevelData& forced : bonusLevels.GetDeserialized().ForcedLevels) {
        if (static_cast<int64_t>(forced.Level) != level) {
            continue;
        }
        const auto& played = progress->PlayedForcedBonusMissionIndices;
        // A forced level already played does not end the decision: the loop stops and the rules
        // below still apply to this level.
        if (std::find(played.begin(), played.end(), level) == played.end()) {
            Log("There is a forced bonus mission! Next Mission Will be " +
                kit::EnumOf<BonusLevelType>().ToText(static_cast<uint64_t>(forced.BonusLevelType)));
            SetBonusStateOn(level);
            return;
        }
        // Only the first forced entry of a level counts.
        break;
    }
    // Placed after the forced levels so that those still come at level 19 and below. Level 20 is
    // the first to go on to the progress.
    if (level <= TrophyRoadLastQuietLevel && sources.config->Get<TrophyProgressConfiguration>().IsEnabled) {
        return;
    }
    // GetBonusProgress takes the records by reference, so a missing map has to end the decision
    // here.
    if (!_rankMap) {
        kit::Log::Error("BonusProgressHandler: there are no rank records; the bonus progress is not worked out");
        return;
    }
    RankUpdateData data;
    data.PrevXp = progress->LastXp;
    data.CurrentXp = progress->Xp;
    data.PrevXpRankData = _rankMap->GetRankForXp(data.PrevXp);
    data.CurrentXpRankData = _rankMap->GetRankForXp(data.CurrentXp);
    float previous = 0.0f;
    const float final = BonusProgressUtil::GetBonusProgress(*_rankMap, data, previous, sources);
    const std::string shown = kit::NumberFormat::Format(final);
    Log("Final Progress is: " + shown);
    // LastXp 2000 and Xp 2600 with rank 2's middle at 2500 give 2600 / 2500 = 1.04, which is due.
    // `previous` is filled only because the call demands it.
    if (final >= 1.0f) {
        Log("Final Progress is: " + shown + ". Next Mission Will be Bonus Mission");
        SetBonusStateOn(level);
    } else {
        Log("Final Progress is: " + shown + ". Bonus mission will not be shown");
    }
}

// The stored level is the starting point for counting levels in BonusProgressUtil, and it stops
// the fixed rhythm from coming twice at one level. LocalData is written before the signal is
// fired, so listeners already find the new state.
void BonusProgressHandler::SetBonusStateOn(int32_t level) {
    const UnlockSources sources = Sources();
    if (auto* local = sources.data ? sources.data->Find<Data::LocalData>() : nullptr) {
        local->SetBonusLevelActive(true);
        local->SetBonusLevelLastUnlockedLevel(level);
    }
    if (_bus) {
        _bus->Fire(BonusMissionUnlockedSignal{});
    }
}

} // namespace Game::Meta
