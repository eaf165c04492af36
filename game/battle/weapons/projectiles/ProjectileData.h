#pragma once

#include "game/battle/weapons/types/IBlueprintObjectData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The object data of a projectile blueprint. Its fields come with the
// projectiles; it takes no override.
class ProjectileData final : public IBlueprintObjectData {
public:
    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<ProjectileData>& type);
};

} // namespace Game::Weapons
