/*
 * Describes store items, their prices and the price kinds for JSON, with no logic of its own.
 */
#include "backends/liveops/LiveOpsStoreItem.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<LiveOpsPriceKind>& e) {
    e.Name("Backends.LiveOps.PriceKind")
        .Values({{LiveOpsPriceKind::Free, "Free"},
                 {LiveOpsPriceKind::Store, "Store"},
                 {LiveOpsPriceKind::Soft, "Soft"},
                 {LiveOpsPriceKind::Ad, "Ad"}});
}

void LiveOpsPrice::Describe(kit::TypeBuilder<LiveOpsPrice>& type) {
    type.Name("Backends.LiveOps.Price");
    // Unlike a slot's SlotType, this is not marked EnumAsNumber, and the test content writes it by
    // name, as in "Ad".
    type.Json("Kind", &LiveOpsPrice::Kind);
    type.Json("ProductId", &LiveOpsPrice::ProductId);
    type.Json("UsdPrice", &LiveOpsPrice::UsdPrice);
    // Fields are described whatever the kind is, so a price of 3 coins fills Items and leaves
    // ProductId empty and UsdPrice at 0.0.
    type.Json("Items", &LiveOpsPrice::Items);
}

void LiveOpsStoreItem::Describe(kit::TypeBuilder<LiveOpsStoreItem>& type) {
    type.Name("Backends.LiveOps.StoreItem").Base<LiveOpsModel>();
    type.Json("Name", &LiveOpsStoreItem::Name);
    type.Json("Sprite", &LiveOpsStoreItem::Sprite);
    type.Json("Price", &LiveOpsStoreItem::Price);
    type.Json("Rewards", &LiveOpsStoreItem::Rewards);
    type.Json("SaleMultiplier", &LiveOpsStoreItem::SaleMultiplier);
}

} // namespace backends
