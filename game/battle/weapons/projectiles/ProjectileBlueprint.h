#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/projectiles/ProjectileBase.h"
#include "game/battle/weapons/projectiles/ProjectileData.h"
#include "game/battle/weapons/projectiles/ProjectileStatData.h"
#include "game/battle/weapons/projectiles/ProjectileType.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// One projectile an ammunition releases ("HeavyTorpedoHead"): its muzzle velocity and damage.
class ProjectileBlueprint : public ObjectBlueprintBase<ProjectileBase, ProjectileData, ProjectileStatData> {
public:
    explicit ProjectileBlueprint(std::string identifier, ProjectileData objectData = {},
                                 ProjectileStatData statData = {}, std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    BlueprintType Type() const final { return BlueprintType::Projectile; }
    Weapons::ProjectileType ProjectileType() const { return _projectileType; }

    // Registers the projectile template the file names, when it is one of
    // ours, before the first injection looks for it.
    void OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool);

    static void Describe(kit::TypeBuilder<ProjectileBlueprint>& type);

protected:
    void OnInstanceCreated(const OwnerRef& requestor, ProjectileBase* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}

private:
    Weapons::ProjectileType _projectileType = Weapons::ProjectileType::Undefined;
};

} // namespace Game::Weapons
