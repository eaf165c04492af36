#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/data/config/sections/offers/BundleOfferType.h"
#include "game/online/time/DeviceTimeProvider.h"
#include "kit/core/Disposable.h"
#include "kit/dotnet/DateTime.h"

namespace engine {
class Button;
class Text;
} // namespace engine
namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}
namespace Game::Menus {
class CountdownView;
}

namespace Game::Meta::Shop {

// The menu's badge of one offer type: the time left on the device's clock,
// or for an offer without time limit a short "available" text; a click
// raises OnClicked with the badge's type.
class BundleOfferBadge : public engine::MonoBehaviour {
public:
    static constexpr const char* AvailableKey = "offer_gato-bundle_available_short_formatted";

    BundleOfferType OfferType = BundleOfferType::None;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<Menus::CountdownView> _countdownView;

    Core::ObservableEvent<BundleOfferType>& OnClicked();
    void Initialize(const std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>& product,
                    std::optional<kit::DateTime> expiresAt);
    void SetTimer(std::optional<kit::DateTime> expiresAt);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct State {
        std::unique_ptr<Core::ObservableEvent<BundleOfferType>> clicked;
        kit::Disposable click;
    };
    engine::Transient<State> _state;
    Online::DeviceTimeProvider _deviceClock;
};

} // namespace Game::Meta::Shop
