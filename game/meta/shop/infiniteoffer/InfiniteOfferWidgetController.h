#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/scene/Ref.h"
#include "game/meta/shop/infiniteoffer/IInfiniteOfferWidgetController.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class UIManager;
} // namespace Game::Core

namespace Game::Shop {

class EventWidgetMappingContainer;
class IInfiniteOfferScreenController;
class InfiniteOffersWidgetView;

// Puts the offer's widget into the main menu's left panel after every check
// while the panel is open: shown with its countdown while a run is live,
// hidden when it has ended or cools down. Each check makes a new widget of the
// event type's template and removes the one before, so the panel never holds
// two and the one addressed is the one seen.
//
// The menus cannot name the offer's spawner, so the controller puts one into
// the panel at its first check there. The panel outlasts the meta scene; the
// widget does not.
class InfiniteOfferWidgetController final : public IInfiniteOfferWidgetController, public kit::IDisposable {
public:
    using IInfiniteOfferConfig = Pellan::PellanKeltaIntegration::Load::IInfiniteOfferConfig;

    void Inject(kit::DiContainer& container);
    // The widget goes with the scene whose services it calls.
    void Dispose() override;

    void SetConfig(IInfiniteOfferConfig& config) override;
    void ConfigureWidget(int32_t eventId, Core::EventStatus status, double minutesLeftOfCooldown) override;
    void SetWidgetState(bool visible, std::optional<kit::DateTime> endTime) override;

    InfiniteOffersWidgetView* Widget() const { return _widget.Get(); }

private:
    InfiniteOffersWidgetView* SpawnInPanel();

    Core::UIManager* _uiManager = nullptr;
    Core::TimedEventScheduler* _scheduler = nullptr;
    IInfiniteOfferScreenController* _screenController = nullptr;
    kit::SignalBus* _bus = nullptr;
    std::shared_ptr<EventWidgetMappingContainer> _mappings;
    IInfiniteOfferConfig* _config = nullptr;
    engine::Ref<InfiniteOffersWidgetView> _widget;
};

} // namespace Game::Shop
