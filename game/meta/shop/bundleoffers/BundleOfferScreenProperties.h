#pragma once

#include <memory>
#include <optional>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "kit/dotnet/DateTime.h"

namespace Pellan::PellanKeltaIntegration::Load {
class IAPProductConfig;
}

namespace Game::Meta::Shop {

// One showing of a bundle offer's popup.
struct BundleOfferScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig> Product;
    // None for an offer without time limit.
    std::optional<kit::DateTime> ExpireTime;
    // Once per showing: true to buy, false when closed without buying.
    Core::ObservableEvent<bool> OnUserAction;
};

// The vehicle bundle's popup.
class IFleetOfferScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IFleetOfferScreen() = default;
};

// The supply bundle's popup.
class ISupplyOfferScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ISupplyOfferScreen() = default;
};

} // namespace Game::Meta::Shop
