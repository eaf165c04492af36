/*
 * Describes a store page for the JSON layer and picks out the slots to show: ActiveSlots follows
 * the links in page order, skipping those that lead to no slot and slots that are not active.
 */
#include "backends/liveops/LiveOpsPage.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

std::vector<const LiveOpsSlot*> LiveOpsPage::ActiveSlots() const {
    std::vector<const LiveOpsSlot*> slots;
    for (const auto& link : Slots) {
        if (const LiveOpsSlot* slot = link.Get(); slot && slot->Active) {
            slots.push_back(slot);
        }
    }
    return slots;
}

void LiveOpsPage::Describe(kit::TypeBuilder<LiveOpsPage>& type) {
    type.Name("Backends.LiveOps.Page").Base<LiveOpsModel>();
    type.Json("Name", &LiveOpsPage::Name);
    type.Json("Slots", &LiveOpsPage::Slots);
    type.Json("Active", &LiveOpsPage::Active);
}

} // namespace backends
