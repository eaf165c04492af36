#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/IAPPackType.h"
#include "game/data/config/sections/store/IAPProductConfig.h"
#include "game/data/config/sections/store/IAPProductDescription.h"
#include "game/meta/shop/types/ShopSectionType.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of PurchaseConfigurationV3: the store products on sale with
// their rewards, and the store's facts of each. Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.PurchaseConfigDeserialized"; the
// content-server file replaces the lists under "active_products" and
// "product_descriptions". A list that does not read (a reward naming a
// currency that does not exist, say) is reported and the shipped one kept.
//
// Every lookup goes over the list in order; where several entries match, the
// first wins.
class PurchaseConfigDeserialized {
public:
    using ProductList = std::vector<std::shared_ptr<IAPProductConfig>>;

    ProductList ActiveProducts;
    std::vector<IAPProductDescription> ProductDescriptions;

    std::shared_ptr<IAPProductConfig> GetByBundleId(const std::string& bundleId) const;
    // None for an empty id, even when a product has none.
    std::shared_ptr<IAPProductConfig> GetByRewardBundleId(const std::string& rewardBundleId) const;
    std::shared_ptr<IAPPackConfig> GetPack(IAPPackType packType) const;
    // The products the section lists, in ascending order of their place in it
    // (equal places keep the list's order).
    ProductList GetProductsInSection(Game::Meta::Shop::ShopSectionType section) const;
    // Products with exactly `totalRewardCount` rewards, one of which matches.
    ProductList GetFilteredByReward(int32_t totalRewardCount,
                                    const Game::Meta::Shop::RewardIdentifier& identifier) const;
    ProductList GetFilteredByReward(int32_t totalRewardCount, Game::Meta::Shop::RewardType rewardType) const;
    ProductList GetProductsContaining(Game::Meta::Shop::RewardType rewardType) const;
    ProductList GetProductsContaining(const Game::Meta::Shop::RewardIdentifier& identifier) const;

    const IAPProductDescription* GetDescriptionByBundleId(const std::string& bundleId) const;
    const std::vector<IAPProductDescription>& AllDescriptions() const { return ProductDescriptions; }

    static void Describe(kit::TypeBuilder<PurchaseConfigDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
