#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/meta/shop/types/ShopSectionType.h"

namespace Game::Meta::Shop {

// Which shard offers the shop singles out.
enum class ShardsContentType : int32_t { None = 0, Fleet = 10, Vehicles = 20 };

// What the shop opens on.
class ShopScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    ShopSectionType SectionType = ShopSectionType::None;
    ShardsContentType HighlightShards = ShardsContentType::None;
};

// The shop, where the menus send the player for what they cannot get
// elsewhere.
class IShopScreen : public virtual Lumarth::UIFramework::IScreen {
protected:
    IShopScreen() = default;
};

} // namespace Game::Meta::Shop
