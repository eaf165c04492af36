/*
 * Registers the five shard rarities with the reflection layer by name; a rarity added to the enum
 * needs its pair here too.
 */
#include "game/meta/shop/types/ShardRarity.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Shop {

void Describe(kit::EnumBuilder<ShardRarity>& e) {
    e.Name("Game.Shop.ShardRarity")
        .Values({{ShardRarity::Common, "Common"},
                 {ShardRarity::Uncommon, "Uncommon"},
                 {ShardRarity::Rare, "Rare"},
                 {ShardRarity::Epic, "Epic"},
                 {ShardRarity::Legendary, "Legendary"}});
}

} // namespace Game::Shop
