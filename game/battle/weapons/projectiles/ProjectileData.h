#pragma once

#include "game/battle/weapons/types/IProjectileData.h"
#include "game/core/types/ProjectileParticleDataContainer.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// The object data of a projectile blueprint: how long it flies, whether it
// falls, and its effects per level environment. It takes no override.
class ProjectileData final : public IProjectileData {
public:
    ProjectileData() = default;
    ProjectileData(bool useGravity, float lifeTime) : _useGravity(useGravity), _lifeTime(lifeTime) {}

    float LifeTime() const override { return _lifeTime; }
    bool UseGravity() const override { return _useGravity; }
    const Core::ProjectileParticleDataContainer* ProjectileParticleDataContainer() const override {
        return &_projectileParticleDataContainer;
    }

    bool UpdateData(const IBlueprintObjectData& overrideData) override {
        static_cast<void>(overrideData);
        return false;
    }

    static void Describe(kit::TypeBuilder<ProjectileData>& type);

private:
    // Serialized in this order.
    bool _useGravity = false;
    float _lifeTime = 0.0f;
    Core::ProjectileParticleDataContainer _projectileParticleDataContainer;
};

} // namespace Game::Weapons
