#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Online {

// The fleet mode's warship types (the fleet mode's own type replaces this one,
// same names and numbers).
enum class FleetUnitType : int32_t {
    None = 0,
    Sangamon = 1,
    Yamato = 2,
    Bismarck = 3,
    Dakota = 4,
    Scharnhorst = 5,
    PT109 = 6,
    EBoot = 7,
    HmsHood = 8,
    Atlanta = 9,
    Brooklyn = 10,
    Kitakami = 11,
    UssFletcher = 12,
    Mahan = 13,
    Type1936 = 14,
    Fubuki = 15,
    UssTracer = 16,
    Widder = 17,
    EdogawaMaru = 18,
    Liberty = 19,
};

// The member's name; a number without one reads as its digits elsewhere, here
// as an empty text.
std::string_view FleetUnitTypeName(FleetUnitType type);

} // namespace Game::Online
