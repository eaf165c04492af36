#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The object data of an enemy's curve projectile blueprint. Its fields come
// with the curve projectiles; it takes no override.
class CurveProjectileData final : public IBlueprintObjectData {
public:
    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<CurveProjectileData>& type);
};

} // namespace Game::Weapons
