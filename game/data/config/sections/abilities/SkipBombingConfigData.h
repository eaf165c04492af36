#pragma once

#include <cstdint>

#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"

namespace Pellan::PellanKeltaIntegration::Load {

// How the player picks the skip-bombing target.
enum class SkipBombingUnitSelectionType : int32_t { TopView = 0, Aim = 1 };
void Describe(kit::EnumBuilder<SkipBombingUnitSelectionType>& e);

// The settings of the skip-bombing planes.
class SkipBombingConfigData final : public AbilityConfigDataBase {
public:
    SkipBombingUnitSelectionType UnitSelectionType = SkipBombingUnitSelectionType::TopView;
    // The ability takes the place of the air-strike booster.
    bool ShouldReplaceAirStrikeBooster = false;

    static void Describe(kit::TypeBuilder<SkipBombingConfigData>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
