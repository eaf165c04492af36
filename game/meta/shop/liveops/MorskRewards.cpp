/*
 * Describes the reward models to the reflection kit: a type name, a base and the JSON keys bound
 * to fields. The strings are separate from the C++ names, so renaming a member leaves its key
 * alone, while editing a string changes what the content has to say.
 */
#include "game/meta/shop/liveops/MorskRewards.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"

namespace Game::Meta::Shop {

// Adds no keys of its own; it is the common base that the concrete rewards name in their
// descriptions.
void MorskRewardBase::Describe(kit::TypeBuilder<MorskRewardBase>& type) {
    type.Name("Game.Meta.Shop.MorskRewardBase").Base<backends::LiveOpsModel>();
}

void MorskRewardCurrency::Describe(kit::TypeBuilder<MorskRewardCurrency>& type) {
    type.Name("Game.Meta.Shop.MorskRewardCurrency").Base<MorskRewardBase>();
    type.Json("Type", &MorskRewardCurrency::Type);
}

void MorskRewardAmmo::Describe(kit::TypeBuilder<MorskRewardAmmo>& type) {
    type.Name("Game.Meta.Shop.MorskRewardAmmo").Base<MorskRewardBase>();
    type.Json("Ammo", &MorskRewardAmmo::Ammo);
}

// Submarine, shard, calendar and random rewards have the same single key, so only the type name
// tells them apart.
void MorskRewardSubmarine::Describe(kit::TypeBuilder<MorskRewardSubmarine>& type) {
    type.Name("Game.Meta.Shop.MorskRewardSubmarine").Base<MorskRewardBase>();
    type.Json("Identifier", &MorskRewardSubmarine::Identifier);
}

void MorskRewardShard::Describe(kit::TypeBuilder<MorskRewardShard>& type) {
    type.Name("Game.Meta.Shop.MorskRewardShard").Base<MorskRewardBase>();
    type.Json("Identifier", &MorskRewardShard::Identifier);
}

void MorskRewardCalendar::Describe(kit::TypeBuilder<MorskRewardCalendar>& type) {
    type.Name("Game.Meta.Shop.MorskRewardCalendar").Base<MorskRewardBase>();
    type.Json("Identifier", &MorskRewardCalendar::Identifier);
}

void MorskRewardRandom::Describe(kit::TypeBuilder<MorskRewardRandom>& type) {
    type.Name("Game.Meta.Shop.MorskRewardRandom").Base<MorskRewardBase>();
    type.Json("Identifier", &MorskRewardRandom::Identifier);
}

void MorskRewardOther::Describe(kit::TypeBuilder<MorskRewardOther>& type) {
    type.Name("Game.Meta.Shop.MorskRewardOther").Base<MorskRewardBase>();
    type.Json("OtherRewardType", &MorskRewardOther::OtherRewardType);
}

void MorskRewardLootBox::Describe(kit::TypeBuilder<MorskRewardLootBox>& type) {
    type.Name("Game.Meta.Shop.MorskRewardLootBox").Base<MorskRewardBase>();
    // The key is spelled as in the currency reward but is bound to another enum, LootBoxType, so
    // the values of the two do not mix.
    type.Json("Type", &MorskRewardLootBox::Type);
    type.Json("Identifier", &MorskRewardLootBox::Identifier);
}

} // namespace Game::Meta::Shop
