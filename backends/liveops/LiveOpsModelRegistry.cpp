/*
 * Keeps a table from model kind names to the class that makes records of that kind; the
 * constructor fills in the service's own kinds, and Register and Find work on the same map.
 */
#include "backends/liveops/LiveOpsModelRegistry.h"

#include "backends/liveops/LiveOpsAbTest.h"
#include "backends/liveops/LiveOpsItem.h"
#include "backends/liveops/LiveOpsLogic.h"
#include "backends/liveops/LiveOpsOffer.h"
#include "backends/liveops/LiveOpsPage.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStore.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "kit/json/JsonCodec.h"

namespace backends {

LiveOpsModelRegistry::LiveOpsModelRegistry() {
    Register<LiveOpsModel>("Record");
    Register<LiveOpsInventoryItem>("InventoryItem");
    Register<LiveOpsStoreItem>("StoreItem");
    Register<LiveOpsSlot>("StoreSlot");
    Register<LiveOpsPage>("StorePage");
    Register<LiveOpsStore>("Store");
    Register<LiveOpsOffer>("GameOffer");
    Register<LiveOpsCooldownLogic>("CooldownLogic");
    Register<LiveOpsLimitPerPeriodLogic>("LimitPerPeriodLogic");
    Register<LiveOpsAbTest>("AbTest");
}

void LiveOpsModelRegistry::Add(const std::string& modelName, Kind kind) {
    // Assignment, not insertion: a name registered twice keeps the last kind, which is how a
    // game's class takes the place of one set in the constructor.
    _kinds[modelName] = std::move(kind);
}

// The pointer aims into the map: adding other names leaves it valid, and registering the same name
// again changes what it points at.
const LiveOpsModelRegistry::Kind* LiveOpsModelRegistry::Find(const std::string& modelName) const {
    auto it = _kinds.find(modelName);
    return it == _kinds.end() ? nullptr : &it->second;
}

} // namespace backends
