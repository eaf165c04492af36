/*
 * Registers the two loot box fields of a trophy road step with the reflection builder, each with
 * the key it has in JSON.
 */
#include "game/meta/progression/types/TrophyProgressItemConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

void TrophyProgressItemConfig::Describe(kit::TypeBuilder<TrophyProgressItemConfig>& type) {
    type.Name("Game.Meta.TrophyProgressItemConfig");
    type.Field("Lootbox", &TrophyProgressItemConfig::Lootbox).Json("lootbox");
    type.Field("LootboxRV", &TrophyProgressItemConfig::LootboxRV).Json("lootbox_rv");
}

} // namespace Game::Meta
