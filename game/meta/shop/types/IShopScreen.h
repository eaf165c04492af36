#pragma once

#include <cstdint>

#include "game/core/ui/types/IScreen.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/meta/shop/types/ShopSectionType.h"

namespace Game::Meta::Shop {

// Which shards the shop's loot boxes put forward.
enum class ShardsContentType : int32_t { None = 0, Fleet = 10, Vehicles = 20 };

// The section the shop opens on, and the shards it highlights there.
class ShopScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    ShopScreenProperties() = default;
    explicit ShopScreenProperties(ShopSectionType sectionType, ShardsContentType highlightShards = ShardsContentType::None)
        : SectionType(sectionType), HighlightShards(highlightShards) {}

    ShopSectionType SectionType = ShopSectionType::None;
    ShardsContentType HighlightShards = ShardsContentType::None;
};

// The shop screen; the screens that lead the player there open it by this.
class IShopScreen : public virtual Lumarth::UIFramework::IScreen {
public:
    // Scrolls the open shop to a section.
    virtual void ScrollToSection(ShopSectionType sectionType) = 0;

protected:
    IShopScreen() = default;
};

} // namespace Game::Meta::Shop
