#pragma once

#include <cstdint>
#include <string>

#include "backends/liveops/LiveOpsSlot.h"

namespace backends {
class LiveOpsClient;
} // namespace backends

namespace Game::Meta::Shop {

class BadgeInfo;
class LiveOpsInitWrapper;

// The live-ops shop's small helpers: its time and number texts, its badges,
// and where its views find the service.
class GameUtils {
public:
    // "1d 2h 3m 4s", each part only when it is not zero (days from one on);
    // nothing at all for 0 s or less.
    static std::string FormatTime(int64_t totalSeconds);
    // None for the default slot type; else the content's first badge of that
    // type, or none.
    static const BadgeInfo* FindBadgeInfo(const backends::LiveOpsClient& client, backends::LiveOpsSlotType slotType);
    // Thousands separated by commas ("1,234,567").
    static std::string FormatNumberWithCommas(int64_t number);

    // The project's live-ops start-up and its client (else the engine's
    // client); null in a game run without them.
    static LiveOpsInitWrapper* LiveOps();
    static backends::LiveOpsClient* Client();
};

} // namespace Game::Meta::Shop
