#pragma once

#include <vector>

#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsPage.h"
#include "kit/core/CallbackList.h"

namespace backends {

// A store (model kind "Store"): its pages in the order shown. The client's
// default store is the one marked `Default`, else the first.
class LiveOpsStore : public LiveOpsModel {
public:
    LiveOpsText Name;
    std::vector<LiveOpsLink<LiveOpsPage>> Pages;
    bool Default = false;

    std::vector<const LiveOpsPage*> ActivePages() const;
    // Raised when a new deploy of the content arrives, with the default store
    // it brings.
    kit::CallbackList<const LiveOpsStore&>& Updated() const { return _updated; }

    static void Describe(kit::TypeBuilder<LiveOpsStore>& type);

private:
    mutable kit::CallbackList<const LiveOpsStore&> _updated;
};

} // namespace backends
