#pragma once

#include <cstdint>

namespace backends {

// How often one thing may be bought: at most `limit` purchases per cycle of
// `periodSeconds` (no period: in the player's whole life), and no sooner
// than `cooldownSeconds` after the last one. Zeros mean no such rule.
struct LiveOpsLimitRule {
    int32_t limit = 0;
    int64_t periodSeconds = 0;
    int64_t cooldownSeconds = 0;

    bool HasLimit() const { return limit > 0; }
};

// What a player has bought of one thing: the purchases of the cycle that
// began at `cycleStart`, and when the last one was made (0: never).
struct LiveOpsUsage {
    int64_t cycleStart = 0;
    int32_t count = 0;
    int64_t last = 0;
};

struct LiveOpsAvailabilityAnswer {
    bool available = true;
    // 0 while available; NeverSeconds when it will not come back.
    int64_t secondsLeft = 0;
    // Purchases made in the cycle that is running now.
    int32_t countInCycle = 0;
};

// The one rule the service checks a purchase report by and the client shows
// a slot by, so that what the shop offers is what the service accepts. A
// cycle begins with its first purchase and lasts its period; times are Unix
// seconds of the service's clock.
class LiveOpsAvailability {
public:
    static constexpr int64_t NeverSeconds = 2147483647;

    static LiveOpsAvailabilityAnswer Check(const LiveOpsLimitRule& rule, const LiveOpsUsage& usage, int64_t now);
    // The usage after one more purchase at `now`.
    static LiveOpsUsage Record(const LiveOpsLimitRule& rule, const LiveOpsUsage& usage, int64_t now);
};

} // namespace backends
