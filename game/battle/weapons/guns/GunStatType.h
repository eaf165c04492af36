#pragma once

#include <cstdint>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The stats of a gun blueprint.
enum class GunStatType : uint8_t {
    MagazineCapacity = 0,
    RoundsPerMinute = 1,
    MaxRecoilAngle = 2,
    RecoilGainRatio = 3,
    RecoilRecoveryDuration = 4,
    ReloadDuration = 5,
};
void Describe(kit::EnumBuilder<GunStatType>& e);

} // namespace Game::Weapons
