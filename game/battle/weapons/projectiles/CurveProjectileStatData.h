#pragma once

#include <cstdint>

#include "game/battle/weapons/projectiles/CurveProjectileStatType.h"
#include "game/battle/weapons/types/ICurveProjectileStatData.h"
#include "game/battle/weapons/types/StatDataBase.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {

// A curve projectile blueprint's base stats, in world units. Speed is no stat of its own: the firing gun gives it.
class CurveProjectileStatData final : public StatDataBase<CurveProjectileStatType>,
                                      public ICurveProjectileStatData {
public:
    CurveProjectileStatData() = default;
    CurveProjectileStatData(float swingRange, float minimumCurveHeight, float maximumCurveHeight)
        : _swingRange(swingRange), _minimumCurveHeight(minimumCurveHeight), _maximumCurveHeight(maximumCurveHeight) {}

    float SwingRange() const { return _swingRange; }
    float MinimumCurveHeight() const { return _minimumCurveHeight; }
    float MaximumCurveHeight() const { return _maximumCurveHeight; }

    static void Describe(kit::TypeBuilder<CurveProjectileStatData>& type);

protected:
    StatMap PopulateStatDictionary() const override;

private:
    float _swingRange = 0.0f;
    float _minimumCurveHeight = 1.0f;
    float _maximumCurveHeight = 5.0f;
};

} // namespace Game::Weapons
