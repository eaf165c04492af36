/*
 * Reports ammo transactions to analytics, at once outside a mission and in merged form after one.
 * The mission signals switch _inLevel, which decides whether TrackEvent sends an event or queues
 * it. During a mission, events that compare equal are folded into one entry, and the end signal
 * sends what has gathered. Both paths finish in Send, which adds the progression.
 */
#include "game/data/player/PlayerAmmoDataTrackingHelper.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "game/battle/flow/types/MissionSignals.h"
#include "game/online/analytics/PKAnalytics.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Item;
using Pellan::PellanKeltaIntegration::ItemType;
using Pellan::PellanKeltaIntegration::PKAnalytics;
using Pellan::PellanKeltaIntegration::TransactionType;

PlayerAmmoDataTrackingHelper::PlayerAmmoDataTrackingHelper(kit::SignalBus* signalBus,
                                                           std::function<Core::MissionProgressType()> progression)
    : _progression(std::move(progression)) {
    // Without a bus nothing is subscribed, so no mission signal switches _inLevel or empties the
    // queue.
    if (!signalBus) {
        return;
    }
    _subscriptions.Add(signalBus->Subscribe<MissionStartedSignal>([this] {
        _inLevel = true;
        // Events left from a mission that never signalled its end are dropped here, not sent.
        _queue.clear();
    }));
    _subscriptions.Add(signalBus->Subscribe<MissionEndedSignal>([this] {
        // Cleared before the sending loop, so an event tracked from within it goes straight out
        // and does not land in the queue.
        _inLevel = false;
        // Sending may come back here (an analytics stand-in that reports
        // synchronously): take the queue first.
        std::vector<AmmoEventData> queued = std::move(_queue);
        // A moved-from vector is valid but its contents are unspecified; this makes it surely
        // empty.
        _queue.clear();
        for (const AmmoEventData& event : queued) {
            Send(event);
        }
    }));
}

PlayerAmmoDataTrackingHelper::~PlayerAmmoDataTrackingHelper() {
    Dispose();
}

void PlayerAmmoDataTrackingHelper::Dispose() {
    // The callbacks capture this, so they must be gone before the object is. Events still queued
    // are not sent.
    _subscriptions.Clear();
}

void PlayerAmmoDataTrackingHelper::TrackEvent(int32_t playerLevel, Item item, TransactionType transactionType,
                                              const AnalyticsPlacement& placement, int32_t units, int32_t balance) {
    const AmmoEventData event{playerLevel, item, transactionType, placement, units, balance};
    if (!_inLevel) {
        Send(event);
        return;
    }
    const auto queued = std::find(_queue.begin(), _queue.end(), event);
    if (queued == _queue.end()) {
        _queue.push_back(event);
        return;
    }
    // A long mission of single shots must not wrap the sum.
    queued->Units = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(queued->Units) + units,
                                                           std::numeric_limits<int32_t>::max()));
    // Units add up, but a balance is a state, so the latest one replaces the earlier.
    queued->Balance = balance;
}

void PlayerAmmoDataTrackingHelper::Send(const AmmoEventData& event) const {
    // Asked at sending time, so queued events carry the progression in force when the mission
    // ends. An empty function gives Regular.
    const Core::MissionProgressType progression =
        _progression ? _progression() : Core::MissionProgressType::Regular;
    PKAnalytics::TrackItemTransactionEvent(event.PlayerLevel, event.Item, event.TransactionType,
                                           event.AnalyticsPlacement, event.Units, event.Balance, progression,
                                           ItemType::consumable, std::nullopt);
}

} // namespace Game::Data
