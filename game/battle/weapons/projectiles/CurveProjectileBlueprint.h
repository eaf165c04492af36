#pragma once

#include <string>
#include <utility>

#include "game/battle/weapons/projectiles/BluePrintCurveProjectileBase.h"
#include "game/battle/weapons/projectiles/CurveProjectileData.h"
#include "game/battle/weapons/projectiles/CurveProjectileStatData.h"
#include "game/battle/weapons/types/ObjectBlueprintBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// One shell an enemy gun lobs on a curve; the enemy gun's calibre (the
// object data's SourceGunType) chooses it.
class CurveProjectileBlueprint
    : public ObjectBlueprintBase<BluePrintCurveProjectileBase, CurveProjectileData, CurveProjectileStatData> {
public:
    explicit CurveProjectileBlueprint(std::string identifier, CurveProjectileData objectData = {},
                                      CurveProjectileStatData statData = {}, std::string templateName = {})
        : ObjectBlueprintBase(std::move(identifier), std::move(objectData), std::move(statData),
                              std::move(templateName)) {}

    BlueprintType Type() const final { return BlueprintType::EnemyCurvedProjectile; }
    EnemyGunType SourceGunType() const { return _objectData.SourceGunType; }

    // Registers the shell template the file names, when it is one of ours,
    // before the first injection looks for it.
    void OnInject(kit::SignalBus* signalBus, Pool* multiMonoPool);

    static void Describe(kit::TypeBuilder<CurveProjectileBlueprint>& type);

protected:
    void OnInstanceCreated(const OwnerRef& requestor, BluePrintCurveProjectileBase* instance) override {
        static_cast<void>(requestor);
        static_cast<void>(instance);
    }
    void OnObjectDataUpdated() override {}
};

} // namespace Game::Weapons
