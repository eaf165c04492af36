#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The boosters a player can take into a mission. The gaps between the
// numbers are kept: configuration files and saved load-outs hold them.
enum class BoosterType : int32_t {
    Undefined = 0,
    AirSupport = 10,
    ThermalVision = 20,
    DoubleTorpedoes = 30,
    InstantReload = 40,
    MaxTorpedoSpeed = 50,
    Armor = 60,
    BiggerLoadOut = 70,
    GenerousLoadOut = 75,
};
void Describe(kit::EnumBuilder<BoosterType>& e);

struct BoosterExtensions {
    // The two boosters that are extra ammunition for the level.
    static constexpr bool IsLoadOutType(BoosterType type) {
        return type == BoosterType::BiggerLoadOut || type == BoosterType::GenerousLoadOut;
    }
};

} // namespace Game
