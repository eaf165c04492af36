/*
 * Maps each clock choice to its name; a number outside the enum, which a raw stored int could
 * give, reads "Trusted".
 */
#include "game/online/time/TimeType.h"

namespace Game::Online {

std::string_view TimeTypeName(TimeType type) {
    switch (type) {
    case TimeType::Trusted:
        return "Trusted";
    case TimeType::Device:
        return "Device";
    case TimeType::Manual:
        return "Manual";
    }
    return "Trusted";
}

} // namespace Game::Online
