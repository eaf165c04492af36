#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"

namespace Game::Weapons {

class Ammo;
class AmmoStatData;

// One kind of ammunition the player can own and fire ("HeavyTorpedo",
// "7.62x51mmShell"): its object data says which projectiles a unit
// releases and how it deals damage.
class AmmoBlueprint : public ObjectBlueprintBase<Ammo, AmmoBlueprintData, AmmoStatData> {
public:
    explicit AmmoBlueprint(std::string identifier, AmmoBlueprintData objectData = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData)) {}

    BlueprintType Type() const final { return BlueprintType::Ammo; }

protected:
    // The projectile list is resolved from the launch entries when the
    // projectiles come; nothing is resolved before.
    void OnObjectDataUpdated() override {}
};

} // namespace Game::Weapons
