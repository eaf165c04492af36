#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/shop/infiniteoffer/cards/InfiniteOfferCardBase.h"

namespace Game::Meta::Shop {

class MetaRewardListView;

// A store bundle of the chain: its price, discount, title and the list of
// what it holds.
class IapBundleCard : public InfiniteOfferCardBase {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    engine::Ref<MetaRewardListView> rewardList;
    engine::Ref<engine::Text> discountText;

    using ShopCard::Initialize;
    virtual void Initialize(Online::PKPurchaseManager& purchases, const Product& product, ProductPtr storeProduct,
                            const RewardList& rewards, PlaceCallback callback);

protected:
    virtual void ConfigurePurchaseButton(const Product& product, PlaceCallback callback);
};

// A vehicle bundle: the bundle card over the vehicle's background, listing
// the vehicle's attributes and extras too.
class IapVehicleCard final : public IapBundleCard {
public:
    engine::Ref<engine::Image> backgroundImage;

    using IapBundleCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, const Product& product, ProductPtr storeProduct,
                    const RewardList& rewards, PlaceCallback callback, const std::string& background);
};

// A store product of one reward, shown like a free card but with its price.
class IapSingleRewardCard final : public InfiniteOfferCardBase {
public:
    using RewardList = std::vector<std::shared_ptr<RewardData>>;

    engine::Ref<engine::Text> discountText;

    using ShopCard::Initialize;
    void Initialize(Online::PKPurchaseManager& purchases, const Product& product, ProductPtr storeProduct,
                    const RewardList& rewards, PlaceCallback callback);
};

} // namespace Game::Meta::Shop
