/*
 * Gives each curve projectile stat its text name for reflection; the strings are written out by
 * hand, so a new enumerator needs its own row here.
 */
#include "game/battle/weapons/projectiles/CurveProjectileStatType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Weapons {

void Describe(kit::EnumBuilder<CurveProjectileStatType>& e) {
    e.Name("Game.Weapons.CurveProjectileStatType");
    e.Values({{CurveProjectileStatType::Swing, "Swing"},
              {CurveProjectileStatType::Speed, "Speed"},
              {CurveProjectileStatType::MinimumCurveHeight, "MinimumCurveHeight"},
              {CurveProjectileStatType::MaximumCurveHeight, "MaximumCurveHeight"}});
}

} // namespace Game::Weapons
