/*
 * Keeps an armory entry tied to the infinite offer in place only while that offer is running, and
 * decides where a tap on it leads. HandleButtonActivation goes through a chain of checks, and the
 * first to fail logs its reason and removes the entry. OnClick does not repeat them: it selects
 * the vehicle if points can buy it, and otherwise opens the offer's final reward. The offer's
 * services are looked up anew on each call.
 */
#include "game/meta/armory/BoatSelectorSpecialOffer.h"

#include <optional>
#include <string>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/events/EventsConfig.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/menus/armory/ArmoryRoutes.h"
#include "game/menus/main/MenuServices.h"
#include "game/menus/types/IInfiniteOfferScreenOpener.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferConfigProvider.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventCoordinator.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferEventSettings.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Task.h"

namespace Game::Meta::Armory {

namespace {

constexpr const char* ClassName = "BoatSelectorSpecialOffer";

std::string Name(Game::Shop::InfiniteOffersEventType type) { return Game::Shop::InfiniteOffersDebugUtils::EventTypeName(type); }

} // namespace

void BoatSelectorSpecialOffer::HandleButtonActivation() {
    // An unlocked vehicle's entry stays whatever the offer's state, so none of the checks below
    // apply to it.
    if (IsUnlocked()) {
        return;
    }
    const std::string id = VehicleId();
    auto* provider = Menus::FindMenuService<Game::Shop::IInfiniteOfferConfigProvider>();
    auto* coordinator = Menus::FindMenuService<Game::Shop::InfiniteOfferEventCoordinator>();
    auto* scheduler = Menus::FindMenuService<Core::TimedEventScheduler>();
    Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig* config =
        provider ? provider->GetCurrentEventConfig() : nullptr;
    // A missing provider also leaves config null, so this one test covers both.
    if (!config || !coordinator || !scheduler) {
        // Without the offer's services there is no offer to lead to.
        Game::Shop::InfiniteOffersDebugUtils::Log(std::string("[") + ClassName + "] No infinite offer to show. Hiding BoatSelector for " + id + " Button");
        RemoveSelf();
        // Each failing branch returns right after the removal, so no later check runs or removes
        // the entry a second time.
        return;
    }
    const Game::Shop::InfiniteOffersEventType configured = config->EventType();
    const std::optional<Game::Shop::InfiniteOfferEventSettings> settings = coordinator->GetEventSettings(configured);
    // Settings may be absent for the configured type, which counts the same as an inactive event.
    if (!settings || !settings->IsEventActive()) {
        Game::Shop::InfiniteOffersDebugUtils::Log(std::string("[") + ClassName + "] Config of type " + Name(configured) +
                                            " is not active. Hiding BoatSelector for " + id + " Button");
        RemoveSelf();
        return;
    }
    auto* configManager = Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager::Instance();
    // Until the config manager has finished its start, the id comes from a default-constructed
    // EventsConfig, so the scheduler is always asked about some event.
    const int32_t eventId = configManager && configManager->InitFinished()
                                ? configManager->Get<Pellan::PellanKeltaIntegration::Load::EventsConfig>().InfiniteOfferEventId
                                : Pellan::PellanKeltaIntegration::Load::EventsConfig().InfiniteOfferEventId;
    // A separate condition from the settings above: the event must be active there and also be
    // running by the scheduler.
    if (!scheduler->IsEventOnGoing(eventId)) {
        Game::Shop::InfiniteOffersDebugUtils::Log(
            "[BoatSelectorSpecialOffer] Infinite offer is not active now. the Button will not appear");
        RemoveSelf();
        return;
    }
    // The offer is live but may be of another type than this entry's; only an entry of the same
    // type stays.
    if (configured != eventType) {
        Game::Shop::InfiniteOffersDebugUtils::Log(std::string("[") + ClassName + "] Config event type " + Name(configured) +
                                            " does not match with " + Name(eventType) +
                                            ". Hiding BoatSelector for " + id + " Button");
        RemoveSelf();
        return;
    }
    Game::Shop::InfiniteOffersDebugUtils::Log(std::string("[") + ClassName +
                                        "] Infinite Offer is Live and Active with event type " + Name(configured) +
                                        ". The button " + id + " will stay.");
}

void BoatSelectorSpecialOffer::OnClick() {
    // Points come first: when they can buy the vehicle, the tap selects it and the offer is not
    // opened.
    if (CanSelectBoatWithPointsPurchase()) {
        Select();
        return;
    }
    auto* offer = Menus::FindMenuService<Menus::IInfiniteOfferScreenOpener>();
    if (!offer) {
        Game::Shop::InfiniteOffersDebugUtils::Log(std::string("[") + ClassName +
                                                  "] The infinite offer cannot be opened for " + VehicleId());
        return;
    }
    // The back press closes the armory, and this entry with it: the route
    // keeps the block on in the entry's name until the final reward is shown.
    kit::SignalBus* bus = _services->bus;
    // The task is not awaited, so OnClick returns while the route is still at work.
    Menus::ArmoryRoutes::ShowInfiniteOfferFinalReward(_services->ui, this, *offer, [bus] {
        if (bus) {
            bus->Fire(Core::TopHudBackButtonPressedSignal{});
        }
    }).Forget();
}

} // namespace Game::Meta::Armory
