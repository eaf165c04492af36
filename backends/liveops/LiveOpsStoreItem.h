#pragma once

#include <string>
#include <vector>

#include "backends/liveops/LiveOpsItem.h"
#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsProtocol.h"

namespace backends {

struct LiveOpsPrice {
    LiveOpsPriceKind Kind = LiveOpsPriceKind::Free;
    std::string ProductId; // the store's product, for a store price
    double UsdPrice = 0.0; // a store price in US dollars, for reports and logs
    std::vector<LiveOpsItemAmount> Items; // a soft price

    static void Describe(kit::TypeBuilder<LiveOpsPrice>& type);
};

// Something the shop sells (model kind "StoreItem"): its price, what it
// grants, its name and sprite, and a sale multiplier (above 1 while on sale).
class LiveOpsStoreItem : public LiveOpsModel {
public:
    LiveOpsText Name;
    LiveOpsSpriteRef Sprite;
    LiveOpsPrice Price;
    std::vector<LiveOpsItemAmount> Rewards;
    float SaleMultiplier = 1.0f;

    bool IsFree() const { return Price.Kind == LiveOpsPriceKind::Free; }
    bool IsAdPrice() const { return Price.Kind == LiveOpsPriceKind::Ad; }
    bool IsSoftPrice() const { return Price.Kind == LiveOpsPriceKind::Soft; }
    bool IsStorePrice() const { return Price.Kind == LiveOpsPriceKind::Store; }

    static void Describe(kit::TypeBuilder<LiveOpsStoreItem>& type);
};

} // namespace backends
