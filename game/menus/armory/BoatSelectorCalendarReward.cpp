/*
 * Replaces the base entry's two decisions, whether to stay and what a tap does, with ones tied to
 * the monthly reward calendar. The checks run from the base Awake, once the services are filled
 * in, and the first that fails logs its reason and removes the entry. An owned vehicle skips them
 * all, and its tap asks for a swap as usual. Otherwise the tap hands over to ArmoryRoutes with a
 * callback that fires the back press.
 */
#include "game/menus/armory/BoatSelectorCalendarReward.h"

#include <string>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/UIManager.h"
#include "game/core/util/LogUtil.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/RewardCalendarConfiguration.h"
#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/ProgressData.h"
#include "game/events/timed/types/IEventIdProvider.h"
#include "game/events/timed/types/IEventValidator.h"
#include "game/events/timed/types/IRewardCalendarScreenController.h"
#include "game/menus/armory/ArmoryRoutes.h"
#include "game/menus/main/MenuServices.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Menus {

namespace Load = Pellan::PellanKeltaIntegration::Load;

namespace {

void CalendarLog(const std::string& line) { Core::LogUtil::Log(Core::LogContext::RewardsCalendar, line); }

} // namespace

void BoatSelectorCalendarReward::HandleButtonActivation() {
    if (IsUnlocked()) {
        return;
    }
    const std::string id = VehicleId();
    auto* config = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    const bool started = config && config->InitFinished();
    // When started is false the configuration may be null, so the order of the two tests matters.
    // The later checks rely on this return to use config freely.
    if (!started || !config->Get<Load::RewardCalendarConfiguration>().IsActive) {
        CalendarLog("[Boat Selector: " + id + "] Feature is not active. Not showing Armory Button of Nautilus Ship...");
        RemoveSelf();
        return;
    }
    if (!config->Get<Load::FeaturesUnlockConfiguration>().IsUnlocked(Load::FeatureType::Meta, "RewardCalendar", true)) {
        const auto* progress = _services->data ? _services->data->Find<Data::ProgressData>() : nullptr;
        // The level is only for the log line; the decision was made by the unlock configuration
        // above.
        const int32_t level = progress ? progress->Level() : 0;
        CalendarLog("[Boat Selector: " + id + "] : " + std::to_string(level) +
                    ". Feature is will not start from this level. Check Feature Unlock Config for more info.. "
                    "Returning...");
        RemoveSelf();
        return;
    }
    auto* validator = FindMenuService<Events::IEventValidator>();
    // A missing validator is treated like an event that is over.
    if (!validator || !validator->IsEventValid()) {
        CalendarLog("[Boat Selector: " + id + "] will be destroyed. Event is over for this month");
        RemoveSelf();
        return;
    }
    auto* eventIds = FindMenuService<Events::IEventIdProvider>();
    const int32_t current = eventIds ? eventIds->CurrentEventId() : 0;
    // Comes before the comparison below because rewardCalendarEventId defaults to none: an entry
    // left that way would otherwise match a month without an event and stay.
    if (current == static_cast<int32_t>(Events::RewardCalendarEventId::none)) {
        CalendarLog("[Boat Selector: " + id + "] will be destroyed. No Active Event For this month");
        RemoveSelf();
        return;
    }
    if (current != static_cast<int32_t>(rewardCalendarEventId)) {
        // Both ids print by their month's name, as the calendar names them.
        const kit::EnumInfo& months = kit::EnumOf<Events::RewardCalendarEventId>();
        CalendarLog("[Boat Selector: " + id + "] will be destroyed. Event id " +
                    months.ToText(static_cast<uint64_t>(rewardCalendarEventId)) +
                    " does not match with this months Event Id " + months.ToText(static_cast<uint64_t>(current)));
        RemoveSelf();
    }
}

void BoatSelectorCalendarReward::OnClick() {
    // Ownership is asked again at the tap, so a vehicle granted since the entry was made is
    // selected instead of leading to the calendar.
    if (IsUnlocked()) {
        Select();
        return;
    }
    Core::UIManager* ui = _services->ui;
    auto* calendar = FindMenuService<Events::IRewardCalendarScreenController>();
    if (!calendar) {
        // Without the calendar there is nowhere to go: the armory stays.
        CalendarLog("[Boat Selector: " + VehicleId() + "] The reward calendar cannot be opened");
        return;
    }
    // The back press closes the armory, and this entry with it: the route
    // keeps the block on in the entry's name until the calendar is done.
    kit::SignalBus* bus = _services->bus;
    // The callback captures the bus and not this, because the entry can be destroyed while the
    // route is still running. Forget leaves the task without an awaiter, so OnClick returns
    // without waiting for the calendar.
    ArmoryRoutes::ShowRewardCalendar(ui, this, *calendar, focusedRewardId, [bus] {
        if (bus) {
            bus->Fire(Core::TopHudBackButtonPressedSignal{});
        }
    }).Forget();
}

} // namespace Game::Menus
