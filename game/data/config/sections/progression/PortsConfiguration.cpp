/*
 * Works out building prices and income for any port index. Configured ports answer from the
 * deserialized list; past its end, prices start from the last port's first price and grow by float
 * multipliers, while income goes on in equal integer steps. Extrapolated results stay within
 * int32_t. A list without usable prices yields MaxFirstBuildingPrice, and one without ports an
 * income of 0.
 */
#include "game/data/config/sections/progression/PortsConfiguration.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "kit/core/Log.h"
#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

constexpr int64_t IntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t IntMin = std::numeric_limits<int32_t>::min();

// Prices are shown and paid in tens.
int64_t RoundToTens(double value) {
    // 1573 becomes 157.3, rounds to 157 and returns as 1570. The cast needs a finite value in
    // int64_t range, so callers test for infinity and NaN first.
    return static_cast<int64_t>(kit::Math::Round(value * 0.1)) * 10;
}

int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp(value, IntMin, IntMax));
}

} // namespace

bool PortsConfiguration::TryGetPortAt(int32_t index, const PortConfig*& port) {
    const std::vector<PortConfig>& ports = GetDeserialized().Ports;
    if (index < 0 || static_cast<size_t>(index) >= ports.size()) {
        port = nullptr;
        return false;
    }
    // Points into the section's own list, not at a copy, so the pointer is good only while that
    // list stays unchanged.
    port = &ports[static_cast<size_t>(index)];
    return true;
}

std::vector<int32_t> PortsConfiguration::GetBuildingPrices(int32_t portIndex, int32_t buildingCount) {
    std::vector<int32_t> prices;
    // Has to precede the reserve below, where a negative count would turn into a huge size_t.
    if (buildingCount <= 0) {
        return prices;
    }
    if (portIndex < 0) {
        kit::Log::Error("There is no port " + std::to_string(portIndex) + "; the first port's prices are used");
        portIndex = 0;
    }
    prices.reserve(static_cast<size_t>(buildingCount));
    const PortConfig* port = nullptr;
    if (TryGetPortAt(portIndex, port)) {
        if (!port->Prices.empty()) {
            for (int32_t i = 0; i < buildingCount; ++i) {
                // With prices 100, 200, 300 and i = 4, min(4, 2) picks the last one, 300. The
                // emptiness test above keeps size() - 1 from wrapping.
                prices.push_back(port->Prices[std::min(static_cast<size_t>(i), port->Prices.size() - 1)]);
            }
            return prices;
        }
        // A configured port without prices would build for free.
        kit::Log::Error("Port " + std::to_string(portIndex) + " has no prices; its buildings cost " +
                        std::to_string(MaxFirstBuildingPrice) + " and up");
        prices.push_back(MaxFirstBuildingPrice);
    } else {
        prices.push_back(FirstPriceAfterList(portIndex));
    }
    // One price is already in the list, so back() is valid. Each step grows the rounded price
    // before it: 1300, 1430, then 1573 rounded to 1570, which is the base of the next.
    while (static_cast<int32_t>(prices.size()) < buildingCount) {
        prices.push_back(NextBuildingPrice(prices.back()));
    }
    return prices;
}

int32_t PortsConfiguration::FirstPriceAfterList(int32_t portIndex) {
    const std::vector<PortConfig>& ports = GetDeserialized().Ports;
    if (ports.empty() || ports.back().Prices.empty()) {
        return MaxFirstBuildingPrice;
    }
    // The first port past the list is one step away: with three ports, index 3 gives 1 and index 5
    // gives 3, so a last first price of 1000 becomes 1.3^3 x 1000 = 2197, later rounded to 2200.
    const auto steps = static_cast<float>(static_cast<int64_t>(portIndex) - static_cast<int64_t>(ports.size()) + 1);
    float price = std::pow(PortPriceMultiplier, steps) * static_cast<float>(ports.back().Prices.front());
    if (!std::isfinite(price) || price > static_cast<float>(MaxFirstBuildingPrice) || price <= 0.0f) {
        price = static_cast<float>(MaxFirstBuildingPrice);
    }
    const int64_t first = RoundToTens(static_cast<double>(price));
    // Rounding can leave the int32_t range: a cap of 2147483647 is 2147483648 as a float and
    // rounds to 2147483650, so the cap is returned unrounded.
    if (first > IntMax || first < IntMin) {
        return MaxFirstBuildingPrice;
    }
    return static_cast<int32_t>(first);
}

int32_t PortsConfiguration::NextBuildingPrice(int32_t previous) const {
    // The growth is a float product, as the price tables were balanced with.
    const float grown = BuildingPriceMultiplier * static_cast<float>(previous);
    // Far-off ports saturate rather than wrap into negative prices.
    if (!std::isfinite(grown) || grown >= static_cast<float>(IntMax)) {
        // Infinity must be caught before RoundToTens, whose integer cast is undefined for it.
        return static_cast<int32_t>(IntMax);
    }
    return Saturated(RoundToTens(static_cast<double>(grown)));
}

int32_t PortsConfiguration::GetIncomeCap(int32_t portIndex) {
    return Extrapolated(portIndex, &PortConfig::IncomeCap, "income cap");
}

int32_t PortsConfiguration::GetIncomePerHour(int32_t portIndex) {
    return Extrapolated(portIndex, &PortConfig::IncomePerHour, "income per hour");
}

// The member pointer selects the column, so cap and hourly income share one rule; `what` only
// words the log message.
int32_t PortsConfiguration::Extrapolated(int32_t portIndex, int32_t PortConfig::*value, const char* what) {
    const std::vector<PortConfig>& ports = GetDeserialized().Ports;
    if (ports.empty() || portIndex < 0) {
        kit::Log::Error(std::string("There is no ") + what + " for port " + std::to_string(portIndex) +
                        (ports.empty() ? ": no ports are configured" : "") + "; it is 0");
        return 0;
    }
    const auto count = static_cast<int64_t>(ports.size());
    if (portIndex < count) {
        return ports[static_cast<size_t>(portIndex)].*value;
    }
    // With a single port there is no step to repeat: later ports keep its value.
    const int64_t last = ports.back().*value;
    const int64_t secondLast = count > 1 ? ports[ports.size() - 2].*value : last;
    // For caps ending in 150 and 220 with three ports, index 4 gives 220 + 2 x 70 = 360. The
    // operands are 64-bit, so a distant index is clamped after the sum instead of overflowing in
    // the product.
    return Saturated(last + (portIndex - count + 1) * (last - secondLast));
}

void PortsConfiguration::Describe(kit::TypeBuilder<PortsConfiguration>& type) {
    using C = PortsConfiguration;
    type.Name("Pellan.PellanKeltaIntegration.Load.PortsConfiguration")
        .Base<RemoteConfig::DeserializedConfiguration<PortsConfigDeserialized>>();
    type.Field("PortsOn", &C::PortsOn).Json("PortsOn");
    type.Field("PortsStartLevel", &C::PortsStartLevel).Json("PortsStartLevel");
    type.Field("PortsLevelsBetween", &C::PortsLevelsBetween).Json("PortsLevelsBetween");
    type.Field("PortsMaxLevel", &C::PortsMaxLevel).Json("PortsMaxLevel");
    type.Field("BuildingPriceMultiplier", &C::BuildingPriceMultiplier).Json("BuildingPriceMultiplier");
    type.Field("PortPriceMultiplier", &C::PortPriceMultiplier).Json("PortPriceMultiplier");
    type.Field("MaxFirstBuildingPrice", &C::MaxFirstBuildingPrice).Json("MaxFirstBuildingPrice");
    type.Field("PortsVisitedButtonCooldownMinutes", &C::PortsVisitedButtonCooldownMinutes)
        .Json("PortsVisitedButtonCooldownMinutes");
    type.Field("PortsButtonShownCooldownMinutes", &C::PortsButtonShownCooldownMinutes)
        .Json("PortsButtonShownCooldownMinutes");
}

} // namespace Pellan::PellanKeltaIntegration::Load
