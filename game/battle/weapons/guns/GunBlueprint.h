#pragma once

#include <string>
#include <utility>

#include "engine/camera/CameraImpulseDefinition.h"
#include "game/battle/weapons/guns/GunBase.h"
#include "game/battle/weapons/guns/GunCategory.h"
#include "game/battle/weapons/guns/GunData.h"
#include "game/battle/weapons/guns/GunStatData.h"
#include "game/battle/weapons/guns/GunType.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// One gun ("TorpedoLauncher", "GatlingGun"); its blueprint file names its kind and category.
class GunBlueprint : public ObjectBlueprintBase<GunBase, GunData, GunStatData> {
public:
    explicit GunBlueprint(std::string identifier, GunData objectData = {}, GunStatData statData = {},
                          std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    BlueprintType Type() const final { return BlueprintType::Gun; }
    Weapons::GunType GunType() const { return _gunType; }
    Weapons::GunCategory GunCategory() const { return _gunCategory; }

    // Played by the camera when the gun fires.
    engine::CameraImpulseDefinition FireImpulseDefinition;
    // The gun's picture in the screens.
    std::string GunSprite;

    // The handlers' injection; a shipped gun's template is registered in the
    // running engine first, on its first use, so that every engine (and
    // every test) that reads the shipped files can spawn the gun.
    void OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool);

    static void Describe(kit::TypeBuilder<GunBlueprint>& type);

protected:
    void OnInstanceCreated(const OwnerRef& requestor, GunBase* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}

private:
    Weapons::GunType _gunType = Weapons::GunType::Undefined;
    Weapons::GunCategory _gunCategory = Weapons::GunCategory::Launcher;
};

} // namespace Game::Weapons
