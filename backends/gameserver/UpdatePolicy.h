#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backends/gameserver/GameServerRecords.h"

namespace backends {

// What the update check answers for one platform. Versions are dotted numbers
// ("1.4.2"); missing parts count as 0, so "1.4" equals "1.4.0".
struct UpdatePolicy {
    std::string forceBelow;     // older versions must update; empty: none must
    std::string recommendBelow; // older versions are asked to; empty: none are
    std::string updateUrl;      // handed back with every answer

    // FORCE below forceBelow, else RECOMMEND below recommendBelow, else NONE.
    // Nothing when `version` is not a dotted number.
    std::optional<UpdateCheckAction> Evaluate(std::string_view version) const;

    // -1, 0 or 1; nothing when either side is not a dotted number.
    static std::optional<int> CompareVersions(std::string_view a, std::string_view b);
};

} // namespace backends
