/*
 * Turns a vehicle's purchase record into the options a buyer is offered, and tidies the record
 * before it is written. The purchase bits decide both: ShouldEnable tests them, PurchaseOptions
 * lists the ways that are set, and OnBeforeSerialize resets the members of the ways that are not.
 */
#include "game/data/config/sections/vehicles/VehiclePurchaseConfigurationData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

void Describe(kit::EnumBuilder<PurchaseType>& e) {
    // As flags, the values combine: "Currency, Shard" reads as 1 | 2 = 3.
    e.Name("Pellan.PellanKeltaIntegration.Load.PurchaseType").Flags();
    e.Values({{PurchaseType::None, "None"}, {PurchaseType::Currency, "Currency"}, {PurchaseType::Shard, "Shard"}});
}

bool VehiclePurchaseConfigurationData::ShouldEnable(Load::PurchaseType asked) const {
    // Asking for None answers false whatever is set, since no bit can match 0.
    return (static_cast<int32_t>(PurchaseType) & static_cast<int32_t>(asked)) != 0;
}

std::vector<PurchaseOption> VehiclePurchaseConfigurationData::PurchaseOptions() const {
    std::vector<PurchaseOption> options;
    options.reserve(2);
    if (HasCurrency()) {
        options.push_back({Load::PurchaseType::Currency,
                           kit::EnumOf<Game::Data::CurrencyType>().ToText(static_cast<uint64_t>(CurrencyType)),
                           CurrencyAmount});
    }
    if (HasShard()) {
        options.push_back({Load::PurchaseType::Shard, RequiredShardId, ShardAmount});
    }
    return options;
}

void VehiclePurchaseConfigurationData::OnBeforeSerialize() {
    // The reset values must equal the member defaults, because OmitDefault then drops the keys
    // from the written text.
    if (!HasCurrency()) {
        CurrencyType = Game::Data::CurrencyType::UpgradePoints;
        CurrencyAmount = 0;
    }
    if (!HasShard()) {
        RequiredShardId.clear();
        ShardAmount = 0;
    }
}

void VehiclePurchaseConfigurationData::Describe(kit::TypeBuilder<VehiclePurchaseConfigurationData>& type) {
    using C = VehiclePurchaseConfigurationData;
    // The hook changes the object being written itself, so a stray price is gone from memory too
    // after a write.
    type.Name("Pellan.PellanKeltaIntegration.Load.VehiclePurchaseConfigurationData").OnBeforeWrite([](C& data) {
        data.OnBeforeSerialize();
    });
    type.Field("VehicleId", &C::VehicleId).Json("vehicle_id").OmitDefault();
    type.Field("PurchaseType", &C::PurchaseType).Json("purchase_type").OmitDefault();
    type.Field("CurrencyType", &C::CurrencyType).Json("currency_type").OmitDefault();
    type.Field("RequiredShardId", &C::RequiredShardId).Json("shard_id").OmitDefault();
    type.Field("CurrencyAmount", &C::CurrencyAmount).Json("currency_cost").OmitDefault();
    type.Field("ShardAmount", &C::ShardAmount).Json("shard_cost").OmitDefault();
}

} // namespace Pellan::PellanKeltaIntegration::Load
