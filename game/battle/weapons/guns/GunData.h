#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/battle/weapons/guns/IGunData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

class AmmoBlueprint;

// The object data of a gun blueprint.
//
// A blueprint file names the ammunition by identifier
// ("AvailableAmmunitionTypes"); the blueprint list resolves the names into
// the blueprints once every file is read.
class GunData final : public IGunData {
public:
    // As the file names them, in its order.
    std::vector<std::string> AvailableAmmunitionIds;
    // The upgrades that act on this gun.
    std::vector<Pellan::PellanKeltaIntegration::EAdsPlacementType> TargetUpgradeTypes;

    // Only the authoring tools show the underwater limits, and only for a
    // gun that can be used underwater.
    bool ShouldEnableUwConstraints() const {
        return (static_cast<int32_t>(AvailableEnvironments) &
                static_cast<int32_t>(Game::LevelEnvironmentType::Underwater)) != 0;
    }

    // A gun's data takes no override.
    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<GunData>& type);
};

} // namespace Game::Weapons
