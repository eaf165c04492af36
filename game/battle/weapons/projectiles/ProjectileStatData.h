#pragma once

#include <cstdint>

#include "game/battle/weapons/projectiles/ProjectileStatType.h"
#include "game/battle/weapons/types/IProjectileStatData.h"
#include "game/battle/weapons/types/StatDataBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// A projectile blueprint's base stats: muzzle velocity in world units a second, damage in health points.
class ProjectileStatData final : public StatDataBase<ProjectileStatType>, public IProjectileStatData {
public:
    ProjectileStatData() = default;
    ProjectileStatData(float muzzleVelocity, uint32_t damage) : _muzzleVelocity(muzzleVelocity), _damage(damage) {}

    float MuzzleVelocity() const { return _muzzleVelocity; }
    uint32_t Damage() const { return _damage; }

    static void Describe(kit::TypeBuilder<ProjectileStatData>& type);

protected:
    StatMap PopulateStatDictionary() const override;

private:
    float _muzzleVelocity = 0.0f;
    uint32_t _damage = 0;
};

} // namespace Game::Weapons
