#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The player's timed abilities; the key of the ability configuration.
enum class AbilityType : int32_t {
    Unidentified = 0,
    SkipBombPlanes = 1,
    Ram = 2,
    Diving = 3,
    Charm = 4,
    RocketBarrage = 5,
    Zeppelin = 6,
};
void Describe(kit::EnumBuilder<AbilityType>& e);

// Every ability type in declaration order, Unidentified included: what the
// ability services mean by "all ability types".
inline constexpr std::array<AbilityType, 7> AllAbilityTypes{
    AbilityType::Unidentified, AbilityType::SkipBombPlanes, AbilityType::Ram,    AbilityType::Diving,
    AbilityType::Charm,        AbilityType::RocketBarrage,  AbilityType::Zeppelin};

// The type's enumeration name ("Ram"): the key of its timer, of its counts in
// the level's data and the text of its log lines.
std::string AbilityTypeName(AbilityType type);

} // namespace Game
