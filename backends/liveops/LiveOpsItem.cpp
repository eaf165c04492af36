/*
 * Ties the JSON names of inventory items and item amounts to their fields, so the record codec can
 * fill them.
 */
#include "backends/liveops/LiveOpsItem.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

void LiveOpsInventoryItem::Describe(kit::TypeBuilder<LiveOpsInventoryItem>& type) {
    type.Name("Backends.LiveOps.InventoryItem").Base<LiveOpsModel>();
    type.Json("Name", &LiveOpsInventoryItem::Name);
    type.Json("StackLimit", &LiveOpsInventoryItem::StackLimit);
    type.Json("ItemKind", &LiveOpsInventoryItem::ItemKind);
}

// Names no base, unlike the item above: an amount is a plain value inside a record, without an id.
void LiveOpsItemAmount::Describe(kit::TypeBuilder<LiveOpsItemAmount>& type) {
    type.Name("Backends.LiveOps.ItemAmount");
    type.Json("Item", &LiveOpsItemAmount::Item);
    type.Json("Amount", &LiveOpsItemAmount::Amount);
}

} // namespace backends
