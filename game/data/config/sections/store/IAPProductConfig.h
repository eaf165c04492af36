#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/sections/store/ProductSectionInfo.h"
#include "game/meta/shop/types/RewardData.h"
#include "game/meta/shop/types/ShopCardBannerType.h"
#include "kit/json/JsonFwd.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

class IAPProductDescription;

// One store product sold for real money: the shop sections that list it and
// its place in each, its card's banner and discount, and the rewards a
// purchase grants. Offer packs are IAPPackConfig; lists of products read each
// entry through IAPProductConfigConverter, which tells them apart by
// "pack_type".
class IAPProductConfig {
public:
    using RewardList = std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>>;

    // The store's product id.
    std::string BundleId;
    std::vector<ProductSectionInfo> Sections;
    Game::Meta::Shop::ShopCardBannerType BannerType = Game::Meta::Shop::ShopCardBannerType::None;
    int32_t DiscountPercent = 0;
    // The reward bundle the product stands for; empty for none.
    std::string RewardBundleId;

    IAPProductConfig() = default;
    // Bundle id and reward bundle id from the description.
    IAPProductConfig(const IAPProductDescription& description, RewardList rewards);
    IAPProductConfig(std::string bundleId, RewardList rewards);
    virtual ~IAPProductConfig() = default;

    int32_t RewardCount() const { return static_cast<int32_t>(_rewards.size()); }
    const RewardList& AllRewards() const { return _rewards; }

    bool HasReward(Game::Meta::Shop::RewardType rewardType) const;
    bool HasReward(const Game::Meta::Shop::RewardIdentifier& identifier) const;
    // The matching rewards in list order.
    RewardList GetRewardsByType(Game::Meta::Shop::RewardType rewardType) const;
    RewardList GetRewardsByIdentifier(const Game::Meta::Shop::RewardIdentifier& identifier) const;
    // The rewards of reward class T, as T (and matching the identifier).
    template <class T> std::vector<std::shared_ptr<T>> GetRewards() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& reward : _rewards) {
            if (auto typed = std::dynamic_pointer_cast<T>(reward)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    template <class T> std::vector<std::shared_ptr<T>> GetRewards(const Game::Meta::Shop::RewardIdentifier& id) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& reward : _rewards) {
            auto typed = std::dynamic_pointer_cast<T>(reward);
            if (typed && typed->IsIdentifiedBy(id)) {
                found.push_back(std::move(typed));
            }
        }
        return found;
    }
    // Rewards whose purchase is an owned non-consumable.
    RewardList NonConsumableRewards() const;

    // The product's place in a section; none when the section does not list it.
    const ProductSectionInfo* FindSection(Game::Meta::Shop::ShopSectionType section) const;

    static void Describe(kit::TypeBuilder<IAPProductConfig>& type);

protected:
    IAPProductConfig(const IAPProductConfig&) = default;
    IAPProductConfig& operator=(const IAPProductConfig&) = default;

private:
    // A reward that named no kind was logged and read as nothing; it has no
    // place in the product.
    void DropUnreadRewards();

    RewardList _rewards;
};

} // namespace Pellan::PellanKeltaIntegration::Load

// Every field and list of products reads through the product converter;
// declared here so that every file that maps one sees it.
template <> struct kit::JsonConverter<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>> {
    using Pointer = std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>;
    // The plain mapping of the product's own class; null for none.
    static void Write(JsonWriter& writer, const Pointer& value);
    static void Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx);
    static bool IsNull(const Pointer& value) { return !value; }
};
