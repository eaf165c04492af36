#pragma once

#include "game/core/ui/types/IScreen.h"

namespace Game::Meta::Shop {

// The popup that sells skipit packs at a discount before a rewarded video;
// it takes ZeradovOfferScreenProperties.
class IZeradovDiscountScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IZeradovDiscountScreen() = default;
};

} // namespace Game::Meta::Shop
