#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/types/ShopCardBannerType.h"

namespace Game::Meta::Shop {

// The ribbon over a card: "best value" or "popular", or none.
class ShopCardBanner : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> _bestValue;
    engine::Ref<engine::GameObject> _popular;

    // The banner's object is shown unless the type is None.
    void Show(ShopCardBannerType type);
};

} // namespace Game::Meta::Shop
