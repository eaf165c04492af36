/*
 * Merges a slot's own purchase limit with the rule of its linked logic, and describes slots for
 * JSON. Rule() builds the merged rule and Check() weighs it against the usage and time the context
 * gives. The header's inline questions go through one or the other on each call, so nothing is
 * cached here.
 */
#include "backends/liveops/LiveOpsSlot.h"

#include "backends/liveops/LiveOpsContext.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeBuilder.h"

namespace backends {

void Describe(kit::EnumBuilder<LiveOpsSlotType>& e) {
    e.Name("Backends.LiveOps.SlotType")
        .Values({{LiveOpsSlotType::Default, "Default"},
                 {LiveOpsSlotType::Popular, "Popular"},
                 {LiveOpsSlotType::Best, "Best"},
                 {LiveOpsSlotType::New, "New"},
                 {LiveOpsSlotType::Great, "Great"},
                 {LiveOpsSlotType::Limited, "Limited"},
                 {LiveOpsSlotType::Once, "Once"},
                 {LiveOpsSlotType::Free, "Free"}});
}

void LiveOpsSlotLimit::Describe(kit::TypeBuilder<LiveOpsSlotLimit>& type) {
    type.Name("Backends.LiveOps.SlotLimit");
    type.Json("Count", &LiveOpsSlotLimit::Count);
    type.Json("PeriodSeconds", &LiveOpsSlotLimit::PeriodSeconds);
}

LiveOpsLimitRule LiveOpsSlot::Rule() const {
    LiveOpsLimitRule rule;
    rule.limit = Limit.Count;
    rule.periodSeconds = Limit.PeriodSeconds;
    if (const LiveOpsLogic* logic = Logic.Get()) {
        const LiveOpsLimitRule own = logic->Rule();
        rule.cooldownSeconds = own.cooldownSeconds;
        // Count and period move as a pair, so a slot's limit is never mixed with the logic's
        // period. The cooldown above comes from the logic either way.
        if (!rule.HasLimit()) {
            rule.limit = own.limit;
            rule.periodSeconds = own.periodSeconds;
        }
    }
    return rule;
}

LiveOpsAvailabilityAnswer LiveOpsSlot::Check() const {
    auto context = Context();
    // Without a context there is no usage or clock to judge by, so the default answer is returned.
    if (!context) {
        return {};
    }
    return LiveOpsAvailability::Check(Rule(), context->Usage(Id(), StoreItem.Id()), context->Now());
}

void LiveOpsSlot::Describe(kit::TypeBuilder<LiveOpsSlot>& type) {
    type.Name("Backends.LiveOps.Slot").Base<LiveOpsModel>();
    type.Json("StoreItem", &LiveOpsSlot::StoreItem);
    // Stored as a number, so Popular is 1 in the content and renumbering the enum would change
    // what existing content means.
    type.Json("SlotType", &LiveOpsSlot::SlotType).EnumAsNumber();
    type.Json("Active", &LiveOpsSlot::Active);
    type.Json("Limit", &LiveOpsSlot::Limit);
    type.Json("Logic", &LiveOpsSlot::Logic);
}

} // namespace backends
