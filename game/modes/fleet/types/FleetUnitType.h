#pragma once

#include <cstdint>
#include <string_view>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Fleet {

// The fleet mode's warship types, the key of every fleet unit record.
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
void Describe(kit::EnumBuilder<FleetUnitType>& e);
// The type whose member name is exactly `name` (numbers are no names): shard
// ids name their warship this way.
bool TryGetFleetUnitByName(std::string_view name, FleetUnitType& type);

} // namespace Game::Fleet
