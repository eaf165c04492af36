#pragma once

#include "game/battle/weapons/types/EnemyGunType.h"
#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The object data of an enemy's curve projectile blueprint: the gun kind
// that fires it, by which the enemies' provider picks the blueprint. It
// takes no override.
class CurveProjectileData final : public IBlueprintObjectData {
public:
    CurveProjectileData() = default;
    explicit CurveProjectileData(EnemyGunType sourceGunType) : SourceGunType(sourceGunType) {}

    EnemyGunType SourceGunType = EnemyGunType::SmallCannon;

    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<CurveProjectileData>& type);
};

} // namespace Game::Weapons
