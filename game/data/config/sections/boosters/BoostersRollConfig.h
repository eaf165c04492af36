#pragma once

#include <cstdint>
#include <vector>

#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/boosters/BoosterRollWeight.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The weights and prices of re-rolling the booster offer.
class BoostersRollConfig {
public:
    BoostersRollConfig() = default;
    BoostersRollConfig(std::vector<BoosterRollWeight> weights, std::vector<int32_t> prices)
        : _weights(std::move(weights)), _prices(std::move(prices)) {}

    // The price of the rollCount-th re-roll, the count clamped to the list:
    // every re-roll after the last listed costs the last price. With no
    // prices configured (an error, logged) a re-roll costs 0.
    int32_t GetRerollPrice(int32_t rollCount) const;
    // The price list has an entry: a re-roll can be priced.
    bool HasRerollPrices() const { return !_prices.empty(); }
    // The booster's weight at that re-roll; 0 for a booster without a weight
    // record. Where two records name one booster the first counts.
    float GetRandomWeight(Game::BoosterType type, int32_t rollCount) const;

    static void Describe(kit::TypeBuilder<BoostersRollConfig>& type);

private:
    std::vector<BoosterRollWeight> _weights;
    std::vector<int32_t> _prices;
    ConfigIdLookup<BoosterRollWeight, &BoosterRollWeight::Type> _weightsByType;
};

} // namespace Pellan::PellanKeltaIntegration::Load
