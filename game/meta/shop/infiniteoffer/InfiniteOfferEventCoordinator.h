#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "game/core/startup/IInitializableAfterAll.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventSettings.h"
#include "game/meta/shop/types/IInfiniteOfferEventState.h"
#include "game/meta/shop/types/InfiniteOffersEventType.h"
#include "kit/di/DiFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {
struct EventCalendarConfig;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Pellan::PellanKeltaIntegration::RemoteConfig {
class ConfigManager;
} // namespace Pellan::PellanKeltaIntegration::RemoteConfig

namespace Game::Core {
class TimedEventScheduler;
} // namespace Game::Core

namespace Game::Shop {

class IInfiniteOfferConfigProvider;

// The infinite offers' event calendar by event type: the entries of
// InfiniteOfferCalendarConfiguration themselves (not copies), the first of two
// entries of one type winning. Filled once every service of its container has
// started. It also tells the vehicle unlocks whether a type's offer is on.
class InfiniteOfferEventCoordinator final : public Core::IInitializableAfterAll, public IInfiniteOfferEventState {
public:
    InfiniteOfferEventCoordinator();
    ~InfiniteOfferEventCoordinator() override;
    InfiniteOfferEventCoordinator(const InfiniteOfferEventCoordinator&) = delete;
    InfiniteOfferEventCoordinator& operator=(const InfiniteOfferEventCoordinator&) = delete;

    // The time provider the settings read the current year from, the
    // configuration, and for IsEventOngoing the configuration in force and
    // the timed-event scheduler.
    void Inject(kit::DiContainer& container);
    void OnAllInitFinished() override;

    // A view over the type's entry; none when the calendar has no entry for
    // it, logged once per type ("<type> is not added to the config
    // spreadsheet"). Callers take a missing entry as an inactive event.
    std::optional<InfiniteOfferEventSettings> GetEventSettings(InfiniteOffersEventType eventType) const;
    // False for a type without an entry (logged as above).
    bool IsEventActive(InfiniteOffersEventType eventType) const;
    // The configuration in force is of this type, the offer's timed event
    // (EventsConfig::InfiniteOfferEventId) is running and the type's entry
    // is active. False when the configuration in force or the scheduler
    // cannot be had.
    bool IsEventOngoing(InfiniteOffersEventType eventType) const override;

    // The entries from the configuration's calendar; the coordinator's own
    // start-up does this with ConfigManager's section.
    void Fill(std::vector<Pellan::PellanKeltaIntegration::Load::EventCalendarConfig>& calendar);

private:
    const Online::ITimeProvider* _timeProvider = nullptr;
    Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager* _config = nullptr;
    IInfiniteOfferConfigProvider* _configProvider = nullptr;
    const Core::TimedEventScheduler* _scheduler = nullptr;
    std::map<InfiniteOffersEventType, Pellan::PellanKeltaIntegration::Load::EventCalendarConfig*> _events;
    mutable std::set<InfiniteOffersEventType> _reportedMissing;
};

} // namespace Game::Shop
