/*
 * Offers the authored cooldown as a stat keyed by AmmoStatType and binds it to JSON, where its key
 * is lower-case, unlike the capitalised keys of the ammunition blueprint.
 */
#include "game/battle/weapons/ammo/AmmoStatData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

AmmoStatData::StatMap AmmoStatData::PopulateStatDictionary() const {
    StatMap stats(1);
    stats.Add(AmmoStatType::Cooldown, Stat<AmmoStatType>(AmmoStatType::Cooldown, static_cast<float>(_cooldown)));
    return stats;
}

void AmmoStatData::Describe(kit::TypeBuilder<AmmoStatData>& type) {
    using C = AmmoStatData;
    type.Name("Game.Weapons.AmmoStatData");
    type.Json("cooldown", &C::_cooldown);
}

} // namespace Game::Weapons
