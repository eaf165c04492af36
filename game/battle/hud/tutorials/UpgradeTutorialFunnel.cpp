/*
 * Turns step starts and ends into numbered funnel events. `_stepStartTime` holds the steps begun
 * but not ended, which filters out repeated starts and ends without a start. Starts and ends share
 * `_trackingIndex`, so two steps shown one after the other send positions 0, 1, 2 and 3.
 */
#include "game/battle/hud/tutorials/UpgradeTutorialFunnel.h"

#include "engine/core/Time.h"
#include "game/battle/player/UpgradeController.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/reflect/EnumInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core::UI {

namespace Analytics = Pellan::PellanKeltaIntegration;
using Pellan::PellanKeltaIntegration::EAdsPlacementType;

std::string UpgradeTutorialFunnel::StepName(EMetaTutorialStep step) {
    // Widening through int64_t keeps the sign: -1 becomes a value with all 64 bits set, not just
    // the lower 32.
    return kit::EnumOf<EMetaTutorialStep>().ToText(
        static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(step))));
}

double UpgradeTutorialFunnel::Now() const { return _clock ? _clock() : engine::Time::time(); }

void UpgradeTutorialFunnel::TrackStepStart(EMetaTutorialStep step, const Context& firstContext) {
    // A step shown again before it ends keeps its first start time, so its length covers the whole
    // span.
    if (_stepStartTime.contains(step)) {
        return;
    }
    _stepStartTime[step] = static_cast<float>(Now());
    Analytics::AnalyticsDictionary context;
    if (_trackingIndex == 0 && firstContext) {
        context = firstContext();
    }
    Analytics::PKAnalytics::TrackFunnel(FunnelName, StepName(step) + "_start", _trackingIndex, context);
    ++_trackingIndex;
}

void UpgradeTutorialFunnel::TrackStepEnd(EMetaTutorialStep step) {
    auto started = _stepStartTime.find(step);
    if (started == _stepStartTime.end()) {
        return;
    }
    // A start at 12.5 and an end at 20.0 give 7.5. Erasing the entry lets the same step be
    // started, and sent, again.
    const float length = static_cast<float>(Now()) - started->second;
    _stepStartTime.erase(started);
    Analytics::AnalyticsDictionary context;
    Analytics::AnalyticsDictionaries::Set(context, "section_shoot_length", length);
    Analytics::PKAnalytics::TrackFunnel(FunnelName, StepName(step) + "_end", _trackingIndex, context);
    ++_trackingIndex;
}

Analytics::AnalyticsDictionary UpgradeTutorialFunnel::PlayerContext(Data::DataManager* data,
                                                                   ::UpgradeController* upgrades) {
    // Missing data or a missing controller yields zeros, so the event carries all four keys in
    // every case.
    const Data::ProgressData* progress = data ? data->Find<Data::ProgressData>() : nullptr;
    const Data::CurrencyData* currencies = data ? data->Find<Data::CurrencyData>() : nullptr;
    Analytics::AnalyticsDictionary context;
    Analytics::AnalyticsDictionaries::Set(context, "level", progress ? progress->Level() : int32_t{0});
    Analytics::AnalyticsDictionaries::Set(context, "upgrade_points",
                                          currencies ? currencies->UpgradePoints() : int64_t{0});
    Analytics::AnalyticsDictionaries::Set(context, "torpedo_speed_level",
                                          upgrades ? upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoSpeed)
                                                   : int32_t{0});
    Analytics::AnalyticsDictionaries::Set(context, "torpedo_reload_level",
                                          upgrades ? upgrades->GetUpgradeLevel(EAdsPlacementType::TorpedoReload)
                                                   : int32_t{0});
    return context;
}

} // namespace Game::Core::UI
