/*
 * Works out whether a store item can be bought from a slot. Subclasses turn their fields into a
 * LiveOpsLimitRule, and Check weighs it against the pair's usage and the service's time.
 * Initialize has to come first, or the usage is looked up under empty ids.
 */
#include "backends/liveops/LiveOpsLogic.h"

#include "backends/liveops/LiveOpsContext.h"
#include "backends/liveops/LiveOpsSlot.h"
#include "backends/liveops/LiveOpsStoreItem.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

// Const with mutable ids, since content records are handed out as const. Each call replaces the
// pair, so name it again before asking about another slot or item.
void LiveOpsLogic::Initialize(const LiveOpsSlot& slot, const LiveOpsStoreItem& storeItem) const {
    _slot = slot.Id();
    _storeItem = storeItem.Id();
}

LiveOpsAvailabilityAnswer LiveOpsLogic::Check() const {
    auto context = Context();
    if (!context) {
        return {};
    }
    return LiveOpsAvailability::Check(Rule(), context->Usage(_slot, _storeItem), context->Now());
}

void LiveOpsLogic::Describe(kit::TypeBuilder<LiveOpsLogic>& type) {
    type.Name("Backends.LiveOps.Logic").Base<LiveOpsModel>();
}

LiveOpsLimitRule LiveOpsCooldownLogic::Rule() const {
    LiveOpsLimitRule rule;
    rule.cooldownSeconds = Seconds;
    return rule;
}

void LiveOpsCooldownLogic::Describe(kit::TypeBuilder<LiveOpsCooldownLogic>& type) {
    type.Name("Backends.LiveOps.CooldownLogic").Base<LiveOpsLogic>();
    type.Json("Seconds", &LiveOpsCooldownLogic::Seconds);
}

LiveOpsLimitRule LiveOpsLimitPerPeriodLogic::Rule() const {
    LiveOpsLimitRule rule;
    rule.limit = Limit;
    rule.periodSeconds = PeriodSeconds;
    return rule;
}

void LiveOpsLimitPerPeriodLogic::Describe(kit::TypeBuilder<LiveOpsLimitPerPeriodLogic>& type) {
    type.Name("Backends.LiveOps.LimitPerPeriodLogic").Base<LiveOpsLogic>();
    type.Json("Limit", &LiveOpsLimitPerPeriodLogic::Limit);
    type.Json("PeriodSeconds", &LiveOpsLimitPerPeriodLogic::PeriodSeconds);
}

} // namespace backends
