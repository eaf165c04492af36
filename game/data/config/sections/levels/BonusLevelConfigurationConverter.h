#pragma once

#include <memory>

#include "kit/json/JsonFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

class BonusLevelConfigurationBase;

// Reads a bonus configuration as the class of the kind it names under
// "bonus_level_type" (a kind's name or number): TimeLimitedPlaneHunt,
// ParatrooperHunt and CargoShipHunt have classes. Writing is left to the
// records' own mapping.
class BonusLevelConfigurationConverter {
public:
    static constexpr bool CanWrite = false;

    // A new record of the named kind; `existing` (none for a new entry of a
    // list) when the object names no kind or a kind without a class.
    static std::shared_ptr<BonusLevelConfigurationBase> ReadJson(const kit::JsonValue& json,
                                                                 std::shared_ptr<BonusLevelConfigurationBase> existing,
                                                                 kit::JsonReadContext& ctx);
};

} // namespace Pellan::PellanKeltaIntegration::Load
