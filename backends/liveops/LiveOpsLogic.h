#pragma once

#include <cstdint>
#include <string>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsModel.h"

namespace backends {

class LiveOpsSlot;
class LiveOpsStoreItem;

// An availability logic of the service: how often one store item may be
// bought from one slot. Initialize names the two; the questions after it are
// about that pair, with the player's purchases as the service last reported
// them (and this client's own since).
class LiveOpsLogic : public LiveOpsModel {
public:
    void Initialize(const LiveOpsSlot& slot, const LiveOpsStoreItem& storeItem) const;
    bool IsAvailable() const { return Check().available; }
    int64_t SecondsLeftUntilAvailable() const { return Check().secondsLeft; }
    virtual LiveOpsLimitRule Rule() const { return {}; }

    static void Describe(kit::TypeBuilder<LiveOpsLogic>& type);

protected:
    LiveOpsAvailabilityAnswer Check() const;

private:
    mutable std::string _slot;
    mutable std::string _storeItem;
};

// Model kind "CooldownLogic": `Seconds` after each purchase.
class LiveOpsCooldownLogic : public LiveOpsLogic {
public:
    int32_t Seconds = 0;
    LiveOpsLimitRule Rule() const override;

    static void Describe(kit::TypeBuilder<LiveOpsCooldownLogic>& type);
};

// Model kind "LimitPerPeriodLogic": `Limit` purchases per `PeriodSeconds`
// (no period: in the player's life).
class LiveOpsLimitPerPeriodLogic : public LiveOpsLogic {
public:
    int32_t Limit = 0;
    int32_t PeriodSeconds = 0;
    LiveOpsLimitRule Rule() const override;
    // Purchases made in the cycle that runs now.
    int32_t PurchasesDone() const { return Check().countInCycle; }

    static void Describe(kit::TypeBuilder<LiveOpsLimitPerPeriodLogic>& type);
};

} // namespace backends
