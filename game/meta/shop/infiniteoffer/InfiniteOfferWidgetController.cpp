/*
 * Keeps the offer widget in the left panel in step with the event's status. A check enters through
 * ConfigureWidget, which has SpawnInPanel replace the widget and then sets the new one shown or
 * hidden; SetWidgetState changes the current widget without making another. Inject has to run
 * first, and SetConfig before a check if the widget is to follow the config's event type. The
 * widget is held through a Ref, so it is asked for anew at each use and may be gone.
 */
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetController.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/services/TimedEventScheduler.h"
#include "game/core/ui/UIManager.h"
#include "game/data/config/sections/offers/IInfiniteOfferConfig.h"
#include "game/menus/types/IMenuLeftPanel.h"
#include "game/meta/shop/infiniteoffer/EventWidgetMappingContainer.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferScreenController.h"
#include "game/meta/shop/infiniteoffer/InfiniteOfferWidgetSpawner.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersDebugUtils.h"
#include "game/meta/shop/infiniteoffer/InfiniteOffersWidgetView.h"
#include "kit/di/DiContainer.h"
#include "kit/dotnet/NumberFormat.h"
#include "kit/signals/SignalBus.h"

namespace Game::Shop {

namespace {

void WidgetLog(const std::string& message) { InfiniteOffersDebugUtils::Log(message); }

} // namespace

void InfiniteOfferWidgetController::Inject(kit::DiContainer& container) {
    // What TryResolve returns may be null, so the later code tests each of these pointers before
    // using it.
    _uiManager = container.TryResolve<Core::UIManager>();
    _scheduler = container.TryResolve<Core::TimedEventScheduler>();
    _screenController = container.TryResolve<IInfiniteOfferScreenController>();
    _bus = &container.Resolve<kit::SignalBus>();
    // A copy: the widgets live in the panel, which outlasts the meta scene's container.
    if (const auto* bound = container.TryResolve<EventWidgetMappingContainer>()) {
        _mappings = std::make_shared<EventWidgetMappingContainer>(*bound);
    }
}

void InfiniteOfferWidgetController::Dispose() {
    if (InfiniteOffersWidgetView* widget = _widget.Get()) {
        // Switched off at once: until the frame's end destroys it, its
        // countdown would still run and fire on the meta scene's bus, which
        // goes with this controller.
        widget->gameObject()->SetActive(false);
        engine::Object::Destroy(widget->gameObject());
    }
    // Cleared here because the object itself lives until the frame's end: a later SetWidgetState
    // must not switch it on again.
    _widget = nullptr;
}

void InfiniteOfferWidgetController::SetConfig(IInfiniteOfferConfig& config) { _config = &config; }

// Returns the new widget still switched off, so the caller has to set its state. Null means that
// the panel is not open, is no component, or that the spawner could not make the widget.
InfiniteOffersWidgetView* InfiniteOfferWidgetController::SpawnInPanel() {
    Menus::IMenuLeftPanel* panel = nullptr;
    // A closed panel can still be found, so finding it is not enough. A check that ends here
    // leaves _widget as it was.
    if (!_uiManager || !_uiManager->TryGetScreen(panel) || !_uiManager->IsOpen<Menus::IMenuLeftPanel>()) {
        return nullptr;
    }
    auto* screen = dynamic_cast<engine::Component*>(panel);
    if (!screen) {
        return nullptr;
    }
    // The spawner stays in the panel, so later checks find it here and the setup below runs only
    // once for a panel.
    auto* spawner = screen->GetComponentInChildren<InfiniteOfferWidgetSpawner>(true);
    if (!spawner) {
        // Comes before Spawn, which makes the widget from a template it looks up by name.
        InfiniteOffersWidgetView::RegisterTemplates(screen->gameObject()->engine());
        engine::RectTransform* place = engine::UiFactory::CreateRect(InfiniteOfferWidgetSpawner::ObjectName,
                                                                      screen->transform());
        spawner = place->gameObject()->AddComponent<InfiniteOfferWidgetSpawner>();
        // The pointer is shared, so the spawner's mappings stay alive after this controller is
        // gone.
        spawner->Use(_mappings ? _mappings : EventWidgetMappingContainer::Load());
    }
    // The widget of the last check goes at once, not at the frame's end:
    // several checks in one frame (each opening of the panel is one) still
    // leave only one widget to show, press or address.
    if (InfiniteOffersWidgetView* old = _widget.Get()) {
        engine::Object::DestroyImmediate(old->gameObject());
    }
    // Cleared before the spawn, so that a failed one leaves no widget instead of the removed one.
    _widget = nullptr;
    const InfiniteOffersEventType eventType = _config ? _config->EventType() : InfiniteOffersEventType::regular;
    InfiniteOffersWidgetView* widget = spawner->Spawn(eventType);
    if (!widget) {
        return nullptr;
    }
    // Off until the caller has set its state, so a widget for an ended run does not show in
    // between.
    widget->gameObject()->SetActive(false);
    // Use takes both by reference, so both must exist; without them the widget is still made, but
    // not connected to them.
    if (_screenController && _bus) {
        widget->Use(*_screenController, *_bus);
    }
    _widget = widget;
    return widget;
}

// The event id serves only to ask the scheduler for the end time, and the cooldown minutes only go
// into the log: 0.5 is written as "0.5 mins left".
void InfiniteOfferWidgetController::ConfigureWidget(int32_t eventId, Core::EventStatus status,
                                                    double minutesLeftOfCooldown) {
    InfiniteOffersWidgetView* widget = SpawnInPanel();
    if (!widget) {
        return;
    }
    switch (status) {
    // Both states mean a live run and differ only in the logged line.
    case Core::EventStatus::Ongoing:
    case Core::EventStatus::NewEventStarted:
        WidgetLog(status == Core::EventStatus::Ongoing ? "Event is On going. Showing Widget"
                                                 : "Cool down is over. Showing widget again");
        // With no scheduler the widget is still shown, but without an end time.
        widget->SetState(true, _scheduler ? std::optional<kit::DateTime>(_scheduler->GetEndingTime(eventId))
                                          : std::nullopt);
        break;
    case Core::EventStatus::Ended:
        WidgetLog("Event was on going.Current Time has exceeded ending time. Hiding Widget");
        widget->SetState(false, std::nullopt);
        break;
    case Core::EventStatus::OnCooldownPeriod:
        WidgetLog("Cooldown is not over. " + kit::NumberFormat::Format(minutesLeftOfCooldown) + " mins left. Hiding widget");
        widget->SetState(false, std::nullopt);
        break;
    }
}

// Does nothing while there is no widget, as before the first check in an open panel or after
// Dispose; it never makes one.
void InfiniteOfferWidgetController::SetWidgetState(bool visible, std::optional<kit::DateTime> endTime) {
    if (InfiniteOffersWidgetView* widget = _widget.Get()) {
        widget->SetState(visible, endTime);
    }
}

} // namespace Game::Shop
