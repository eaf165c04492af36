/*
 * Turns the typed fields of GunStatData into a map of float stats keyed by GunStatType, and maps
 * the same fields to their JSON keys. A new stat needs an entry in both methods: without the first
 * it is missing from the map, without the second the file cannot set it.
 */
#include "game/battle/weapons/guns/GunStatData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

GunStatData::StatMap GunStatData::PopulateStatDictionary() const {
    StatMap stats(5);
    // The whole-number fields become floats like the rest; a float holds integers exactly up to
    // 16,777,216.
    stats.Add(GunStatType::MagazineCapacity,
              Stat<GunStatType>(GunStatType::MagazineCapacity, static_cast<float>(_magazineCapacity)));
    stats.Add(GunStatType::RoundsPerMinute,
              Stat<GunStatType>(GunStatType::RoundsPerMinute, static_cast<float>(_roundsPerMinute)));
    stats.Add(GunStatType::ReloadDuration,
              Stat<GunStatType>(GunStatType::ReloadDuration, static_cast<float>(_reloadDuration)));
    // The field is called a range, but guns look it up as MaxRecoilAngle.
    stats.Add(GunStatType::MaxRecoilAngle,
              Stat<GunStatType>(GunStatType::MaxRecoilAngle, static_cast<float>(_maxRecoilRange)));
    stats.Add(GunStatType::RecoilGainRatio,
              Stat<GunStatType>(GunStatType::RecoilGainRatio, static_cast<float>(_recoilGainRatio)));
    stats.Add(GunStatType::RecoilRecoveryDuration,
              Stat<GunStatType>(GunStatType::RecoilRecoveryDuration, static_cast<float>(_recoilRecoveryDuration)));
    return stats;
}

void GunStatData::Describe(kit::TypeBuilder<GunStatData>& type) {
    using C = GunStatData;
    type.Name("Game.Weapons.GunStatData");
    // These keys start in lower case, unlike those of GunData.
    type.Json("roundsPerMinute", &C::_roundsPerMinute);
    type.Json("magazineCapacity", &C::_magazineCapacity);
    type.Json("reloadDuration", &C::_reloadDuration);
    type.Json("maxRecoilRange", &C::_maxRecoilRange);
    type.Json("recoilRecoveryDuration", &C::_recoilRecoveryDuration);
    type.Json("recoilGainRatio", &C::_recoilGainRatio);
}

} // namespace Game::Weapons
