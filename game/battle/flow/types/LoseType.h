#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game {

// Why a mission was lost. All matches any reason in option tables.
enum class LoseType : int32_t {
    None = 0,
    TorpedoFinished = 1,
    FriendlyShipHit = 2,
    NoHealthPoints = 3,
    All = 4,
};
void Describe(kit::EnumBuilder<LoseType>& e);

} // namespace Game
