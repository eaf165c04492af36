#pragma once

#include <cstdint>

#include "game/battle/weapons/ammo/AmmoStatType.h"
#include "game/battle/weapons/types/StatDataBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// An ammunition blueprint's base stats: the cooldown in seconds between two shots of it.
class AmmoStatData final : public StatDataBase<AmmoStatType> {
public:
    AmmoStatData() = default;
    AmmoStatData(float cooldown) : _cooldown(cooldown) {}

    float Cooldown() const { return _cooldown; }

    static void Describe(kit::TypeBuilder<AmmoStatData>& type);

protected:
    StatMap PopulateStatDictionary() const override;

private:
    float _cooldown = 0.0f;
};

} // namespace Game::Weapons
