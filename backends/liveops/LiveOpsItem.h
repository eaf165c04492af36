#pragma once

#include <cstdint>
#include <string>

#include "backends/liveops/LiveOpsModel.h"

namespace backends {

// An item of the player's inventory on the service (model kind
// "InventoryItem"): what store items grant and soft prices cost.
class LiveOpsInventoryItem : public LiveOpsModel {
public:
    LiveOpsText Name;
    int32_t StackLimit = 0; // 0: no limit
    std::string ItemKind;

    static void Describe(kit::TypeBuilder<LiveOpsInventoryItem>& type);
};

// An amount of an item: a reward entry or a soft price entry.
struct LiveOpsItemAmount {
    LiveOpsLink<LiveOpsInventoryItem> Item;
    int32_t Amount = 0;

    static void Describe(kit::TypeBuilder<LiveOpsItemAmount>& type);
};

} // namespace backends
