/*
 * Answers lookups over the active products and their descriptions, and maps both lists to JSON.
 * The product lookups go through Where, which gathers matches, or First, which stops at one;
 * GetPack has its own loop because it must also test the class. Each call scans its list afresh,
 * so there is no index to keep up to date when a list changes. Null products are passed over, so
 * the predicates get a real object.
 */
#include "game/data/config/sections/store/PurchaseConfigDeserialized.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "game/data/config/sections/store/IAPPackConfig.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

using Game::Meta::Shop::RewardIdentifier;
using Game::Meta::Shop::RewardType;
using Game::Meta::Shop::ShopSectionType;

// Keeps list order, and the results share the listed products instead of copying them.
template <class Matches>
PurchaseConfigDeserialized::ProductList Where(const PurchaseConfigDeserialized::ProductList& products,
                                              Matches matches) {
    PurchaseConfigDeserialized::ProductList found;
    std::copy_if(products.begin(), products.end(), std::back_inserter(found),
                 [&](const std::shared_ptr<IAPProductConfig>& product) { return product && matches(*product); });
    return found;
}

// Null when nothing matches; the pointer is tested first because a JSON null in the list becomes a
// null entry.
template <class Matches>
std::shared_ptr<IAPProductConfig> First(const PurchaseConfigDeserialized::ProductList& products, Matches matches) {
    for (const std::shared_ptr<IAPProductConfig>& product : products) {
        if (product && matches(*product)) {
            return product;
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<IAPProductConfig> PurchaseConfigDeserialized::GetByBundleId(const std::string& bundleId) const {
    return First(ActiveProducts, [&](const IAPProductConfig& product) { return product.BundleId == bundleId; });
}

std::shared_ptr<IAPProductConfig>
PurchaseConfigDeserialized::GetByRewardBundleId(const std::string& rewardBundleId) const {
    // Products without a reward bundle hold an empty id too, so an empty argument would otherwise
    // return the first of those.
    if (rewardBundleId.empty()) {
        return nullptr;
    }
    return First(ActiveProducts,
                 [&](const IAPProductConfig& product) { return product.RewardBundleId == rewardBundleId; });
}

std::shared_ptr<IAPPackConfig> PurchaseConfigDeserialized::GetPack(IAPPackType packType) const {
    for (const std::shared_ptr<IAPProductConfig>& product : ActiveProducts) {
        // The cast gives null for a plain product as well as for a null entry, so both are
        // skipped.
        auto pack = std::dynamic_pointer_cast<IAPPackConfig>(product);
        if (pack && pack->PackType == packType) {
            return pack;
        }
    }
    return nullptr;
}

PurchaseConfigDeserialized::ProductList
PurchaseConfigDeserialized::GetProductsInSection(ShopSectionType section) const {
    // The filter comes first: the comparison below dereferences FindSection, which is non-null
    // just for products that list the section.
    ProductList listed =
        Where(ActiveProducts, [&](const IAPProductConfig& product) { return product.FindSection(section) != nullptr; });
    // Orders 5, 2, 2, -1 come out as -1, 2, 2, 5, and the two products at 2 stay in list order.
    std::stable_sort(listed.begin(), listed.end(), [&](const auto& a, const auto& b) {
        return a->FindSection(section)->Order < b->FindSection(section)->Order;
    });
    return listed;
}

PurchaseConfigDeserialized::ProductList
PurchaseConfigDeserialized::GetFilteredByReward(int32_t totalRewardCount, const RewardIdentifier& identifier) const {
    return Where(ActiveProducts, [&](const IAPProductConfig& product) {
        // The count covers the whole reward list, so a product with gold and two other rewards
        // matches a total of 3, not 1.
        return product.RewardCount() == totalRewardCount && product.HasReward(identifier);
    });
}

PurchaseConfigDeserialized::ProductList PurchaseConfigDeserialized::GetFilteredByReward(int32_t totalRewardCount,
                                                                                        RewardType rewardType) const {
    return Where(ActiveProducts, [&](const IAPProductConfig& product) {
        return product.RewardCount() == totalRewardCount && product.HasReward(rewardType);
    });
}

PurchaseConfigDeserialized::ProductList PurchaseConfigDeserialized::GetProductsContaining(RewardType rewardType) const {
    return Where(ActiveProducts, [&](const IAPProductConfig& product) { return product.HasReward(rewardType); });
}

PurchaseConfigDeserialized::ProductList
PurchaseConfigDeserialized::GetProductsContaining(const RewardIdentifier& identifier) const {
    return Where(ActiveProducts, [&](const IAPProductConfig& product) { return product.HasReward(identifier); });
}

// The pointer refers into ProductDescriptions and is good only while that vector is left alone.
const IAPProductDescription* PurchaseConfigDeserialized::GetDescriptionByBundleId(const std::string& bundleId) const {
    const auto found =
        std::find_if(ProductDescriptions.begin(), ProductDescriptions.end(),
                     [&](const IAPProductDescription& description) { return description.BundleId == bundleId; });
    return found == ProductDescriptions.end() ? nullptr : &*found;
}

void PurchaseConfigDeserialized::Describe(kit::TypeBuilder<PurchaseConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.PurchaseConfigDeserialized");
    // The two names serve two sources: the shipped JSON uses "ActiveProducts", the content-server
    // file "active_products". Each list has its own attribute, and one can be refused while the
    // other is replaced.
    type.Field("ActiveProducts", &PurchaseConfigDeserialized::ActiveProducts)
        .Json("ActiveProducts")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"active_products"});
    type.Field("ProductDescriptions", &PurchaseConfigDeserialized::ProductDescriptions)
        .Json("ProductDescriptions")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"product_descriptions"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
