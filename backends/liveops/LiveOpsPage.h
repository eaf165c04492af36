#pragma once

#include <vector>

#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "kit/core/CallbackList.h"

namespace backends {

// A page of a store (model kind "StorePage"): its slots in the order shown.
class LiveOpsPage : public LiveOpsModel {
public:
    LiveOpsText Name;
    std::vector<LiveOpsLink<LiveOpsSlot>> Slots;
    bool Active = true;

    std::vector<const LiveOpsSlot*> ActiveSlots() const;
    // Raised when a new deploy of the content holds this page, with its new
    // record.
    kit::CallbackList<const LiveOpsPage&>& Updated() const { return _updated; }

    static void Describe(kit::TypeBuilder<LiveOpsPage>& type);

private:
    mutable kit::CallbackList<const LiveOpsPage&> _updated;
};

} // namespace backends
