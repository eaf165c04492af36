#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/flow/types/MissionProgressType.h"
#include "game/online/analytics/Item.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Disposable.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Data {

// The ammunition's analytics: outside a mission each movement is sent at
// once; during a mission (from MissionStartedSignal to MissionEndedSignal)
// movements are queued, equal ones merged into one (their units added, the
// last balance kept), and all are sent in order when the mission ends.
class PlayerAmmoDataTrackingHelper final : public kit::IDisposable {
public:
    struct AmmoEventData {
        int32_t PlayerLevel = 0;
        Pellan::PellanKeltaIntegration::Item Item = Pellan::PellanKeltaIntegration::Item::none;
        Pellan::PellanKeltaIntegration::TransactionType TransactionType =
            Pellan::PellanKeltaIntegration::TransactionType::In;
        Pellan::PellanKeltaIntegration::AnalyticsPlacement AnalyticsPlacement;
        int32_t Units = 0;
        int32_t Balance = 0;

        // Units and balance do not count: equal events are one event.
        bool operator==(const AmmoEventData& other) const {
            return PlayerLevel == other.PlayerLevel && Item == other.Item &&
                   TransactionType == other.TransactionType && AnalyticsPlacement == other.AnalyticsPlacement;
        }
    };

    // The progression is asked when an event is sent; a null bus leaves the
    // helper outside any mission for good.
    PlayerAmmoDataTrackingHelper(kit::SignalBus* signalBus, std::function<Core::MissionProgressType()> progression);
    ~PlayerAmmoDataTrackingHelper() override;
    PlayerAmmoDataTrackingHelper(const PlayerAmmoDataTrackingHelper&) = delete;
    PlayerAmmoDataTrackingHelper& operator=(const PlayerAmmoDataTrackingHelper&) = delete;

    void TrackEvent(int32_t playerLevel, Pellan::PellanKeltaIntegration::Item item,
                    Pellan::PellanKeltaIntegration::TransactionType transactionType,
                    const Pellan::PellanKeltaIntegration::AnalyticsPlacement& placement, int32_t units,
                    int32_t balance);

    void Dispose() override;

private:
    void Send(const AmmoEventData& event) const;

    std::function<Core::MissionProgressType()> _progression;
    bool _inLevel = false;
    std::vector<AmmoEventData> _queue;
    kit::CompositeDisposable _subscriptions;
};

} // namespace Game::Data
