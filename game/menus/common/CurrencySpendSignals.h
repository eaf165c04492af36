#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/types/CurrencyType.h"
#include "game/meta/shop/types/OfferVariantData.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"

namespace Game::Meta::Shop {

// The spend request stands beside its first sender, the price button, below
// the economy that answers it; it carries an analytics placement, so it is no
// vocabulary. The extra parameters are spelled out, keeping the analytics'
// backend headers out of every button (the handler checks that the two agree).
using SpendEventContext =
    std::vector<std::pair<std::string, std::variant<bool, int32_t, int64_t, float, double, std::string>>>;

// Asks for a soft currency to be spent. Answered once, by
// CurrencySpendRequestResultSignal and OnResult; a short balance with
// UseResupply first offers store packs of the currency.
struct CurrencySpendRequestSignal {
    using ResultCallback = std::function<void(bool)>;

    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;
    int32_t Amount = 0;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement Placement;
    std::optional<SpendEventContext> EventContext;
    ResultCallback OnResult;
    bool UseResupply = true;
    std::shared_ptr<const OfferVariantData> OfferVariant;

    CurrencySpendRequestSignal() = default;
    CurrencySpendRequestSignal(Data::CurrencyType currencyType, int32_t amount,
                               Pellan::PellanKeltaIntegration::AnalyticsPlacement placement,
                               ResultCallback onResult = {},
                               std::optional<SpendEventContext> eventContext = std::nullopt)
        : CurrencyType(currencyType), Amount(amount), Placement(std::move(placement)),
          EventContext(std::move(eventContext)), OnResult(std::move(onResult)) {}
};

struct CurrencySpendRequestResultSignal {
    CurrencySpendRequestSignal Request;
    bool IsSuccess = false;
};

// A planned purchase that the resupply screen is opened for directly.
struct CurrencyResupplyRequestData {
    Data::CurrencyType CurrencyType = Data::CurrencyType::UpgradePoints;
    int32_t Amount = 0;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement Placement;
    std::shared_ptr<const OfferVariantData> OfferVariant;

    CurrencyResupplyRequestData() = default;
    CurrencyResupplyRequestData(Data::CurrencyType currencyType, int32_t amount,
                                Pellan::PellanKeltaIntegration::AnalyticsPlacement placement)
        : CurrencyType(currencyType), Amount(amount), Placement(std::move(placement)) {}
};

} // namespace Game::Meta::Shop
