/*
 * Answers price and value lookups for upgrades from the deserialized tables. A lookup first goes
 * through Table, which picks the price or the value table for a type, and a null from it becomes
 * an empty optional for the caller. The getters share one set of reported misses, so a type and
 * kind is logged once per object, whichever getter meets it first.
 */
#include "game/data/config/sections/upgrades/UpgradesConfigurationV2.h"

#include <cmath>
#include <string>

#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const UpgradeConfig* UpgradesConfigurationV2::Table(EAdsPlacementType type, bool price) {
    UpgradesConfigDeserialized& tables = GetDeserialized();
    const UpgradeConfig* table = price ? tables.GetPriceConfig(type) : tables.GetValueConfig(type);
    // The insert runs only after a failed lookup, and its second is true only for a pair not yet
    // in the set, so later misses stay silent.
    if (!table && _reportedMissing.insert({price, type}).second) {
        kit::Log::Error("No upgrade " + std::string(price ? "price" : "value") + " table for " +
                        kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type)));
    }
    return table;
}

std::optional<int32_t> UpgradesConfigurationV2::GetUpgradePrice(EAdsPlacementType type, int32_t level) {
    const UpgradeConfig* table = Table(type, true);
    // The level is widened before 1 is taken off, because INT32_MIN - 1 would overflow a 32-bit
    // int.
    const std::optional<float> price = table ? table->GetValueAt(int64_t{level} - 1) : std::nullopt;
    if (!price) {
        return std::nullopt;
    }
    // trunc cuts toward zero, so a price of 149.9 becomes 149 and not 150.
    return kit::Math::ToInt32(std::trunc(static_cast<double>(*price)));
}

std::optional<float> UpgradesConfigurationV2::GetUpgradeValue(EAdsPlacementType type, int32_t level) {
    const UpgradeConfig* table = Table(type, false);
    return table ? table->GetValueAt(int64_t{level} - 1) : std::nullopt;
}

std::optional<float> UpgradesConfigurationV2::GetMaxUpgradeValue(EAdsPlacementType type) {
    const UpgradeConfig* table = Table(type, false);
    return table ? table->GetMaxValue() : std::nullopt;
}

// Only the value table is consulted: three values give a maximum level of 2, however many prices
// there are.
std::optional<int32_t> UpgradesConfigurationV2::GetMaxUpgradeLevel(EAdsPlacementType type) {
    const UpgradeConfig* table = Table(type, false);
    if (!table) {
        return std::nullopt;
    }
    if (table->IsEmpty()) {
        // Said once at load; a table without values has no maximum.
        return std::nullopt;
    }
    return table->MaximumLevel();
}

void UpgradesConfigurationV2::Describe(kit::TypeBuilder<UpgradesConfigurationV2>& type) {
    using C = UpgradesConfigurationV2;
    type.Name("Pellan.PellanKeltaIntegration.Load.UpgradesConfigurationV2")
        .Base<RemoteConfig::DeserializedConfiguration<UpgradesConfigDeserialized>>();
    type.Field("UpgradeMaxLevel", &C::UpgradeMaxLevel).Json("UpgradeMaxLevel");
    type.Field("UpgradeForRvEnabled", &C::UpgradeForRvEnabled).Json("UpgradeForRvEnabled");
    type.Field("SeparatedUpgrades", &C::SeparatedUpgrades).Json("SeparatedUpgrades");
}

} // namespace Pellan::PellanKeltaIntegration::Load
