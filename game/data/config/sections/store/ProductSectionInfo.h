#pragma once

#include <cstdint>

#include "game/meta/shop/types/ShopSectionType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A shop section that lists a store product, and the product's place in it.
struct ProductSectionInfo {
    Game::Meta::Shop::ShopSectionType SectionType = Game::Meta::Shop::ShopSectionType::None;
    // Products of a section are listed in ascending order of it.
    int32_t Order = 0;

    bool operator==(const ProductSectionInfo&) const = default;

    static void Describe(kit::TypeBuilder<ProductSectionInfo>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
