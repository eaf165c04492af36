#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/ammo/AmmoStatData.h"
#include "game/battle/weapons/ammo/AmmoType.h"
#include "game/battle/weapons/types/AmmoBlueprintData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// One kind of ammunition the player can own and fire ("HeavyTorpedo", "7.62x51mmShell"): which projectiles a unit
// releases and how it deals damage.
class AmmoBlueprint : public ObjectBlueprintBase<Ammo, AmmoBlueprintData, AmmoStatData> {
public:
    explicit AmmoBlueprint(std::string identifier, AmmoBlueprintData objectData = {}, AmmoStatData statData = {},
                           std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    BlueprintType Type() const final { return BlueprintType::Ammo; }
    Weapons::AmmoType AmmoType() const { return _ammoType; }

    static void Describe(kit::TypeBuilder<AmmoBlueprint>& type);

protected:
    void OnInstanceCreated(const OwnerRef& requestor, Ammo* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}

private:
    Weapons::AmmoType _ammoType = Weapons::AmmoType::Undefined;
};

} // namespace Game::Weapons
