#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/progression/PortsConfigDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The ports the player builds: when the win screen offers them, and the
// prices and income of every port, configured or past the configured list.
class PortsConfiguration final : public RemoteConfig::DeserializedConfiguration<PortsConfigDeserialized> {
public:
    bool PortsOn = true;
    int32_t PortsStartLevel = 3;
    // The win screen offers the ports button at PortsStartLevel and every
    // this many levels after.
    int32_t PortsLevelsBetween = 3;
    // Number of ports; no ports button once the current port index reaches it.
    int32_t PortsMaxLevel = 25;
    // Price growth from one building to the next past the configured ports.
    float BuildingPriceMultiplier = 1.1f;
    // First-building price growth per port past the configured ports.
    float PortPriceMultiplier = 1.3f;
    // Cap and fallback of that first price.
    int32_t MaxFirstBuildingPrice = 100000;
    // Minutes since the last port visit, and since the button was last shown,
    // before the button returns (0: no wait).
    int32_t PortsVisitedButtonCooldownMinutes = 0;
    int32_t PortsButtonShownCooldownMinutes = 0;

    // False, and no port, for a negative index or one past the list.
    bool TryGetPortAt(int32_t index, const PortConfig*& port);
    // A configured port's prices, cut or padded with its last price to
    // `buildingCount`; past the list each port's first price grows by
    // PortPriceMultiplier and each building's by BuildingPriceMultiplier,
    // rounded to tens.
    std::vector<int32_t> GetBuildingPrices(int32_t portIndex, int32_t buildingCount);
    // A configured port's values; past the list they keep growing by the last
    // two ports' difference.
    int32_t GetIncomeCap(int32_t portIndex);
    int32_t GetIncomePerHour(int32_t portIndex);

    static void Describe(kit::TypeBuilder<PortsConfiguration>& type);

private:
    int32_t FirstPriceAfterList(int32_t portIndex);
    int32_t NextBuildingPrice(int32_t previous) const;
    int32_t Extrapolated(int32_t portIndex, int32_t PortConfig::*value, const char* what);
};

} // namespace Pellan::PellanKeltaIntegration::Load
