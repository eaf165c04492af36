#pragma once

#include <memory>
#include <vector>

#include "game/battle/weapons/types/IBlueprintObjectData.h"

namespace Game::Weapons {

class AmmoBlueprint;

// The object data of a gun blueprint: which ammunition it can load. The
// rest of a gun's data (firing, aim limits, environments) comes with the
// guns themselves.
class GunData final : public IBlueprintObjectData {
public:
    std::vector<std::shared_ptr<AmmoBlueprint>> AvailableAmmunitionTypes;

    // A gun's data takes no override.
    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }
};

} // namespace Game::Weapons
