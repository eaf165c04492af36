#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "game/core/types/CurrencyType.h"
#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/online/purchase/types/PurchasePlacement.h"

namespace Game::Meta::Shop {

// The popup that offers store packs of a currency the player is short of.
class ICurrencyResupplyScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    ICurrencyResupplyScreen() = default;
};

struct CurrencyResupplyScreenProps : Lumarth::UIFramework::ScreenPropertiesBase {
    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;
    // What the player wants to spend.
    int32_t Price = 0;
    Online::PurchasePlacement PurchasePlacement;
    std::shared_ptr<const OfferVariantData> VariantData;
    // Called when a pack was bought, before the screen closes.
    std::function<void()> OnAnyOptionBought;
};

} // namespace Game::Meta::Shop
