#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The regular progression's level designs in play order, their torpedo
// budgets and the hard ones. Read through LevelConfigExtension.
class LevelsConfiguration {
public:
    static const char* const DefaultLevelOrder;
    static const char* const DefaultTorpedoCount;
    static const char* const DefaultHardLevels;

    // Comma list of design ids; entry n (1-based) is played at player level n.
    std::string LevelOrder = DefaultLevelOrder;
    // Comma list: torpedoes for the level at the same position of LevelOrder.
    std::string TorpedoCount = DefaultTorpedoCount;
    // Torpedoes the loss screen's rewarded video grants when the player ran
    // out (twice as many for a weapon that is not a torpedo).
    int32_t NoAmmoAdsRewards = 10;
    // Port units use their large hit-point value.
    bool UseLevelsConfigsWithBigHp = true;
    // Comma list of design ids of hard levels.
    std::string HardLevels = DefaultHardLevels;

    static void Describe(kit::TypeBuilder<LevelsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
