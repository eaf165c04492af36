#include "game/online/neighbours/FleetUnitType.h"

#include <array>

namespace Game::Online {

std::string_view FleetUnitTypeName(FleetUnitType type) {
    static constexpr std::array<std::string_view, 20> Names = {
        "None",     "Sangamon", "Yamato",    "Bismarck", "Dakota",      "Scharnhorst", "PT109",
        "EBoot",    "HmsHood",  "Atlanta",   "Brooklyn", "Kitakami",    "UssFletcher", "Mahan",
        "Type1936", "Fubuki",   "UssTracer", "Widder",   "EdogawaMaru", "Liberty"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < static_cast<int32_t>(Names.size()) ? Names[static_cast<size_t>(index)]
                                                                    : std::string_view();
}

} // namespace Game::Online
