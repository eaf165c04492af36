#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/weapons/guns/IGunData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

class AmmoBlueprint;

// The object data of a gun blueprint: which ammunition it can load. The
// rest of a gun's data (firing, aim limits, environments) comes with the
// guns themselves.
//
// A blueprint file names the ammunition by identifier
// ("AvailableAmmunitionTypes"); the blueprint list resolves the names into
// the blueprints once every file is read.
class GunData final : public IGunData {
public:
    std::vector<std::shared_ptr<AmmoBlueprint>> AvailableAmmunitionTypes;
    // As the file names them, in its order.
    std::vector<std::string> AvailableAmmunitionIds;
    bool IsAutomatic = true;

    // A gun's data takes no override.
    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<GunData>& type);
};

} // namespace Game::Weapons
