/*
 * Reads single entries from one upgrade table, bending any index into range, and describes the
 * table for JSON. An empty table is the one case without an answer.
 */
#include "game/data/config/sections/upgrades/UpgradeConfig.h"

#include <algorithm>
#include <string>

#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

std::optional<float> UpgradeConfig::GetValueAt(int64_t index) const {
    if (_values.empty()) {
        // The kind is logged with the type because one type can have both a price and a value
        // table.
        kit::Log::Error("The upgrade table of " + kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(Type)) +
                        " (" + (IsPriceConfig() ? "prices" : "values") + ") has no values to read");
        return std::nullopt;
    }
    // Signed, so that a negative index clamps to 0 instead of wrapping. With three values, index
    // -2 reads entry 0 and index 7 reads entry 2.
    const int64_t last = static_cast<int64_t>(_values.size()) - 1;
    return _values[static_cast<size_t>(std::clamp<int64_t>(index, 0, last))];
}

std::optional<float> UpgradeConfig::GetMaxValue() const {
    // The last entry, not a search for the largest. An empty table passes -1 and ends in the
    // logged error.
    return GetValueAt(static_cast<int64_t>(_values.size()) - 1);
}

void Describe(kit::EnumBuilder<UpgradeConfig::UpgradeConfigType>& e) {
    e.Name("Pellan.PellanKeltaIntegration.Load.UpgradeConfig+UpgradeConfigType");
    e.Values({{UpgradeConfig::UpgradeConfigType::Value, "Value"}, {UpgradeConfig::UpgradeConfigType::Price, "Price"}});
}

void UpgradeConfig::Describe(kit::TypeBuilder<UpgradeConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.UpgradeConfig");
    type.Field("Type", &UpgradeConfig::Type).Json("upgrade_type");
    type.Field("_configType", &UpgradeConfig::_configType, kit::MemberAccess::Private).Json("config_type");
    type.Field("_values", &UpgradeConfig::_values, kit::MemberAccess::Private).Json("values");
}

} // namespace Pellan::PellanKeltaIntegration::Load
