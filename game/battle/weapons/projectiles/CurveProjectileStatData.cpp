/*
 * Turns the three authored curve values into stats keyed by their type, and binds the same fields
 * to JSON keys.
 */
#include "game/battle/weapons/projectiles/CurveProjectileStatData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// Default data gives Swing 0, MinimumCurveHeight 1 and MaximumCurveHeight 5. Speed gets no entry,
// so code reading this map must not expect one.
CurveProjectileStatData::StatMap CurveProjectileStatData::PopulateStatDictionary() const {
    StatMap stats(2);
    stats.Add(CurveProjectileStatType::Swing,
              Stat<CurveProjectileStatType>(CurveProjectileStatType::Swing, static_cast<float>(_swingRange)));
    stats.Add(CurveProjectileStatType::MinimumCurveHeight,
              Stat<CurveProjectileStatType>(CurveProjectileStatType::MinimumCurveHeight,
                                            static_cast<float>(_minimumCurveHeight)));
    stats.Add(CurveProjectileStatType::MaximumCurveHeight,
              Stat<CurveProjectileStatType>(CurveProjectileStatType::MaximumCurveHeight,
                                            static_cast<float>(_maximumCurveHeight)));
    return stats;
}

void CurveProjectileStatData::Describe(kit::TypeBuilder<CurveProjectileStatData>& type) {
    using C = CurveProjectileStatData;
    type.Name("Game.Weapons.CurveProjectileStatData");
    // The keys match neither the fields nor the stat names (swingRange, _swingRange, Swing), so
    // renaming a field leaves stored data readable while editing a string here does not.
    type.Json("swingRange", &C::_swingRange);
    type.Json("minimumCurveHeight", &C::_minimumCurveHeight);
    type.Json("maximumCurveHeight", &C::_maximumCurveHeight);
}

} // namespace Game::Weapons
