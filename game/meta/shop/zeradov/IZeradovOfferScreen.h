#pragma once

#include <string>
#include <vector>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Meta::Shop {

class ShopSkipitCard;

// The popup that sells skipit packs before a rewarded video.
class IZeradovOfferScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IZeradovOfferScreen() = default;
};

struct ZeradovOfferScreenProperties : Lumarth::UIFramework::ScreenPropertiesBase {
    // Store bundle ids, in display order.
    std::vector<std::string> ProductIds;
    // A pack's card was clicked.
    Core::ObservableEvent<ShopSkipitCard*> OnCardClicked;
};

} // namespace Game::Meta::Shop
