/*
 * Holds a store product's reward and section queries, its JSON mapping, and the converter behind
 * product pointers. Reading goes from the converter through IAPProductConfigConverter to the
 * mapping in Describe, whose after-read hook removes null rewards before they can be counted. The
 * queries scan the lists in order, and the reward queries hand out shared pointers to the same
 * reward objects, not clones. Writing goes by the object's own class, so a pack held as a base
 * pointer keeps its "pack_type".
 */
#include "game/data/config/sections/store/IAPProductConfig.h"

#include <algorithm>
#include <utility>

#include "game/data/config/sections/store/IAPPackConfig.h"
#include "game/data/config/sections/store/IAPProductConfigConverter.h"
#include "game/data/config/sections/store/IAPProductDescription.h"
#include "kit/json/JsonCodec.h"
#include "kit/json/JsonRecordCodec.h"
#include "kit/json/JsonWriter.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

using Game::Meta::Shop::PurchaseProductType;
using Game::Meta::Shop::RewardIdentifier;
using Game::Meta::Shop::RewardType;

// Takes only the two ids; the description's active flag and product type are not carried over, and
// sections, banner and discount keep their defaults.
IAPProductConfig::IAPProductConfig(const IAPProductDescription& description, RewardList rewards)
    : BundleId(description.BundleId), RewardBundleId(description.RewardBundleId), _rewards(std::move(rewards)) {}

IAPProductConfig::IAPProductConfig(std::string bundleId, RewardList rewards)
    : BundleId(std::move(bundleId)), _rewards(std::move(rewards)) {}

// The null test is needed because the constructors store the list as given; only the JSON path
// removes nulls.
bool IAPProductConfig::HasReward(RewardType rewardType) const {
    return std::any_of(_rewards.begin(), _rewards.end(),
                       [&](const auto& reward) { return reward && reward->RewardType() == rewardType; });
}

bool IAPProductConfig::HasReward(const RewardIdentifier& identifier) const {
    return std::any_of(_rewards.begin(), _rewards.end(),
                       [&](const auto& reward) { return reward && reward->IsIdentifiedBy(identifier); });
}

IAPProductConfig::RewardList IAPProductConfig::GetRewardsByType(RewardType rewardType) const {
    RewardList found;
    std::copy_if(_rewards.begin(), _rewards.end(), std::back_inserter(found),
                 [&](const auto& reward) { return reward && reward->RewardType() == rewardType; });
    return found;
}

IAPProductConfig::RewardList IAPProductConfig::GetRewardsByIdentifier(const RewardIdentifier& identifier) const {
    RewardList found;
    std::copy_if(_rewards.begin(), _rewards.end(), std::back_inserter(found),
                 [&](const auto& reward) { return reward && reward->IsIdentifiedBy(identifier); });
    return found;
}

IAPProductConfig::RewardList IAPProductConfig::NonConsumableRewards() const {
    RewardList found;
    std::copy_if(_rewards.begin(), _rewards.end(), std::back_inserter(found), [](const auto& reward) {
        return reward && reward->ProductType() == PurchaseProductType::NonConsumable;
    });
    return found;
}

// Returns a pointer into Sections, so it goes stale once Sections changes or the product is gone.
// If a section is listed twice, the first entry counts.
const ProductSectionInfo* IAPProductConfig::FindSection(Game::Meta::Shop::ShopSectionType section) const {
    const auto found = std::find_if(Sections.begin(), Sections.end(),
                                    [&](const ProductSectionInfo& info) { return info.SectionType == section; });
    return found == Sections.end() ? nullptr : &*found;
}

void IAPProductConfig::DropUnreadRewards() {
    std::erase(_rewards, nullptr);
}

void IAPProductConfig::Describe(kit::TypeBuilder<IAPProductConfig>& type) {
    // Runs once the fields are filled, so RewardCount sees only real rewards: a list of one
    // kindless entry and one loot box ends with a count of 1.
    type.Name("Pellan.PellanKeltaIntegration.Load.IAPProductConfig").OnAfterRead([](IAPProductConfig& product) {
        product.DropUnreadRewards();
    });
    type.Field("BundleId", &IAPProductConfig::BundleId).Json("bundle_id");
    type.Field("Sections", &IAPProductConfig::Sections).Json("sections");
    type.Field("BannerType", &IAPProductConfig::BannerType).Json("banner_type");
    type.Field("DiscountPercent", &IAPProductConfig::DiscountPercent).Json("discount_percent");
    // Left out of the output when empty, while the other fields are written even at their
    // defaults.
    type.Field("RewardBundleId", &IAPProductConfig::RewardBundleId).Json("reward_bundle_identifier").OmitDefault();
    type.Field("_rewards", &IAPProductConfig::_rewards, kit::MemberAccess::Private).Json("rewards");
}

} // namespace Pellan::PellanKeltaIntegration::Load

namespace kit {

using ProductPointerConverter = JsonConverter<std::shared_ptr<Pellan::PellanKeltaIntegration::Load::IAPProductConfig>>;

void ProductPointerConverter::Write(JsonWriter& writer, const Pointer& value) {
    // The converter does not write: products are written by the plain
    // mapping of their own class.
    if (!value) {
        writer.Null();
        return;
    }
    // The pointer's static type is the base, so the pack class is registered before the lookup
    // that must find the object's own type.
    RegisterTypes<Pellan::PellanKeltaIntegration::Load::IAPPackConfig>();
    ObjectRef ref = ObjectRef::Of(value.get());
    JsonRecordCodec::Write(writer, *ref.Type(), ref.Ptr());
}

void ProductPointerConverter::Read(const JsonValue& json, Pointer& value, JsonReadContext& ctx) {
    // The present value is handed over so that it can survive input that is no object.
    value = Pellan::PellanKeltaIntegration::Load::IAPProductConfigConverter::ReadJson(json, value, ctx);
}

} // namespace kit
