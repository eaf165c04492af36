/*
 * Works out whether a limit and a cooldown allow one more purchase, and moves the usage on when
 * one is made. Both functions ask CountNow what still counts, so they agree on when a cycle is
 * over.
 */
#include "backends/liveops/LiveOpsAvailability.h"

#include <algorithm>

namespace backends {
namespace {

// The purchases that still count at `now`: a cycle whose period has run out
// counts none.
int32_t CountNow(const LiveOpsLimitRule& rule, const LiveOpsUsage& usage, int64_t now) {
    if (usage.count <= 0) {
        return 0;
    }
    if (rule.periodSeconds > 0 && now >= usage.cycleStart + rule.periodSeconds) {
        return 0;
    }
    return usage.count;
}

} // namespace

LiveOpsAvailabilityAnswer LiveOpsAvailability::Check(const LiveOpsLimitRule& rule, const LiveOpsUsage& usage,
                                                     int64_t now) {
    LiveOpsAvailabilityAnswer answer;
    answer.countInCycle = CountNow(rule, usage, now);
    int64_t wait = 0;
    if (rule.HasLimit() && answer.countInCycle >= rule.limit) {
        // With 3 purchases per 3600 s and a cycle begun at 1000, a full count at 4000 waits 600 s;
        // from 4600 on CountNow gives 0 and this branch is not reached.
        wait = rule.periodSeconds > 0 ? usage.cycleStart + rule.periodSeconds - now : NeverSeconds;
    }
    if (rule.cooldownSeconds > 0 && usage.last > 0 && now < usage.last + rule.cooldownSeconds) {
        wait = std::max(wait, usage.last + rule.cooldownSeconds - now);
    }
    answer.secondsLeft = std::clamp<int64_t>(wait, 0, NeverSeconds);
    answer.available = answer.secondsLeft == 0;
    return answer;
}

LiveOpsUsage LiveOpsAvailability::Record(const LiveOpsLimitRule& rule, const LiveOpsUsage& usage, int64_t now) {
    LiveOpsUsage next = usage;
    if (CountNow(rule, usage, now) == 0) {
        next.cycleStart = now;
        next.count = 0;
    }
    // Stops at the largest int32_t instead of overflowing.
    next.count = next.count < 2147483647 ? next.count + 1 : next.count;
    next.last = now;
    return next;
}

} // namespace backends
