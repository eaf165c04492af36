#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <vector>

#include "game/data/config/sections/upgrades/UpgradeConfig.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of UpgradesConfigurationV2: the price and value tables of
// the upgrades, from the content-server file under "upgrade_configs".
// Shipped in "Configs/Pellan.PellanKeltaIntegration.Load.UpgradesConfigDeserialized".
//
// The tables are sorted into a price and a value dictionary on the first
// lookup (the first table of a type and kind wins), and checked then: a list
// without a value table, or without a price table, cannot answer any lookup;
// an empty table is named in the log. Either is one error, not one per lookup.
class UpgradesConfigDeserialized {
public:
    // Any number of tables.
    std::vector<UpgradeConfig> UpgradeConfigs;

    // The table of the type, else that of None, else the first table of the
    // kind; null when the tables cannot answer.
    const UpgradeConfig* GetPriceConfig(EAdsPlacementType type);
    const UpgradeConfig* GetValueConfig(EAdsPlacementType type);

    static void Describe(kit::TypeBuilder<UpgradesConfigDeserialized>& type);

private:
    bool InitializeDictionaries();
    const UpgradeConfig* Pick(const std::map<EAdsPlacementType, size_t>& tables, std::optional<size_t> first,
                              EAdsPlacementType type) const;

    std::map<EAdsPlacementType, size_t> _priceConfigs;
    std::map<EAdsPlacementType, size_t> _valueConfigs;
    std::optional<size_t> _firstPrice;
    std::optional<size_t> _firstValue;
    bool _initialized = false;
    bool _failureReported = false;
};

} // namespace Pellan::PellanKeltaIntegration::Load
