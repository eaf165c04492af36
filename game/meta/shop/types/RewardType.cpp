/*
 * Gives the reflection layer the full type name and the text of the nine reward kinds. RewardUtil
 * turns kinds into text through this reflection data, so a kind added to the enum needs its pair
 * here too.
 */
#include "game/meta/shop/types/RewardType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game::Meta::Shop {

void Describe(kit::EnumBuilder<RewardType>& e) {
    e.Name("Game.Meta.Shop.RewardType")
        .Values({{RewardType::None, "None"},
                 {RewardType::Currency, "Currency"},
                 {RewardType::Ammo, "Ammo"},
                 {RewardType::Submarine, "Submarine"},
                 {RewardType::Other, "Other"},
                 {RewardType::LootBox, "LootBox"},
                 {RewardType::CalendarPass, "CalendarPass"},
                 {RewardType::Random, "Random"},
                 {RewardType::Shard, "Shard"}});
}

} // namespace Game::Meta::Shop
