#pragma once

#include <cstdint>

#include "game/data/config/DeserializedConfiguration.h"
#include "game/data/config/sections/levels/BonusLevelsConfigurationDeserialized.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Bonus missions (plane, paratrooper and cargo-ship hunts) between the
// regular missions: whether they come, how often, and from when on.
class BonusLevelsConfiguration final
    : public RemoteConfig::DeserializedConfiguration<BonusLevelsConfigurationDeserialized> {
public:
    bool IsActive = true;
    // The player's starting ammunition in bonus levels is limited.
    bool UseLimitedAmmunitionOnBonusLevels = false;
    // Below this rank the bonus progress follows experience, from it on it
    // follows levels.
    int32_t BonusCalculationChangeRank = 5;
    // A bonus mission every this many levels (the level-based progress uses
    // at least 3).
    int32_t FrequencyInLevels = 10;
    // Player level from which bonus missions come on a fixed level rhythm;
    // 0 for never.
    int32_t UnlockLevel = 0;

    static void Describe(kit::TypeBuilder<BonusLevelsConfiguration>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
