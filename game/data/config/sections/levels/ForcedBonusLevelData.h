#pragma once

#include <cstdint>

#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/BonusLevelType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// A bonus mission forced at a player level (played once; the player's
// progress remembers which ones were played).
struct ForcedBonusLevelData {
    uint32_t Level = 0;
    Load::BonusLevelType BonusLevelType = Load::BonusLevelType::LegacyPlaneHunt;
    // Take a random level design of the kind instead of ForcedId.
    bool UseRandomLevel = false;
    Game::LevelIdentifier ForcedId;

    // An entry names either a random design or one design, never both and
    // never neither: a random pick drops the identifier, and an entry without
    // an identifier becomes a random pick. Runs after reading and before
    // writing.
    void SettleLevelChoice();

    static void Describe(kit::TypeBuilder<ForcedBonusLevelData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
