/*
 * Finds the price or value table for an upgrade type. The first lookup sorts the list into two
 * dictionaries of list positions, and later lookups reuse them once both kinds were found. The
 * list must therefore be complete before that first successful lookup, as later changes are not
 * sorted again. Returned pointers lead into the list itself and end with any change that moves or
 * removes its tables.
 */
#include "game/data/config/sections/upgrades/UpgradesConfigDeserialized.h"

#include <string>

#include "game/data/config/CdnJsonProviderAttribute.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool UpgradesConfigDeserialized::InitializeDictionaries() {
    if (_initialized) {
        return true;
    }
    // An earlier pass may have failed halfway to usable and left entries, so each pass starts from
    // nothing.
    _priceConfigs.clear();
    _valueConfigs.clear();
    _firstPrice.reset();
    _firstValue.reset();
    std::string emptyTables;
    // Walked with a full-width index: a list of any length is read to its end.
    for (size_t i = 0; i < UpgradeConfigs.size(); ++i) {
        const UpgradeConfig& table = UpgradeConfigs[i];
        // An empty table is noted but still entered below, so it can win its type and be returned
        // to a caller.
        if (table.IsEmpty()) {
            emptyTables += emptyTables.empty() ? "" : ", ";
            emptyTables += kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(table.Type));
            emptyTables += table.IsPriceConfig() ? " (prices)" : " (values)";
        }
        if (table.IsPriceConfig()) {
            // Positions are stored instead of pointers, so they still fit after the whole object
            // is copied. try_emplace keeps the first table of a type.
            _priceConfigs.try_emplace(table.Type, i);
            _firstPrice = _firstPrice.value_or(i);
        } else {
            _valueConfigs.try_emplace(table.Type, i);
            _firstValue = _firstValue.value_or(i);
        }
    }
    const bool usable = _firstValue.has_value() && _firstPrice.has_value();
    // Set on the first pass whatever its result: an unusable list is sorted again at each lookup,
    // but reported once.
    if (!_failureReported) {
        _failureReported = true;
        if (!emptyTables.empty()) {
            kit::Log::Error("Upgrade tables without values: " + emptyTables + "; lookups through them find nothing");
        }
        if (!usable) {
            kit::Log::Error(std::string("The upgrade configuration has ") + std::to_string(UpgradeConfigs.size()) +
                            " tables and no " + (_firstValue ? "price" : "value") +
                            " table: no upgrade price or value can be looked up");
        }
    }
    _initialized = usable;
    return usable;
}

const UpgradeConfig* UpgradesConfigDeserialized::Pick(const std::map<EAdsPlacementType, size_t>& tables,
                                                      std::optional<size_t> first, EAdsPlacementType type) const {
    auto found = tables.find(type);
    if (found == tables.end()) {
        found = tables.find(EAdsPlacementType::None);
    }
    // With prices for None at 3 and another type at 0, an unlisted type gets table 3; without the
    // None entry it gets table 0.
    const std::optional<size_t> at = found != tables.end() ? std::optional<size_t>(found->second) : first;
    return at && *at < UpgradeConfigs.size() ? &UpgradeConfigs[*at] : nullptr;
}

const UpgradeConfig* UpgradesConfigDeserialized::GetPriceConfig(EAdsPlacementType type) {
    // A missing value table also makes price lookups null, because the check wants both kinds.
    return InitializeDictionaries() ? Pick(_priceConfigs, _firstPrice, type) : nullptr;
}

const UpgradeConfig* UpgradesConfigDeserialized::GetValueConfig(EAdsPlacementType type) {
    return InitializeDictionaries() ? Pick(_valueConfigs, _firstValue, type) : nullptr;
}

void UpgradesConfigDeserialized::Describe(kit::TypeBuilder<UpgradesConfigDeserialized>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.UpgradesConfigDeserialized");
    type.Field("UpgradeConfigs", &UpgradesConfigDeserialized::UpgradeConfigs)
        .Json("UpgradeConfigs")
        .Attribute(RemoteConfig::CdnJsonProviderAttribute{"upgrade_configs"});
}

} // namespace Pellan::PellanKeltaIntegration::Load
