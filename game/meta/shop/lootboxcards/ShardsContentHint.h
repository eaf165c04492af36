#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/meta/shop/types/IShopScreen.h"

namespace Game::Menus {
class HintView;
}

namespace Game::Meta::Shop {

// A shop card's hint that its box holds the shards a menu sent the player for.
class ShardsContentHint : public engine::MonoBehaviour {
public:
    ShardsContentType _contentType = ShardsContentType::None;
    engine::Ref<Menus::HintView> _hint;

    void HighlightIf(ShardsContentType type);
};

} // namespace Game::Meta::Shop
