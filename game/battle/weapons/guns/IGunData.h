#pragma once

#include <memory>
#include <vector>

#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelType.h"
#include "game/battle/weapons/aim/RotationConstraint.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"

namespace Game::Weapons {

class AmmoBlueprint;

// The data a gun reads of its blueprint: what it can load, whether it keeps
// firing while the trigger is held, where it may be used and its aim limits
// per view and environment. Held as plain members, as every reader (the
// guns, their controllers, the gun slots) only reads them.
class IGunData : public IBlueprintObjectData {
public:
    std::vector<std::shared_ptr<AmmoBlueprint>> AvailableAmmunitionTypes;
    bool IsAutomatic = true;
    Game::LevelEnvironmentType AvailableEnvironments = Game::LevelEnvironmentType::Regular;
    Game::LevelType AvailableLevelTypes = Game::LevelType::Regular;
    RotationConstraint FirstPersonRegularConstraints;
    RotationConstraint FirstPersonUnderwaterConstraints;
    RotationConstraint ThirdPersonRegularConstraints;
    RotationConstraint ThirdPersonUnderwaterConstraints;
    bool OverrideSlotCamera = false;
    bool ShouldPlayerBodyBeVisible = false;

protected:
    IGunData() = default;
    IGunData(const IGunData&) = default;
    IGunData& operator=(const IGunData&) = default;
};

} // namespace Game::Weapons
