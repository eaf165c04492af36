/*
 * Finds a warship type's name in the reflection data of its enum.
 */
#include "game/online/neighbours/FleetUnitType.h"

#include <cstdint>

#include "kit/reflect/TypeOf.h"

namespace Game::Online {

std::string_view FleetUnitTypeName(FleetUnitType type) {
    // The number is widened as a signed value before it becomes the unsigned key, so -1 is looked
    // up as 64 set bits, not 32.
    const std::string* name =
        kit::EnumOf<FleetUnitType>().NameOf(static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(type))));
    // The view points at the reflection data's own string; nothing is copied.
    return name != nullptr ? std::string_view(*name) : std::string_view();
}

} // namespace Game::Online
