#pragma once

#include <cstdint>

#include "backends/liveops/LiveOpsAvailability.h"
#include "backends/liveops/LiveOpsLogic.h"
#include "backends/liveops/LiveOpsModel.h"
#include "backends/liveops/LiveOpsStoreItem.h"

namespace backends {

// The badge kind of a slot; Default shows none.
enum class LiveOpsSlotType { Default = 0, Popular = 1, Best = 2, New = 3, Great = 4, Limited = 5, Once = 6, Free = 7 };
void Describe(kit::EnumBuilder<LiveOpsSlotType>& e);

struct LiveOpsSlotLimit {
    int32_t Count = 0;         // 0: no limit
    int32_t PeriodSeconds = 0; // 0: in the player's life

    static void Describe(kit::TypeBuilder<LiveOpsSlotLimit>& type);
};

// A place on a store page (model kind "StoreSlot") that sells one store item,
// within its limit and its logic. The availability questions read the
// player's purchases from this slot as the service last reported them.
class LiveOpsSlot : public LiveOpsModel {
public:
    LiveOpsLink<LiveOpsStoreItem> StoreItem;
    LiveOpsSlotType SlotType = LiveOpsSlotType::Default;
    bool Active = true;
    LiveOpsSlotLimit Limit;
    LiveOpsLink<LiveOpsLogic> Logic;

    bool IsAvailable() const { return Check().available; }
    // 0 while available; LiveOpsAvailability::NeverSeconds for a limit that
    // never renews.
    int64_t SecondsLeftUntilAvailable() const { return Check().secondsLeft; }
    bool HasLimits() const { return Rule().HasLimit(); }
    int32_t PurchasesInCycle() const { return Check().countInCycle; }
    int32_t LimitPerCycle() const { return Rule().limit; }
    // The slot's own limit, then what its logic adds (as the service reads it).
    LiveOpsLimitRule Rule() const;

    static void Describe(kit::TypeBuilder<LiveOpsSlot>& type);

private:
    LiveOpsAvailabilityAnswer Check() const;
};

} // namespace backends
